/*
 * Drives CPrintDlg from a script that starts once the dialog is up. It reads and edits controls,
 * fakes spin clicks by sending UDN_DELTAPOS notifications and presses buttons. The script must end
 * the dialog itself. The tests set the dialog's public fields before DoModal and check the initial
 * control text, spin stepping and the validation messages recorded by TestApp. They also check the
 * values written back and the result DoModal returns.
 */
#include <gtest/gtest.h>

#include <windows.h>
#include <commctrl.h>

#include <functional>
#include <string>

#include "framework/window.h"
#include "resources/resource_ids.h"
#include "shell/common/print_dialog.h"
#include "tests/framework/test_app.h"

namespace {

// WM_APP + 1 lies in the application's private range, so no system message shares it.
constexpr UINT kRunScript = WM_APP + 1;

// Runs a script once it is up, with the dialog as the user sees it; the
// script ends the dialog.
class ScriptedPrintDlg : public CPrintDlg {
public:
    explicit ScriptedPrintDlg(std::function<void(ScriptedPrintDlg&)> script)
        : CPrintDlg(nullptr), script_(std::move(script))
    {}

    std::string Text(int id) const { return WindowText(Item(id)); }
    void SetText(int id, const char* text) { SetWindowTextA(Item(id), text); }
    bool Enabled(int id) const { return IsWindowEnabled(Item(id)) != FALSE; }
    // Builds the notification a spin control sends and delivers it straight to the dialog. By the
    // checks below, on the left margin a delta of -1 raises the value by 0.25 per step.
    void Spin(int spinId, int delta)
    {
        NMUPDOWN change{};
        change.hdr.hwndFrom = Item(spinId);
        change.hdr.idFrom = static_cast<UINT_PTR>(spinId);
        change.hdr.code = UDN_DELTAPOS;
        change.iDelta = delta;
        // For WM_NOTIFY the wParam is the sending control's id.
        SendMessageA(Handle(), WM_NOTIFY, static_cast<WPARAM>(spinId), reinterpret_cast<LPARAM>(&change));
    }
    // Sent synchronously, so the handler, and any message box it shows, has finished when Press
    // returns.
    void Press(int id) { SendMessageA(Handle(), WM_COMMAND, MAKEWPARAM(id, BN_CLICKED), 0); }

protected:
    bool OnInitDialog() override
    {
        // The base init runs first so the controls hold their values before the script is queued.
        const bool result = CPrintDlg::OnInitDialog();
        // Posting defers the script until the modal loop runs, after init has returned and the
        // dialog is up.
        PostMessageA(Handle(), kRunScript, 0, 0);
        return result;
    }
    INT_PTR OnMessage(UINT message, WPARAM wParam, LPARAM lParam, bool& handled) override
    {
        if (message == kRunScript) {
            // If the script does not end the dialog, DoModal never returns.
            script_(*this);  // ends the dialog
            handled = true;
            return 0;
        }
        return CPrintDlg::OnMessage(message, wParam, lParam, handled);
    }

private:
    std::function<void(ScriptedPrintDlg&)> script_;
};

TEST(CPrintDlg, SpinsStepTheFieldsAndBadMarginsKeepItOpen)
{
    TestApp app;
    // The app is captured so the script can count the message boxes each bad field causes.
    ScriptedPrintDlg dialog([&app](ScriptedPrintDlg& d) {
        // toPage starts at 0 and shows as "End"; DoModal also writes it back as 0.
        EXPECT_EQ("End", d.Text(IDC_PRINT_TO_PAGE));
        EXPECT_EQ("0.50", d.Text(IDC_PRINT_LEFT_MARGIN));
        // Close starts disabled and becomes enabled once a margin changes.
        EXPECT_FALSE(d.Enabled(IDC_PRINT_CLOSE));
        EXPECT_TRUE(d.Enabled(IDC_PRINT_WORD_WRAP));  // wrapping on
        // Stepping down from "End" gives page 1, and stepping up from 1 gives "End" again.
        d.Spin(IDC_PRINT_TO_SPIN, -1);
        EXPECT_EQ("1", d.Text(IDC_PRINT_TO_PAGE));
        d.Spin(IDC_PRINT_TO_SPIN, 1);
        EXPECT_EQ("End", d.Text(IDC_PRINT_TO_PAGE));
        // Two -1 steps take 0.50 to 1.00.
        d.Spin(IDC_PRINT_LEFT_MARGIN + 1, -1);
        d.Spin(IDC_PRINT_LEFT_MARGIN + 1, -1);
        EXPECT_EQ("1.00", d.Text(IDC_PRINT_LEFT_MARGIN));
        EXPECT_TRUE(d.Enabled(IDC_PRINT_CLOSE));  // a margin changed
        // From a scale of 10, a +1 step still shows "10".
        d.Spin(IDC_PRINT_SCALE_SPIN, 1);
        EXPECT_EQ("10", d.Text(IDC_PRINT_SCALE));

        // Each bad field keeps the dialog open with its message; the next
        // row puts the field before right again.
        struct BadField {
            int id;
            const char* text;
            const char* good;
            const char* message;
        };
        // Covers each end of the margin range (0 to 8), text that is not a number, and each end of
        // the scale range (10 to 200).
        const BadField bad[] = {
            {IDC_PRINT_LEFT_MARGIN, "9", "1.00", "Please enter a number between 0 and 8."},
            {IDC_PRINT_BOTTOM_MARGIN, "-0.25", "0.50", "Please enter a number between 0 and 8."},
            {IDC_PRINT_TOP_MARGIN, "half", "0.50", "Please enter a number."},
            {IDC_PRINT_SCALE, "9", "10", "Please enter an integer between 10 and 200."},
            {IDC_PRINT_SCALE, "201", "10", "Please enter an integer between 10 and 200."},
        };
        for (const BadField& field : bad) {
            SCOPED_TRACE(field.text);
            const size_t before = app.boxes.size();
            d.SetText(field.id, field.text);
            d.Press(IDOK);
            // Each OK pressed with a bad field must show exactly one box and leave the dialog
            // open.
            ASSERT_EQ(before + 1, app.boxes.size());
            EXPECT_EQ(field.message, app.boxes.back().text);
            // The good value is restored so the next row fails only on its own field.
            d.SetText(field.id, field.good);
        }
        // 2.54 lies within 0 to 8 and comes back exactly as leftMargin.
        d.SetText(IDC_PRINT_LEFT_MARGIN, "2.54");
        d.Press(IDC_PRINT_CHARACTER_WRAP);
        d.Press(IDOK);
    });
    // These fields are the dialog's input; for example textScale 10 shows as "10" in the scale
    // field.
    dialog.textScale = 10;
    dialog.wrapSetting = 1;
    dialog.marginUnits = 1;
    EXPECT_EQ(CPrintDlg::kPrint, dialog.DoModal());
    EXPECT_DOUBLE_EQ(2.54, dialog.leftMargin);
    EXPECT_EQ(0, dialog.toPage);
    EXPECT_EQ(1, dialog.fromPage);
    EXPECT_EQ(10, dialog.textScale);
    EXPECT_EQ(1, dialog.marginUnits);
    // changed is set because a margin was altered.
    EXPECT_TRUE(dialog.changed);
}

TEST(CPrintDlg, WithoutAWrapSettingTheWrapAndChangesOnlyControlsAreOff)
{
    TestApp app;
    ScriptedPrintDlg dialog([](ScriptedPrintDlg& d) {
        for (int id : {IDC_PRINT_WRAP, IDC_PRINT_WORD_WRAP, IDC_PRINT_CHARACTER_WRAP, IDC_PRINT_ONLY_CHANGES})
            EXPECT_FALSE(d.Enabled(id)) << id;
        d.Press(IDC_PRINT_CLOSE);  // disabled, yet pressed: Close still ends with its result
    });
    EXPECT_EQ(CPrintDlg::kClose, dialog.DoModal());
    // With wrapSetting left at -1 before DoModal, it is still -1 afterwards.
    EXPECT_EQ(-1, dialog.wrapSetting);
}

}  // namespace
