// The framework's property sheet over the system's: a page that is left, for
// another page or by OK, saves and validates its fields and stays when one
// fails; OK and Cancel tell DoModal; the sheet remembers the page shown last.
// Needs a display (xvfb-run), as every dialog with controls does under Wine.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "framework/data_exchange.h"
#include "framework/property_page.h"
#include "framework/property_sheet.h"
#include "tests/framework/dialog_template.h"
#include "tests/framework/test_app.h"

namespace {

enum : WORD { kNumber = 100 };

const DLGTEMPLATE* NumberPageTemplate()
{
    static const DialogTemplate dialogTemplate = [] {
        DialogTemplate t(WS_CHILD | WS_DISABLED | WS_CAPTION | DS_CONTROL);
        t.Add(DialogTemplate::kEdit, ES_AUTOHSCROLL | WS_TABSTOP | WS_BORDER, kNumber);
        return t;
    }();
    return dialogTemplate.Get();
}

// One whole number from 1 to 255.
class NumberPage : public CPropertyPage {
public:
    NumberPage(const char* title, int start) : CPropertyPage(NumberPageTemplate(), title), number(start) {}

    void Type(const char* text) { SetWindowTextA(Item(kNumber), text); }

    int number;

protected:
    void DoDataExchange(DataExchange& dx) override
    {
        ExchangeInt(dx, kNumber, number);
        ValidateRange(dx, number, 1, 255);
    }
};

// Runs one step of a script per timer tick while the sheet runs, so that what
// a step started has been handled before the next looks.
class ScriptedSheet : public CPropertySheet {
public:
    ScriptedSheet() : CPropertySheet("Sheet", nullptr)
    {
        AddPage(first);
        AddPage(second);
    }

    // The page the sheet shows, or null.
    CPropertyPage* Shown() const
    {
        HWND page = reinterpret_cast<HWND>(SendMessageA(Handle(), PSM_GETCURRENTPAGEHWND, 0, 0));
        for (const NumberPage* candidate : {&first, &second}) {
            if (page && candidate->PageWindow() == page)
                return const_cast<NumberPage*>(candidate);
        }
        return nullptr;
    }
    void GoTo(int index) { SendMessageA(Handle(), PSM_SETCURSEL, static_cast<WPARAM>(index), 0); }
    void Press(int button) { SendMessageA(Handle(), PSM_PRESSBUTTON, static_cast<WPARAM>(button), 0); }

    NumberPage first{"First", 8};
    NumberPage second{"Second", 3};
    std::vector<std::function<void()>> steps;
    size_t stepsRun = 0;

protected:
    void OnInitialized() override
    {
        running_ = this;
        SetTimer(nullptr, 0, 20, Tick);
    }

private:
    static void CALLBACK Tick(HWND, UINT, UINT_PTR timer, DWORD)
    {
        ScriptedSheet* sheet = running_;
        if (!sheet || sheet->stepsRun >= sheet->steps.size()) {
            KillTimer(nullptr, timer);
            return;
        }
        sheet->steps[sheet->stepsRun++]();
    }
    static ScriptedSheet* running_;
};

ScriptedSheet* ScriptedSheet::running_ = nullptr;

TEST(PropertySheet, APageWithAFieldThatFailsIsKeptByTabsAndByOk)
{
    TestApp app;
    ScriptedSheet sheet;
    std::vector<CPropertyPage*> shown;
    auto look = [&] { shown.push_back(sheet.Shown()); };
    sheet.steps = {
        look, [&] { sheet.first.Type("0"); },  [&] { sheet.GoTo(1); },
        look, [&] { sheet.first.Type("5"); },  [&] { sheet.GoTo(1); },
        look, [&] { sheet.second.Type("x"); }, [&] { sheet.Press(PSBTN_OK); },
        look, [&] { sheet.second.Type("7"); }, [&] { sheet.Press(PSBTN_OK); },
    };
    EXPECT_EQ(IDOK, sheet.DoModal());

    EXPECT_EQ(sheet.steps.size(), sheet.stepsRun);
    EXPECT_EQ((std::vector<CPropertyPage*>{&sheet.first, &sheet.first, &sheet.second, &sheet.second}), shown);
    EXPECT_EQ((std::vector<std::string>{"Please enter an integer between 1 and 255.", "Please enter an integer."}),
              app.BoxTexts());
    EXPECT_EQ(5, sheet.first.number);
    EXPECT_EQ(7, sheet.second.number);
    EXPECT_EQ(1, sheet.ActivePageIndex());
}

TEST(PropertySheet, CancelIsToldAndTheLastPageRemembered)
{
    TestApp app;
    ScriptedSheet sheet;
    sheet.SetActivePage(1);
    std::vector<CPropertyPage*> shown;
    sheet.steps = {
        [&] { shown.push_back(sheet.Shown()); },
        [&] { sheet.GoTo(0); },
        [&] { sheet.Press(PSBTN_CANCEL); },
    };
    EXPECT_EQ(IDCANCEL, sheet.DoModal());
    EXPECT_EQ((std::vector<CPropertyPage*>{&sheet.second}), shown);
    EXPECT_EQ(0, sheet.ActivePageIndex());
    EXPECT_TRUE(app.BoxTexts().empty());
}

}  // namespace
