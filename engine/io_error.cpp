/*
 * Captures why a runtime file call failed and turns it into text. On Windows the system's own code
 * is preferred over errno, and a plain name too long for the single-byte functions that is
 * reported as not found is recast as a too-long name. Messages lose their trailing line breaks,
 * spaces and stop. Callers clear the error before the call and read it right after a failure,
 * optionally passing it through OpenFailureOf before MeansNotFound or IoErrorText.
 */
#include "engine/io_error.h"

#include <cerrno>
#include <cstring>

#ifdef _WIN32
#include <windows.h>

#include <stdlib.h>
#endif

void ClearIoError()
{
#ifdef _WIN32
    _doserrno = 0;
#endif
    errno = 0;
}

IoError LastIoError()
{
    IoError error;
#ifdef _WIN32
    // The runtime keeps the system's code beside errno, which folds many
    // codes (a sharing violation among them) into EACCES.
    if (_doserrno != 0) {
        error.code = static_cast<int>(_doserrno);
        error.fromSystem = true;
        return error;
    }
#endif
    // A failure that set no errno still reports a real error, EIO, rather than 0.
    error.code = errno != 0 ? errno : EIO;
    return error;
}

IoError OpenFailureOf(const char* path, const IoError& error)
{
#ifdef _WIN32
    const bool extendedForm = std::strncmp(path, "\\\\?\\", 4) == 0;
    if (MeansNotFound(error) && !extendedForm && std::strlen(path) >= MAX_PATH)
        return IoError{ERROR_FILENAME_EXCED_RANGE, true};
#else
    (void)path;
#endif
    return error;
}

bool MeansNotFound(const IoError& error)
{
#ifdef _WIN32
    if (error.fromSystem)
        return error.code == ERROR_FILE_NOT_FOUND || error.code == ERROR_PATH_NOT_FOUND;
#endif
    // A code marked as coming from the system is never read as an errno value, even when its
    // number is ENOENT.
    return !error.fromSystem && error.code == ENOENT;
}

std::string WithoutFinalStop(std::string text)
{
    while (!text.empty() && (text.back() == '\n' || text.back() == '\r' || text.back() == ' ' || text.back() == '.'))
        text.pop_back();
    return text;
}

std::string IoErrorText(const IoError& error)
{
#ifdef _WIN32
    if (error.fromSystem) {
        char buffer[512];
        const DWORD length =
            FormatMessageA(FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS, nullptr,
                           static_cast<DWORD>(error.code), 0, buffer, static_cast<DWORD>(sizeof buffer), nullptr);
        if (length > 0)
            return WithoutFinalStop(std::string(buffer, length));
        return "system error " + std::to_string(error.code);
    }
#endif
    return WithoutFinalStop(std::strerror(error.code));
}
