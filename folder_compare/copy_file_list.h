#pragma once
#include <string>
#include <vector>

class FolderListFileNode;

// The window-free part of copying entries from one side of a folder
// comparison into the other side's tree. Paths are UTF-8; relative paths are
// those of the comparison, a folder's ending in a backslash.

// folder, a backslash unless folder is empty or already ends in a backslash,
// a slash or a colon, then the relative path.
std::string JoinCopyPath(const std::string& folder, const std::string& relative);

// The path without its trailing backslashes and slashes: the shell copies a
// folder named that way as a whole.
std::string WithoutTrailingSeparators(const std::string& path);

// The destination column: the destination joined with each relative path.
std::vector<std::string> DestinationTexts(const std::string& destination, const std::vector<std::string>& paths);

// The destination column's width for the widest text: 32 pixels of room,
// and never narrower than a 48-pixel text would make it.
int DestinationColumnWidth(int widestTextWidth);

// The shell's list form: each path without trailing separators followed by a
// zero, then one more zero.
std::string DoubleZeroList(const std::vector<std::string>& paths);

// The relative paths to copy from one side (0 first, 1 second): the item of
// that side of each row in the order given; rows without a real item there
// give nothing.
std::vector<std::string> CopySourcePaths(const std::vector<FolderListFileNode*>& selectedShownRows, int sourceSide);
