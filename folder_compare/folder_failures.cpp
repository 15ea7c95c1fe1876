/*
 * Turns each FolderFailure into user text, one message per failure in input order. Kinds that
 * carry a reason get it on a second line with a final stop added, and the not-found and
 * not-a-folder kinds use their first line alone.
 */
#include "folder_compare/folder_failures.h"

namespace {

// The message's first line, then the reason on a line of its own.
std::string WithReason(const std::string& what, const std::string& reason)
{
    // An empty reason leaves the first line alone, and "Access denied" becomes "...\nAccess
    // denied.".
    return reason.empty() ? what : what + "\n" + reason + ".";
}

std::string MessageOf(const FolderFailure& failure)
{
    switch (failure.kind) {
    case FolderFailure::FolderNotFound: return "The folder " + failure.path + " could not be found.";
    case FolderFailure::NotAFolder: return failure.path + " is not a folder.";
    case FolderFailure::FolderUnlistable:
        return WithReason("An error occurred while processing " + failure.path + ".", failure.reason);
    case FolderFailure::FileUnreadable:
        return WithReason("The file " + failure.path + " could not be read.", failure.reason);
    case FolderFailure::FilesNotCompared:
        return WithReason("The files " + failure.path + " and " + failure.otherPath + " could not be compared.",
                          failure.reason);
    case FolderFailure::FoldersNotMatched:
        return WithReason("The folders " + failure.path + " and " + failure.otherPath + " could not be matched.",
                          failure.reason);
    }
    // A kind outside the listed enumerators falls back to the path and its reason.
    return WithReason(failure.path, failure.reason);
}

}  // namespace

std::vector<std::string> FolderFailureMessages(const std::vector<FolderFailure>& failures)
{
    std::vector<std::string> messages;
    messages.reserve(failures.size());
    for (const FolderFailure& failure : failures)
        messages.push_back(MessageOf(failure));
    return messages;
}
