/*
 * Replaces a target file through a spare name, undoing the first move when the second fails, and
 * reports a result with a message number.
 */
#include "merge/replacement_steps.h"

ReplacementOutcome ReplaceThroughSpare(ReplacementFiles& files, const std::string& target, const std::string& newFile,
                                       const std::string& spareName)
{
    const bool existed = files.Exists(target);
    if (existed && !files.Rename(target, spareName)) {
        files.Remove(newFile);
        return {ReplaceResult::NotReplaced, 3012};
    }
    if (!files.Rename(newFile, target)) {
        // A target that never existed needs no restoring, so 3016 applies.
        if (!existed || files.Rename(spareName, target))
            return {ReplaceResult::NotReplaced, 3016};
        return {ReplaceResult::NotReplaced, 3013};
    }
    if (existed && !files.Remove(spareName))
        return {ReplaceResult::ReplacedSpareKept, 3015};
    return {ReplaceResult::Replaced, 0};
}
