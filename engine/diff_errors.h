#pragma once

// windows.h renames GetMessage to GetMessageA; the error texts keep their own
// name whatever was included first. (Windows code calls GetMessageA by name.)
#ifdef GetMessage
#undef GetMessage
#endif

// Error codes of the comparison machinery. They travel as thrown values of
// DiffErrors::Type; code Fatal is never thrown, callers store it for any other
// exception that escapes a comparison.
class DiffErrors {
public:
    enum Type {
        None = 0,
        OutOfMemory = 1,
        FirstFileMissing = 2,
        SecondFileMissing = 3,
        FirstFileUnreadable = 4,
        SecondFileUnreadable = 5,
        FirstFileNoInfo = 6,
        SecondFileNoInfo = 7,
        NotRun = 8,
        AlreadyRun = 9,
        TablesInconsistent = 10,
        BothFilesMissing = 11,
        Fatal = 12,
    };

    // The text shown for a code; codes outside the table give the Fatal text.
    static const char* GetMessage(Type code);
    static const char* GetMessage(int code) { return GetMessage(static_cast<Type>(code)); }
};
