#pragma once
#include <windows.h>

#include <string>

#include "merge/line_ending_choice.h"
#include "shell/common/modal_dialogs.h"

// The save dialog of merged files: the system's Save As dialog with a group
// of line-ending buttons below it (CRLF, LF and, when shown, Preserve).
class CFileDialogCRLF : public CLumaroFileDialog {
public:
    CFileDialogCRLF(const std::string& initialName, HWND parent, bool showPreserve, LineEndingChoice choice);

    // The button checked when the dialog closed (the initial choice before).
    LineEndingChoice Choice() const { return choice_; }

protected:
    UINT_PTR HookMessage(HWND child, UINT message, WPARAM wParam, LPARAM lParam) override;

private:
    bool showPreserve_;
    LineEndingChoice choice_;
};

// Asks where to save a merged file, starting in the folder of initialPath
// (up to its last backslash, slash or colon) with its name filled in. On
// IDOK, path and choice take the user's answer; otherwise both are left
// alone. Returns the dialog's result.
INT_PTR PromptForSaveName(HWND parent, const std::string& title, const std::string& initialPath, std::string& path,
                          bool showPreserve, LineEndingChoice& choice);
