/*
 * Runs Replace All by finding each match, replacing it, resuming past the replacement and shifting
 * a bounded end by the length change.
 */
#include "merge/replace_all_walk.h"

ReplaceAllOutcome ReplaceAllInRange(ReplaceAllText& text, long rangeStart, long rangeEnd, long replacementLength)
{
    ReplaceAllOutcome outcome;
    outcome.rangeEnd = rangeEnd;
    long position = rangeStart;
    long matchStart = 0, matchEnd = 0;
    while (text.FindIn(position, outcome.rangeEnd, matchStart, matchEnd)) {
        // An empty match would be found again at the same place for ever.
        if (matchEnd <= matchStart || matchStart < position)
            break;
        const long growth = replacementLength - (matchEnd - matchStart);
        text.Replace(matchStart, matchEnd);
        outcome.replaced = true;
        // Example: match [10,13) replaced by 5 characters gives growth 2, so searching resumes at
        // 15.
        position = matchEnd + growth;
        if (outcome.rangeEnd >= 0)
            outcome.rangeEnd += growth;
    }
    return outcome;
}
