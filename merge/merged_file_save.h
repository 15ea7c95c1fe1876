#pragma once
#include <string>

#include "merge/line_ending_choice.h"
#include "merge/merge_selection.h"
#include "merge/replacement_steps.h"
#include "merge/temp_name.h"

class DiffResults;

// Saving a merged file safely: the new text goes to a temporary file beside
// the target, the original is moved aside to a spare name, the new file is
// moved into place and the spare removed. The target is never opened for
// writing, so a failure leaves it as it was (or, after message 3013, under
// the spare name that the message gives). Every failure is shown in a
// message box whose help context is the message's number.

// Puts newFile in place of target, moving an existing target aside to
// spareName first and removing it at the end; shows 3012, 3013, 3015 or
// 3016 on failure. After 3012 the new file is removed, since the message does
// not tell of it; after 3016 and 3013 it is kept, as they name it.
ReplaceResult ReplaceTargetWithTempFile(const std::string& target, const std::string& newFile,
                                        const std::string& spareName);
// The same, true only when everything succeeded, the spare's removal included.
bool ReplaceWithTempFile(const std::string& target, const std::string& newFile, const std::string& spareName);

// Message 3007 for a temporary name (or file) that could not be made, with
// the errno value and its system text.
void ReportTempFileFailure(const std::string& name, int error);

// Clears a file's read-only attribute; failures are ignored (a missing file).
void MakeWritable(const std::string& path);

// Writes bytes to target safely: two temporary names (3007 when none is
// free), the bytes into a new file under the first, then the replacement. A
// file that cannot be created or written is removed again and reported as
// "Couldn't save the file: <cause>" (caption "Saving Merged File"). True
// only when the target holds the bytes and nothing is left over.
bool SaveBytesSafely(const std::string& target, const std::string& bytes);

// The merged file of a comparison and its selection, written with the
// line-ending choice through SaveBytesSafely.
bool SaveMergedFile(const std::string& target, const DiffResults& results, const MergeSelection& selection,
                    LineEndingChoice choice);
