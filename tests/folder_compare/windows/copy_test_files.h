#pragma once
#include <windows.h>

#include <map>
#include <string>

// Real folders for the copy tests: a private folder under the temporary
// folder (or under a given one), files written and read whole, and the whole
// state of a tree for "nothing changed" checks. Paths are UTF-8.
class CopyTestFolder {
public:
    // A new empty folder inside base (the temporary folder when empty).
    explicit CopyTestFolder(const std::string& base = std::string());
    ~CopyTestFolder();
    CopyTestFolder(const CopyTestFolder&) = delete;
    CopyTestFolder& operator=(const CopyTestFolder&) = delete;

    const std::string& Path() const { return root_; }
    std::string operator/(const std::string& relative) const { return root_ + "\\" + relative; }

    // Makes the file's folders too.
    void Write(const std::string& relative, const std::string& bytes) const;
    void MakeFolder(const std::string& relative) const;

    // Every file with its fingerprint and every folder (ending in a
    // backslash, with ""), by relative path.
    std::map<std::string, std::string> Snapshot() const;

private:
    std::string root_;
};

std::string ReadWhole(const std::string& path);
bool PathExists(const std::string& path);
// Short texts as they are, longer ones as their size and a hash: readable
// when a comparison fails.
std::string Fingerprint(const std::string& bytes);
// Pseudo-random bytes, different for each seed.
std::string SomeBytes(size_t size, unsigned seed);
