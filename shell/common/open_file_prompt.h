#pragma once
#include <windows.h>

#include <string>

// The file types the program's open and save dialogs offer, in the
// "description|patterns|...||" form of FileDialog.
extern const char kLumaroFileFilter[];

// Asks for an existing file to open, starting in the folder of initialPath
// with its name filled in. On IDOK, path is the chosen file; otherwise it is
// left alone. Returns the dialog's result.
INT_PTR PromptForOpenName(HWND owner, const std::string& title, const std::string& initialPath, std::string& path);

// The folder the prompt starts in for initialPath: its folder part, except
// that a drive keeps its colon ("C:a.txt" gives "C:") and a file in a
// drive's root gives that root ("C:\a.txt" gives "C:\", not the drive's
// current folder "C:").
std::string InitialFolderOf(const std::string& initialPath);
