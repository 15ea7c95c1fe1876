#include "folder_compare/unread_folders.h"

namespace {

// Folds "A"-"Z" as the matching does; a forward slash counts as a backslash.
std::string Folded(const std::string& path, size_t length)
{
    std::string folded = path.substr(0, length);
    for (char& c : folded) {
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
        else if (c == '/')
            c = '\\';
    }
    return folded;
}

}  // namespace

void UnreadFolders::Add(const std::string& relativeFolder)
{
    folded_.insert(Folded(relativeFolder, relativeFolder.size()));
}

bool UnreadFolders::Holds(const std::string& path) const
{
    return !folded_.empty() && folded_.count(Folded(path, path.size())) != 0;
}

bool UnreadFolders::Covers(const std::string& path) const
{
    if (folded_.empty())
        return false;
    if (folded_.count(std::string()) != 0)
        return true;
    // Every folder on the way down, the path itself when it is a folder.
    for (size_t i = 0; i < path.size(); ++i)
        if ((path[i] == '\\' || path[i] == '/') && folded_.count(Folded(path, i + 1)) != 0)
            return true;
    return false;
}
