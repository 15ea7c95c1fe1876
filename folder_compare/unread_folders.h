#pragma once
#include <set>
#include <string>

// The folders of one side that could not be listed, wholly or partly, by
// their relative paths (ending in a separator; empty for the compared folder
// itself), told without regard to letter case as the matching pairs paths.
// What the other side holds in such a folder cannot be called inserted or
// removed: this side's part of it is unknown.
class UnreadFolders {
public:
    void Add(const std::string& relativeFolder);
    bool Empty() const { return folded_.empty(); }
    // Whether the path names one of the folders.
    bool Holds(const std::string& path) const;
    // Whether the path names one of the folders or lies inside one.
    bool Covers(const std::string& path) const;

private:
    std::set<std::string> folded_;
};
