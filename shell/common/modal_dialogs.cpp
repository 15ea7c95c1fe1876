/*
 * Disables all of the program's windows while its modal dialogs run. A scope object disables them
 * when it is built, and re-enables them and restores the focus when it is destroyed. Both dialog
 * bases route DoModal through that object. The modal dialog base also answers F1, right clicks and
 * its Help button from the table HelpTable returns, and leaves every other command and message to
 * Dialog.
 */
#include "shell/common/modal_dialogs.h"

#include <windowsx.h>

#include "framework/app_base.h"
#include "shell/common/context_help.h"
#include "shell/common/help_tables.h"

namespace {

// Re-enables on every way out, so that an exception thrown inside a dialog
// does not leave the program's windows disabled for good.
class AllWindowsDisabled {
public:
    // The focus is captured before the windows are disabled, so it names the window that had it
    // when the modal UI began.
    AllWindowsDisabled() : app_(AppBase::Current()), focus_(GetFocus())
    {
        if (app_)
            app_->EnableAllWindows(false);
    }
    AllWindowsDisabled(const AllWindowsDisabled&) = delete;
    AllWindowsDisabled& operator=(const AllWindowsDisabled&) = delete;
    ~AllWindowsDisabled()
    {
        // Only the application that counted the disabling may count it back.
        if (app_ && AppBase::Current() == app_)
            app_->EnableAllWindows(true);
        // IsWindow skips a focus window that was destroyed while the dialog ran.
        if (focus_ && IsWindow(focus_))
            SetFocus(focus_);
    }

private:
    AppBase* app_;
    HWND focus_;
};

}  // namespace

INT_PTR RunWithAllWindowsDisabled(const std::function<INT_PTR()>& run)
{
    // Lives until run returns or throws, so the windows are re-enabled on either path.
    AllWindowsDisabled disabled;
    return run();
}

INT_PTR CLumaroModalDialog::DoModal()
{
    return RunWithAllWindowsDisabled([this] { return Dialog::DoModal(); });
}

bool CLumaroModalDialog::OnCommand(WORD id, WORD code, HWND control)
{
    const ContextHelpTable* table = HelpTable();
    if (id == IDHELP && code == BN_CLICKED && table) {
        DialogHelpButton(Handle(), table->dialogTopic);
        return true;
    }
    return Dialog::OnCommand(id, code, control);
}

INT_PTR CLumaroModalDialog::OnMessage(UINT message, WPARAM wParam, LPARAM lParam, bool& handled)
{
    const ContextHelpTable* table = HelpTable();
    if (table && message == WM_HELP && lParam) {
        // lParam is tested for non-null above before it is read as the HELPINFO.
        handled = DialogHelp(Handle(), *reinterpret_cast<const HELPINFO*>(lParam), *table);
        return TRUE;
    }
    // A right click reports the clicked control in wParam and the screen point in lParam; when the
    // table does not handle it, the message falls through to Dialog.
    if (table && message == WM_CONTEXTMENU) {
        handled = DialogContextMenuHelp(reinterpret_cast<HWND>(wParam),
                                        POINT{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)}, *table);
        if (handled)
            return TRUE;
    }
    return Dialog::OnMessage(message, wParam, lParam, handled);
}

INT_PTR CLumaroFileDialog::DoModal()
{
    return RunWithAllWindowsDisabled([this] { return FileDialog::DoModal(); });
}
