/*
 * Holds the parts of copying that need no window. It joins the destination with each relative path
 * for the destination column and sizes that column. It builds the shell's double-zero list of
 * paths. It gathers the relative paths of one side's real items from the selected rows.
 */
#include "folder_compare/copy_file_list.h"

#include <algorithm>

#include "folder_compare/folder_list_file_node.h"

namespace {

bool IsSeparator(char c)
{
    return c == '\\' || c == '/';
}

// A 48-pixel text: the narrowest the destination column is sized for.
constexpr int kNarrowestText = 48;
constexpr int kColumnRoom = 32;

}  // namespace

std::string JoinCopyPath(const std::string& folder, const std::string& relative)
{
    std::string path = folder;
    // Example: "D:\dest" gives "D:\dest\a.txt", while "C:" gives "C:a.txt" with no separator
    // added.
    if (!path.empty() && !IsSeparator(path.back()) && path.back() != ':')
        path += '\\';
    return path + relative;
}

std::string WithoutTrailingSeparators(const std::string& path)
{
    size_t end = path.size();
    // Example: "sub\\" gives "sub"; a path made only of separators gives an empty string.
    while (end > 0 && IsSeparator(path[end - 1]))
        --end;
    return path.substr(0, end);
}

std::vector<std::string> DestinationTexts(const std::string& destination, const std::vector<std::string>& paths)
{
    std::vector<std::string> texts;
    texts.reserve(paths.size());
    for (const std::string& path : paths)
        texts.push_back(JoinCopyPath(destination, path));
    return texts;
}

int DestinationColumnWidth(int widestTextWidth)
{
    // Example: a widest text of 20 pixels gives 48 + 32 = 80; one of 100 gives 132.
    return std::max(widestTextWidth, kNarrowestText) + kColumnRoom;
}

std::string DoubleZeroList(const std::vector<std::string>& paths)
{
    std::string list;
    for (const std::string& path : paths) {
        list += WithoutTrailingSeparators(path);
        // Appending '\0' to a std::string keeps the zero as a character, so every terminator
        // survives; with no paths the list is a single zero.
        list += '\0';
    }
    list += '\0';
    return list;
}

std::vector<std::string> CopySourcePaths(const std::vector<FolderListFileNode*>& selectedShownRows, int sourceSide)
{
    std::vector<std::string> paths;
    for (const FolderListFileNode* row : selectedShownRows) {
        if (!row)
            continue;
        // Any side other than 0 reads the second side; null rows and rows with no real item on
        // that side add nothing.
        const FolderItem* item = sourceSide == 0 ? row->FirstReal() : row->SecondReal();
        if (item)
            paths.push_back(item->name);
    }
    return paths;
}
