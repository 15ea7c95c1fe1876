#include "shell/common/modal_dialogs.h"

#include "framework/app_base.h"

namespace {

// Re-enables on every way out, so that an exception thrown inside a dialog
// does not leave the program's windows disabled for good.
class AllWindowsDisabled {
public:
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
    AllWindowsDisabled disabled;
    return run();
}

INT_PTR CLumaroModalDialog::DoModal()
{
    return RunWithAllWindowsDisabled([this] { return Dialog::DoModal(); });
}

INT_PTR CLumaroFileDialog::DoModal()
{
    return RunWithAllWindowsDisabled([this] { return FileDialog::DoModal(); });
}
