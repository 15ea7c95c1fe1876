#pragma once
#include <windows.h>

#include <cstring>

// Message numbers of comparison jobs. 0x500 has two roles: as a thread message
// it hands a worker its comparison, as a window message it is the file
// comparison worker's report that it has finished.
//
// Reports go to the main frame with SendMessage (the worker waits until each
// is handled); their lParam is always the worker's thread id.

// Main thread -> worker (PostThreadMessage), wParam the request.
constexpr UINT kJobCompareMessage = 0x500;  // compare two files or two folders
constexpr UINT kJobRetestMessage = 0x501;   // re-test listed folder entries

// Worker -> main frame.
constexpr UINT kFileComparisonDoneReport = 0x500;  // wParam the ComparisonRequest, filled in
constexpr UINT kJobEndedReport = 0x501;            // wParam 0: a folder job has ended
constexpr UINT kJobStatusTextReport = 0x502;       // wParam a heap text (NewStatusText), freed by the receiver
constexpr UINT kJobProgressReport = 0x503;         // wParam percent 0-100
constexpr UINT kJobResultsReadyReport = 0x504;     // wParam 0: new rows or re-test results

constexpr UINT kFirstJobReport = kFileComparisonDoneReport;
constexpr UINT kLastJobReport = kJobResultsReadyReport;

// The status text a worker sends is made and freed with these two.
inline char* NewStatusText(const char* text)
{
    const size_t length = text ? std::strlen(text) : 0;
    char* copy = new char[length + 1];
    if (length != 0)
        std::memcpy(copy, text, length);
    copy[length] = '\0';
    return copy;
}

inline void FreeStatusText(char* text)
{
    delete[] text;
}
