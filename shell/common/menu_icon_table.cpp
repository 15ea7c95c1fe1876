/*
 * Maps a command id to an image index in the menu-icon strip. Two runs of ten history ids each
 * share one image per run, and every other id is looked up in kRows. A command that is not found
 * returns false, and imageIndex is left unchanged.
 */
#include "shell/common/menu_icon_table.h"

#include <iterator>

namespace {

struct MenuIconRow {
    unsigned command;
    int image;
};

// In the order of the table as it was laid down: a command listed twice
// takes its later row's image, so the search runs from the end.
constexpr MenuIconRow kRows[] = {
    {33001, 3},  {33002, 2},  {57606, -1}, {57609, 27}, {57607, 26}, {33023, 24}, {33024, 25}, {57604, 28}, {57602, 31},
    {33049, 31}, {33008, 22}, {33009, 7},  {33010, -1}, {33019, 32}, {33029, -1}, {33013, -1}, {33014, -1}, {33015, 24},
    {33011, 23}, {33030, -1}, {33016, -1}, {33017, -1}, {33018, 25}, {59392, 0},  {33033, 0},  {59393, 0},  {33073, 0},
    {33012, 31}, {33039, 7},  {33020, 9},  {33006, 9},  {33041, 33}, {33042, 34}, {57648, 17}, {57650, 18}, {57649, -1},
    {33007, -1}, {57651, 19}, {65289, 30}, {33021, 10}, {57668, -1}, {33032, 21}, {33031, 21}, {33035, 21}, {57665, -1},
    {57664, 20}, {33008, 22}, {33011, 23}, {33009, 7},  {57634, 14}, {57635, 13}, {57636, 4},  {33026, 6},  {33034, 5},
    {57641, -1}, {33022, 8},  {33027, 12}, {57637, 15}, {33028, 11}, {57643, 16}, {33025, 29}, {57642, -1}, {33072, 50},
    {33022, 8},  {33071, 49}, {33029, 35}, {33013, 36}, {33014, 37}, {33030, 35}, {33016, 36}, {33017, 37}, {33036, 38},
    {33037, 39}, {33038, 40}, {33044, 41}, {33047, 42}, {33045, 43}, {33046, 44}, {33070, 0},  {33048, 0},
};

// The history picks: ten folder entries, then ten file entries.
constexpr unsigned kFolderHistoryFirst = 33050;
constexpr unsigned kFileHistoryFirst = 33060;
constexpr int kHistoryEntries = 10;
constexpr int kFolderHistoryImage = 45;
constexpr int kFileHistoryImage = 46;

}  // namespace

// The history ranges are checked before the table. For example, 33055 falls in 33050..33059 and
// gives 45, while 33060 through 33069 give 46.
bool FindMenuIcon(unsigned commandId, int& imageIndex)
{
    if (commandId >= kFolderHistoryFirst && commandId < kFolderHistoryFirst + kHistoryEntries) {
        imageIndex = kFolderHistoryImage;
        return true;
    }
    if (commandId >= kFileHistoryFirst && commandId < kFileHistoryFirst + kHistoryEntries) {
        imageIndex = kFileHistoryImage;
        return true;
    }
    // The search runs backwards, so the last row wins. 33029 appears first with -1 and later with
    // 35, so it yields 35. Duplicates with equal images, such as 33008, give the same result
    // either way.
    for (auto row = std::rbegin(kRows); row != std::rend(kRows); ++row) {
        if (row->command == commandId) {
            imageIndex = row->image;
            return true;
        }
    }
    return false;
}
