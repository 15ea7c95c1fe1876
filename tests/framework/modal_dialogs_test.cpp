/*
 * Tests that the modal dialog wrappers disable every window through the application before a
 * dialog comes up and enable them again afterwards. This holds when the dialog closes itself, when
 * its template is missing and when the dialog code throws. They also check that FileDialog copies
 * its arguments into the system's OPENFILENAMEA. The helper dialogs end themselves, by posting a
 * command from their init handler or hook, so DoModal returns without any input. TestApp logs each
 * enable call in order.
 */
#include <gtest/gtest.h>

#include <cstring>

#include <memory>
#include <vector>

#include "shell/common/modal_dialogs.h"
#include "tests/framework/dialog_template.h"
#include "tests/framework/test_app.h"

namespace {

// Without a display a dialog can be made only when it has no controls.
const DLGTEMPLATE* EmptyTemplate()
{
    // A function-local static is built once and lives until the program ends, so the pointer
    // returned stays valid for every dialog that uses it.
    static const DialogTemplate dialogTemplate;
    return dialogTemplate.Get();
}

// Presses its own OK as soon as it is up, noting what it saw then.
class SelfClosingDialog : public CLumaroModalDialog {
public:
    SelfClosingDialog() : CLumaroModalDialog(EmptyTemplate(), HWND_MESSAGE) {}

    // A copy of the application's enable log taken during init. It stays empty when no TestApp is
    // current, because the dynamic_cast then yields null.
    std::vector<bool> enableCallsWhileUp;
    bool boundToWindow = false;
    bool initialised = false;

protected:
    bool OnInitDialog() override
    {
        initialised = true;
        if (auto* app = dynamic_cast<TestApp*>(AppBase::Current()))
            enableCallsWhileUp = app->enableCalls;
        // Both handle lookups must already map back to this object while WM_INITDIALOG is being
        // handled.
        boundToWindow =
            Handle() != nullptr && Window::FromHandle(Handle()) == this && Dialog::FromHandle(Handle()) == this;
        // Posted rather than sent, so the OK click waits in the queue and is handled by the modal
        // loop once init has returned.
        PostMessageA(Handle(), WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED), 0);
        return CLumaroModalDialog::OnInitDialog();
    }
};

// Cancels itself from its hook if the system manages to show it; without a
// display it cannot be created and comes back cancelled anyway.
class SelfCancellingFileDialog : public CLumaroFileDialog {
public:
    // OFN_ENABLEHOOK is what makes the system call HookMessage.
    SelfCancellingFileDialog() : CLumaroFileDialog(true, nullptr, nullptr, OFN_ENABLEHOOK, nullptr, HWND_MESSAGE) {}

protected:
    UINT_PTR HookMessage(HWND child, UINT message, WPARAM wParam, LPARAM lParam) override
    {
        (void)wParam;
        (void)lParam;
        // The hook receives messages for a child of the real dialog, so the cancel goes to its
        // parent.
        if (message == WM_INITDIALOG)
            PostMessageA(GetParent(child), WM_COMMAND, MAKEWPARAM(IDCANCEL, BN_CLICKED), 0);
        return 0;
    }
};

}  // namespace

TEST(CLumaroModalDialog, DisablesAllWindowsWhileItRuns)
{
    TestApp app;
    SelfClosingDialog dialog;
    EXPECT_EQ(IDOK, dialog.DoModal());
    EXPECT_TRUE(dialog.initialised);
    EXPECT_TRUE(dialog.boundToWindow);
    // Exactly one call, a disable, had happened when the dialog came up; the one enable came after
    // it closed.
    EXPECT_EQ(std::vector<bool>{false}, dialog.enableCallsWhileUp);
    EXPECT_EQ((std::vector<bool>{false, true}), app.enableCalls);
    EXPECT_EQ(nullptr, dialog.Handle());
}

TEST(CLumaroModalDialog, RunsWithoutAnApplication)
{
    // Precondition: no application object exists, so the dialog must run with AppBase::Current()
    // null.
    ASSERT_EQ(nullptr, AppBase::Current());
    SelfClosingDialog dialog;
    EXPECT_EQ(IDOK, dialog.DoModal());
    EXPECT_TRUE(dialog.initialised);
}

TEST(CLumaroModalDialog, MissingTemplateFailsAndStillReenables)
{
    TestApp app;
    CLumaroModalDialog dialog(65000, HWND_MESSAGE);
    // Any result other than IDOK is accepted for the failed load.
    EXPECT_NE(IDOK, dialog.DoModal());
    EXPECT_EQ((std::vector<bool>{false, true}), app.enableCalls);
}

TEST(CLumaroFileDialog, DisablesAllWindowsWhileItRuns)
{
    TestApp app;
    SelfCancellingFileDialog dialog;
    EXPECT_EQ(IDCANCEL, dialog.DoModal());
    EXPECT_EQ((std::vector<bool>{false, true}), app.enableCalls);
}

TEST(RunWithAllWindowsDisabled, ReenablesWhenTheDialogThrows)
{
    TestApp app;
    // The thrown int must pass through unchanged, and the enable must still follow the disable.
    EXPECT_THROW(RunWithAllWindowsDisabled([]() -> INT_PTR { throw 1; }), int);
    EXPECT_EQ((std::vector<bool>{false, true}), app.enableCalls);
}

TEST(FileDialog, FilterAndNamesReachTheSystemStructure)
{
    FileDialog dialog(false, "txt", "C:\\Data\\a.txt", OFN_HIDEREADONLY, "Text (*.txt)|*.txt|All Files (*.*)|*.*||",
                      nullptr);
    const OPENFILENAMEA& options = dialog.Options();
    const char expectedFilter[] = "Text (*.txt)\0*.txt\0All Files (*.*)\0*.*\0\0";
    // sizeof also counts the literal's own closing NUL, so all three bytes after the last pattern
    // must be zero.
    EXPECT_EQ(0, std::memcmp(expectedFilter, options.lpstrFilter, sizeof expectedFilter));
    EXPECT_STREQ("txt", options.lpstrDefExt);
    // OFN_EXPLORER is added to the flags passed in.
    EXPECT_EQ(static_cast<DWORD>(OFN_HIDEREADONLY | OFN_EXPLORER), options.Flags);
    EXPECT_EQ("C:\\Data\\a.txt", dialog.PathName());
    EXPECT_EQ("a.txt", dialog.FileName());
    EXPECT_FALSE(dialog.IsOpenDialog());

    // The setters run after Options() returned its reference, so the checks below show they write
    // into that same structure.
    dialog.SetTitle("Pick");
    dialog.SetInitialFolder("C:\\Data");
    EXPECT_STREQ("Pick", options.lpstrTitle);
    EXPECT_STREQ("C:\\Data", options.lpstrInitialDir);
}
