#pragma once
#include <string>

#include "folder_compare/folder_item.h"

// A published row as lumaro-diff prints it and the folder list tells it:
// DEPTH<TAB>FIRST STATE<TAB>SECOND STATE<TAB>PATH, the missing side as "-",
// the path the first side's for a row with both.
std::string FolderRowText(const EntryPair& row);

// The state's word: folder, unchanged, changed, inserted, removed, newer,
// error.
const char* FolderStateWord(int state);

// Whether a row makes the comparison differ (neither unchanged nor a folder
// on a side that has the entry); a row in state error always does.
bool FolderRowDiffers(const EntryPair& row);
