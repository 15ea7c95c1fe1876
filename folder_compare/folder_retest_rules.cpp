/*
 * Decides from a pair's two sides whether it can be re-tested: both must be real and present, with
 * the first side Unchanged, Changed or ChangedNewer, or both sides being unread files.
 */
#include "folder_compare/folder_retest_rules.h"

bool IsRetestable(const EntryPair& pair)
{
    if (!pair.FirstIsReal() || !pair.SecondIsReal() || !pair.first || !pair.second)
        return false;
    const uint8_t state = pair.first->state;
    const bool unreadFile = state == FolderItemState::Error && !IsFolderPath(pair.first->name) &&
                            pair.second->state == FolderItemState::Error;
    return state == FolderItemState::Unchanged || state == FolderItemState::Changed ||
           state == FolderItemState::ChangedNewer || unreadFile;
}
