/*
 * Chooses the single message shown when a comparison or re-test ends. Not-found reports about a
 * field that still shows its placeholder are dropped, and the rest are kept in order while noting
 * whether either real folder was missing. Both folders missing with nothing else gives a fixed
 * text, one missing folder alone gets the single-folder id, and anything else gets the list id
 * with messages joined by blank lines. An empty kept list gives helpId 0, meaning no message.
 */
#include "folder_compare/folder_end_message.h"

#include "options/slot_table.h"
#include "resources/resource_ids.h"

namespace {

bool IsPlaceholderNotFound(const FolderFailure& failure, const std::string& firstFolder,
                           const std::string& secondFolder)
{
    if (failure.kind != FolderFailure::FolderNotFound)
        return false;
    // The failure is dropped only when its path is the folder and the folder itself equals that
    // field's placeholder.
    return (failure.path == firstFolder && firstFolder == kFirstFolderPlaceholder) ||
           (failure.path == secondFolder && secondFolder == kSecondFolderPlaceholder);
}

bool IsNotFound(const FolderFailure& failure, const std::string& folder)
{
    return failure.kind == FolderFailure::FolderNotFound && failure.path == folder;
}

}  // namespace

FolderEndMessage ChooseFolderEndMessage(const std::vector<FolderFailure>& failures, const std::string& firstFolder,
                                        const std::string& secondFolder, size_t maxShown)
{
    std::vector<FolderFailure> told;
    bool firstMissing = false, secondMissing = false;
    for (const FolderFailure& failure : failures) {
        if (IsPlaceholderNotFound(failure, firstFolder, secondFolder))
            continue;
        firstMissing = firstMissing || IsNotFound(failure, firstFolder);
        secondMissing = secondMissing || IsNotFound(failure, secondFolder);
        told.push_back(failure);
    }
    FolderEndMessage message;
    if (told.empty())
        return message;
    // The fixed text applies only when these are the only two failures, and a third failure lists
    // all three instead.
    if (firstMissing && secondMissing && told.size() == 2) {
        message.helpId = IDS_FOLDERS_NOT_FOUND;
        message.text = "Neither of the two folders could be found.";
        return message;
    }
    const bool onlyMissing = told.size() == 1 && (firstMissing || secondMissing);
    message.helpId = onlyMissing ? IDS_FOLDER_NOT_FOUND : IDS_FOLDER_LIST_ERROR;
    const std::vector<std::string> lines = FolderFailureMessages(told);
    for (size_t i = 0; i < lines.size() && i < maxShown; ++i) {
        if (i > 0)
            message.text += "\n\n";
        message.text += lines[i];
    }
    // With 23 lines and maxShown 20, twenty are shown and then "...and 3 more." follows.
    if (lines.size() > maxShown)
        message.text += "\n\n...and " + std::to_string(lines.size() - maxShown) + " more.";
    return message;
}
