#pragma once

// Comparison flags and item marks shared by every difference engine.
class DiffConstants {
public:
    // Comparison flags: a bit set given to an engine at construction.
    enum Flags {
        IgnoreLeading = 1,      // spaces and tabs at the start of a line are not compared
        IgnoreAll = 2,          // spaces and tabs anywhere in a line are not compared
        IgnoreCase = 4,         // ASCII letters compare without regard to case
        IgnoreLineEndings = 8,  // a line's terminator is not part of its compared text
    };

    // Per-item marks; during the search only Unchanged and Changed occur.
    enum Mark {
        Unchanged = 0,
        Changed = 1,
        Inserted = 2,  // second side only
        Removed = 3,   // first side only
    };
};
