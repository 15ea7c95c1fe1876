#pragma once
#include <string>
#include <vector>

#include "folder_compare/folder_failures.h"

// What the folder window tells the user when a comparison has ended: one
// message box for everything that went wrong, or nothing.
struct FolderEndMessage {
    unsigned helpId = 0;  // the message's number, its help context; 0: no message
    std::string text;
};

// A comparison of a field's placeholder ("First folder") reports no missing
// folder. Both folders missing give "Neither of the two folders could be found.";
// otherwise every failure is told, in the order met, with its path and its
// reason (at most `maxShown` of them, then how many more there were).
FolderEndMessage ChooseFolderEndMessage(const std::vector<FolderFailure>& failures, const std::string& firstFolder,
                                        const std::string& secondFolder, size_t maxShown = 20);
