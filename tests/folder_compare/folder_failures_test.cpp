// The messages at the end of a folder job: each failure once, with its path
// and its reason, in the order they were met.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "folder_compare/folder_failures.h"

namespace {

using F = FolderFailure;

TEST(FolderFailureMessages, EachFailureNamesItsPathAndReasonOnce)
{
    // Both compared folders unlistable, a sub-folder, the two mistakes of
    // typing, files, and the matching failing after all of them.
    const std::vector<FolderFailure> failures = {
        {F::FolderUnlistable, "C:\\one", "", "Access denied"},
        {F::FolderUnlistable, "C:\\two", "", "File name is too long"},
        {F::FolderUnlistable, "C:\\two\\locked", "", "Access denied"},
        {F::FolderNotFound, "nowhere", "", ""},
        {F::NotAFolder, "a.txt", "", ""},
        {F::FileUnreadable, "C:\\one\\x.c", "", "Sharing violation"},
        {F::FilesNotCompared, "C:\\one\\big", "C:\\two\\big", "Not enough memory"},
        {F::FoldersNotMatched, "C:\\one", "C:\\two", "The difference engine aborted with a fatal error"},
    };
    const std::vector<std::string> expected = {
        "An error occurred while processing C:\\one.\nAccess denied.",
        "An error occurred while processing C:\\two.\nFile name is too long.",
        "An error occurred while processing C:\\two\\locked.\nAccess denied.",
        "The folder nowhere could not be found.",
        "a.txt is not a folder.",
        "The file C:\\one\\x.c could not be read.\nSharing violation.",
        "The files C:\\one\\big and C:\\two\\big could not be compared.\nNot enough memory.",
        "The folders C:\\one and C:\\two could not be matched.\nThe difference engine aborted with a fatal error.",
    };
    EXPECT_EQ(FolderFailureMessages(failures), expected);
    EXPECT_TRUE(FolderFailureMessages({}).empty());
}

}  // namespace
