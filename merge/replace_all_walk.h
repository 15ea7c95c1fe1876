#pragma once

// The text a Replace All runs over: the merge editor's control, or a string
// in tests. Positions are character offsets; an end of -1 is the end of the
// text.
class ReplaceAllText {
public:
    virtual ~ReplaceAllText() = default;
    // The first match that lies within [from, to); false when none.
    virtual bool FindIn(long from, long to, long& matchStart, long& matchEnd) = 0;
    // Replaces [start, end) with the replacement text.
    virtual void Replace(long start, long end) = 0;
};

struct ReplaceAllOutcome {
    bool replaced = false;
    // The range's end after the replacements (-1 stays -1).
    long rangeEnd = -1;
};

// Replaces every match in [rangeStart, rangeEnd). Each search starts after
// the replacement just made, so a replacement that holds the find text is
// not searched again. A bounded range's end follows the replacements, so
// that exactly the matches that lay inside the range are replaced.
ReplaceAllOutcome ReplaceAllInRange(ReplaceAllText& text, long rangeStart, long rangeEnd, long replacementLength);
