/*
 * A save dialog with line-ending radio buttons added through a dialog template. The constructor
 * sets the starting choice, HookMessage sets the buttons at WM_INITDIALOG and reads them back at
 * WM_DESTROY, and PromptForSaveName runs the dialog and returns the path and choice.
 */
#include "merge/file_dialog_crlf.h"

#include "foundation/path_names.h"
#include "resources/resource_ids.h"
#include "shell/common/open_file_prompt.h"

namespace {

constexpr DWORD kSaveFlags = OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT | OFN_PATHMUSTEXIST | OFN_NOREADONLYRETURN;

// kLineEndCrLf and any other value map to the CRLF button.
int ButtonOfChoice(LineEndingChoice choice)
{
    switch (choice) {
    case kLineEndLf: return IDC_LINE_END_LF;
    case kLineEndPreserve: return IDC_LINE_END_PRESERVE;
    default: return IDC_LINE_END_CRLF;
    }
}

}  // namespace

CFileDialogCRLF::CFileDialogCRLF(const std::string& initialName, HWND parent, bool showPreserve,
                                 LineEndingChoice choice)
    : CLumaroFileDialog(false, nullptr, initialName.c_str(), kSaveFlags, kLumaroFileFilter, parent),
      showPreserve_(showPreserve),
      choice_(choice)
{
    SetTemplate(IDD_SAVE_LINE_ENDINGS);
}

UINT_PTR CFileDialogCRLF::HookMessage(HWND child, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_INITDIALOG) {
        // With the preserve button hidden, a preserve choice falls back to CRLF, so no hidden
        // button starts checked.
        if (!showPreserve_) {
            ShowWindow(GetDlgItem(child, IDC_LINE_END_PRESERVE), SW_HIDE);
            if (choice_ == kLineEndPreserve)
                choice_ = kLineEndCrLf;
        }
        CheckRadioButton(child, IDC_LINE_END_LF, IDC_LINE_END_PRESERVE, ButtonOfChoice(choice_));
    } else if (message == WM_DESTROY) {
        if (IsDlgButtonChecked(child, IDC_LINE_END_LF) == BST_CHECKED)
            choice_ = kLineEndLf;
        else if (IsDlgButtonChecked(child, IDC_LINE_END_PRESERVE) == BST_CHECKED)
            choice_ = kLineEndPreserve;
        else
            choice_ = kLineEndCrLf;
    }
    return CLumaroFileDialog::HookMessage(child, message, wParam, lParam);
}

INT_PTR PromptForSaveName(HWND parent, const std::string& title, const std::string& initialPath, std::string& path,
                          bool showPreserve, LineEndingChoice& choice)
{
    KxString folder;
    KxString name;
    // Only the file name goes into the name box; the folder comes from InitialFolderOf.
    SplitPath(initialPath.c_str(), folder, name);
    CFileDialogCRLF dialog(name.c_str(), parent, showPreserve, choice);
    dialog.SetTitle(title);
    dialog.SetInitialFolder(InitialFolderOf(initialPath));
    const INT_PTR result = dialog.DoModal();
    // The path and choice are changed only when the user confirms, so cancelling leaves the
    // caller's values as they were.
    if (result == IDOK) {
        path = dialog.PathName();
        choice = dialog.Choice();
    }
    return result;
}
