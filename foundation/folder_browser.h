#pragma once
#include <windows.h>

#include <string>

// Lets the user pick a file-system folder in the shell's folder browser,
// starting at initial (when it names a folder the shell knows). Returns the
// chosen folder's path, or "" when the user cancelled. Needs COM (OLE)
// initialised on the calling thread.
std::string BrowseForFolder(HWND owner, const std::string& initial, const std::string& title);
