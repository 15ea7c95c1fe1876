#pragma once
#include "folder_compare/folder_item.h"

// A row can be compared again when both sides are real and the first side
// is unchanged or changed, or when both are files that could not be read.
// A folder that could not be listed needs a new comparison instead.
bool IsRetestable(const EntryPair& pair);
