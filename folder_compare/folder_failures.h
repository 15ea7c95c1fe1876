#pragma once
#include <cstdint>
#include <string>
#include <vector>

// Something a folder comparison or a re-test could not read or do. Each is
// recorded once, where it happened, and told at the end of the job.
struct FolderFailure {
    enum Kind : uint8_t {
        FolderNotFound,     // a compared folder names nothing on disk
        NotAFolder,         // a compared folder names a file
        FolderUnlistable,   // a folder (compared, or below one) that could not be listed, wholly or partly
        FileUnreadable,     // a file of a pair that could not be read
        FilesNotCompared,   // both files were read, but comparing them failed (out of memory)
        FoldersNotMatched,  // the two listings could not be matched
    };

    Kind kind = FolderUnlistable;
    // The folder or file as the system was given it. FilesNotCompared and
    // FoldersNotMatched: the first of the two.
    std::string path;
    std::string otherPath;  // FilesNotCompared and FoldersNotMatched: the second
    // The system's reason (or the engine's, for a comparison that failed),
    // without a line break or a final stop; empty for FolderNotFound and
    // NotAFolder, whose messages say it.
    std::string reason;
};

// The messages for the failures, one per failure and in their order, each
// naming its path and its reason once: "An error occurred while processing
// C:\a\locked.\nAccess denied." (lines separated by "\n", no final one).
std::vector<std::string> FolderFailureMessages(const std::vector<FolderFailure>& failures);
