/*
 * Turns one paired row into a tab-separated text line, and decides whether a row counts as a
 * difference. Both functions look at a side only when the row says that side is real.
 */
#include "folder_compare/folder_row_text.h"

const char* FolderStateWord(int state)
{
    switch (state) {
    case FolderItemState::Folder: return "folder";
    case FolderItemState::Unchanged: return "unchanged";
    case FolderItemState::Changed: return "changed";
    case FolderItemState::Inserted: return "inserted";
    case FolderItemState::Removed: return "removed";
    case FolderItemState::ChangedNewer: return "newer";
    case FolderItemState::Error: return "error";
    default: return "?";
    }
}

std::string FolderRowText(const EntryPair& row)
{
    // Example: a row at depth 2 whose first side is changed and whose second side is absent gives
    // "2\tchanged\t-\t", then the name of RealItem's item, then a newline.
    std::string text = std::to_string(row.depth);
    text += '\t';
    text += row.FirstIsReal() && row.first ? FolderStateWord(row.first->state) : "-";
    text += '\t';
    text += row.SecondIsReal() && row.second ? FolderStateWord(row.second->state) : "-";
    text += '\t';
    const FolderItem* named = row.RealItem();
    if (named)
        text += named->name;
    text += '\n';
    return text;
}

bool FolderRowDiffers(const EntryPair& row)
{
    for (const FolderItem* item :
         {row.FirstIsReal() ? row.first : nullptr, row.SecondIsReal() ? row.second : nullptr}) {
        if (item && item->state != FolderItemState::Unchanged && item->state != FolderItemState::Folder)
            return true;
    }
    // When no real side differs by state, a row still differs if either side is not real, so an
    // entry present on one side only always counts.
    return !row.FirstIsReal() || !row.SecondIsReal();
}
