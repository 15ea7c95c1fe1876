// Dialogs with controls, which Wine can only make with a display: this
// binary runs under a virtual X server (xvfb-run).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/data_exchange.h"
#include "shell/common/modal_dialogs.h"
#include "tests/framework/dialog_template.h"
#include "tests/framework/test_app.h"

namespace {

enum : WORD { kName = 100, kTabWidth = 101 };

const DLGTEMPLATE* FieldsTemplate()
{
    static const DialogTemplate dialogTemplate = [] {
        DialogTemplate t(WS_POPUP | WS_CAPTION | WS_VISIBLE | DS_MODALFRAME);
        t.Add(DialogTemplate::kEdit, ES_AUTOHSCROLL | WS_TABSTOP | WS_BORDER, kName)
            .Add(DialogTemplate::kEdit, ES_AUTOHSCROLL | WS_TABSTOP | WS_BORDER, kTabWidth)
            .Add(DialogTemplate::kButton, BS_DEFPUSHBUTTON | WS_TABSTOP | WS_GROUP, IDOK, L"OK")
            .Add(DialogTemplate::kButton, BS_PUSHBUTTON | WS_TABSTOP, IDCANCEL, L"Cancel");
        return t;
    }();
    return dialogTemplate.Get();
}

class FieldsDialog : public CLumaroModalDialog {
public:
    FieldsDialog() : CLumaroModalDialog(FieldsTemplate(), nullptr) {}

    std::string name = "hello";
    int tabWidth = 8;
    // Typed into the tab width field once the dialog is up, then OK pressed.
    std::vector<std::string> typed;
    std::vector<std::string> textsAtInit;
    std::vector<int> focusAfterEachOk;  // control ids

protected:
    bool OnInitDialog() override
    {
        bool result = CLumaroModalDialog::OnInitDialog();
        for (int id : {kName, kTabWidth})
            textsAtInit.push_back(Text(id));
        PostMessageA(Handle(), WM_APP, 0, 0);
        return result;
    }
    INT_PTR OnMessage(UINT message, WPARAM wParam, LPARAM lParam, bool& handled) override
    {
        if (message != WM_APP)
            return CLumaroModalDialog::OnMessage(message, wParam, lParam, handled);
        // Each attempt types a value and presses OK; a failed one leaves the
        // dialog up for the next.
        for (const std::string& text : typed) {
            SetWindowTextA(Item(kTabWidth), text.c_str());
            SendMessageA(Handle(), WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED), 0);
            focusAfterEachOk.push_back(GetDlgCtrlID(GetFocus()));
        }
        handled = true;
        return 0;
    }
    void DoDataExchange(DataExchange& dx) override
    {
        ExchangeText(dx, kName, name);
        ExchangeInt(dx, kTabWidth, tabWidth);
        ValidateRange(dx, tabWidth, 1, 255);
    }

private:
    std::string Text(int id) const
    {
        char text[64] = "";
        GetWindowTextA(Item(id), text, sizeof text);
        return text;
    }
};

}  // namespace

TEST(DialogWithControls, OkStaysOpenUntilTheFieldsPass)
{
    TestApp app;
    FieldsDialog dialog;
    dialog.typed = {"0", "x", "42"};
    EXPECT_EQ(IDOK, dialog.DoModal());

    EXPECT_EQ((std::vector<std::string>{"hello", "8"}), dialog.textsAtInit);
    EXPECT_EQ((std::vector<std::string>{"Please enter an integer between 1 and 255.", "Please enter an integer."}),
              app.BoxTexts());
    // Both failures put the focus into the field; the last OK ended the
    // dialog, which then had given the focus up.
    ASSERT_EQ(3u, dialog.focusAfterEachOk.size());
    EXPECT_EQ(kTabWidth, dialog.focusAfterEachOk[0]);
    EXPECT_EQ(kTabWidth, dialog.focusAfterEachOk[1]);
    EXPECT_EQ(42, dialog.tabWidth);
    EXPECT_EQ((std::vector<bool>{false, true}), app.enableCalls);
}
