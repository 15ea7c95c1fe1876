#pragma once
#include <string>

// Why a call of the runtime's file functions failed, caught at once: an
// error of the operating system where the runtime keeps one (on Windows, so
// that a file held by another program says so), else the runtime's errno.
struct IoError {
    int code = 0;
    bool fromSystem = false;  // code is a Windows error code, else an errno value
};

// Forgets the last error, so that a call that fails without setting one is
// not blamed on an older failure. Call before each runtime file call.
void ClearIoError();

// The error of the runtime file call that just failed.
IoError LastIoError();

// The error of opening `path`, told more exactly where the system blurs it:
// a name longer than the single-byte file functions take is reported by
// some systems as not found, though it may well exist.
IoError OpenFailureOf(const char* path, const IoError& error);

// True when the error says the file or a folder of its path does not exist.
bool MeansNotFound(const IoError& error);

// The system's text for the error, without a line break or a final stop,
// such as "Permission denied" or "Access is denied".
std::string IoErrorText(const IoError& error);

// A message as a reason: line breaks, spaces and a final stop taken off
// its end ("Access denied.\r\n" gives "Access denied").
std::string WithoutFinalStop(std::string text);
