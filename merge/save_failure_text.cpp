#include "merge/save_failure_text.h"

namespace {

// The system's error numbers that have a cause of their own.
struct CauseOfError {
    unsigned long systemError;
    int cause;
};

constexpr CauseOfError kCauses[] = {
    {2, 2},     // file not found
    {3, 3},     // path not found
    {123, 3},   // invalid name
    {161, 3},   // bad path name
    {4, 4},     // too many open files
    {5, 5},     // access denied
    {19, 5},    // write protected
    {6, 6},     // invalid handle
    {82, 8},    // cannot make a folder entry
    {32, 11},   // sharing violation
    {33, 12},   // lock violation
    {39, 13},   // handle disk full
    {112, 13},  // disk full
};

}  // namespace

int SaveFailureCause(unsigned long systemError)
{
    for (const CauseOfError& entry : kCauses) {
        if (entry.systemError == systemError)
            return entry.cause;
    }
    return 1;
}

const char* SaveFailureCauseText(int cause)
{
    switch (cause) {
    case 2: return "The file was not found.";
    case 3: return "A bad path was specified.";
    case 4: return "There are too many open files.";
    case 5: return "Access was denied.";
    case 6: return "Invalid file handle.";
    case 8: return "There are no more free folder entries.";
    case 11: return "Sharing violation.";
    case 12: return "Locking violation.";
    case 13: return "The disk is full.";
    default: return "An unspecified error occurred.";
    }
}

std::string SaveFailureMessage(int cause)
{
    return std::string("Couldn't save the file: ") + SaveFailureCauseText(cause);
}

std::string FillMessagePattern(const std::string& pattern, const std::vector<std::string>& values)
{
    std::string text;
    size_t next = 0;
    for (size_t i = 0; i < pattern.size(); ++i) {
        const char c = pattern[i];
        if (c != '%' || i + 1 >= pattern.size()) {
            text += c;
            continue;
        }
        const char kind = pattern[++i];
        if (kind == 's' || kind == 'd') {
            if (next < values.size())
                text += values[next];
            ++next;
        } else {
            if (kind != '%')
                text += '%';
            text += kind;
        }
    }
    return text;
}
