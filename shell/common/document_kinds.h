#pragma once

// The names of the document kinds (field 1 of their document strings), by
// which windows of a kind are opened and told apart.
constexpr char kFileComparisonKind[] = "File Comparison: ";
constexpr char kFolderComparisonKind[] = "Folder Comparison: ";
constexpr char kFileMergeKind[] = "File Merge: ";
