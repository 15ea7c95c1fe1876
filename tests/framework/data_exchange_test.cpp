/*
 * Tests the dialog data exchange helpers against real edit and button controls. SetUp creates the
 * controls as children of the message-only window, whose root then plays the dialog, and loads the
 * fixture's member values into them. UpdateData runs one DataExchange through every field in a
 * fixed order, each validation placed right after the exchange it checks; saving reads the
 * controls into the members, loading writes the members into the controls. A failure shows up as a
 * message box recorded by the test app, and Failed() tells the caller the exchange did not finish.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/data_exchange.h"
#include "tests/framework/test_app.h"

namespace {

// The three radio buttons take kFirstRadio to kFirstRadio + 2, which is why kScale follows at 106.
enum : WORD {
    kName = 100,
    kTabWidth = 101,
    kCheck = 102,
    kFirstRadio = 103,
    kScale = 106,
    kShortText = 107,
};

// The fields live as children of the message-only window, which works
// without a display; that window stands in for the dialog.
struct Control {
    const char* className;
    DWORD style;
    int id;
};
// WS_GROUP starts a group at the first radio button, at the scale field and at OK, so the radio
// group holds just the three buttons in between.
const Control kControls[] = {
    {"EDIT", ES_AUTOHSCROLL, kName},
    {"EDIT", ES_AUTOHSCROLL, kTabWidth},
    {"BUTTON", BS_AUTO3STATE, kCheck},
    {"BUTTON", BS_AUTORADIOBUTTON | WS_GROUP, kFirstRadio},
    {"BUTTON", BS_AUTORADIOBUTTON, kFirstRadio + 1},
    {"BUTTON", BS_AUTORADIOBUTTON, kFirstRadio + 2},
    {"EDIT", ES_AUTOHSCROLL | WS_GROUP, kScale},
    {"EDIT", ES_AUTOHSCROLL, kShortText},
    {"BUTTON", BS_PUSHBUTTON | WS_GROUP, IDOK},
};

class DataExchangeTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        for (const Control& control : kControls) {
            // For a child window the menu argument carries the control id, which is how GetDlgItem
            // finds each control later.
            HWND hwnd = CreateWindowExA(0, control.className, "", WS_CHILD | control.style, 0, 0, 60, 12, HWND_MESSAGE,
                                        reinterpret_cast<HMENU>(static_cast<INT_PTR>(control.id)), nullptr, nullptr);
            ASSERT_NE(nullptr, hwnd);
            controls_.push_back(hwnd);
        }
        // All controls share the message-only root as parent, and that root serves as the dialog
        // window.
        fields_ = GetAncestor(controls_[0], GA_PARENT);
        // Loads the starting member values into the controls, which every test begins from.
        ASSERT_TRUE(UpdateData(false));
    }
    void TearDown() override
    {
        for (HWND hwnd : controls_)
            DestroyWindow(hwnd);
    }

    // Order matters: once a step fails, the later exchanges don't read their controls, as
    // FirstFailureStopsTheExchange shows.
    bool UpdateData(bool save)
    {
        DataExchange dx(fields_, save);
        ExchangeText(dx, kName, name);
        ExchangeInt(dx, kTabWidth, tabWidth);
        // The range check runs on the member just read, right after its exchange.
        ValidateRange(dx, tabWidth, 1, 255);
        ExchangeCheck(dx, kCheck, check);
        ExchangeRadio(dx, kFirstRadio, radio);
        ExchangeDouble(dx, kScale, scale);
        ValidateRange(dx, scale, 0.5, 2.0);
        ExchangeText(dx, kShortText, shortText);
        ValidateMaxChars(dx, shortText, 5);
        return !dx.Failed();
    }

    HWND Item(int id) const { return GetDlgItem(fields_, id); }
    std::string Text(int id) const
    {
        char text[256] = "";
        GetWindowTextA(Item(id), text, sizeof text);
        return text;
    }
    void SetText(int id, const std::string& text) { SetWindowTextA(Item(id), text.c_str()); }
    LRESULT CheckState(int id) const { return SendMessageA(Item(id), BM_GETCHECK, 0, 0); }
    void SetCheckState(int id, WPARAM state) { SendMessageA(Item(id), BM_SETCHECK, state, 0); }

    TestApp app_;
    std::vector<HWND> controls_;
    HWND fields_ = nullptr;

    std::string name = "hello";
    int tabWidth = 8;
    // 2 is the indeterminate state of the three-state box; unchecked reads as 0 and checked as 1.
    int check = 2;
    // Index of the checked radio button in its group, counted from kFirstRadio.
    int radio = 2;
    double scale = 1.5;
    std::string shortText = "abc";
};

}  // namespace

TEST_F(DataExchangeTest, MembersReachTheControlsAndComeBack)
{
    EXPECT_EQ("hello", Text(kName));
    EXPECT_EQ("8", Text(kTabWidth));
    EXPECT_EQ(BST_INDETERMINATE, CheckState(kCheck));
    EXPECT_EQ(BST_UNCHECKED, CheckState(kFirstRadio));
    EXPECT_EQ(BST_UNCHECKED, CheckState(kFirstRadio + 1));
    EXPECT_EQ(BST_CHECKED, CheckState(kFirstRadio + 2));
    EXPECT_EQ("1.5", Text(kScale));
    EXPECT_EQ("abc", Text(kShortText));

    SetText(kName, "changed text");
    // Surrounding spaces are accepted: " 255 " reads as 255, the top of the allowed range.
    SetText(kTabWidth, " 255 ");
    SetCheckState(kCheck, BST_CHECKED);
    SetCheckState(kFirstRadio + 2, BST_UNCHECKED);
    SetCheckState(kFirstRadio + 1, BST_CHECKED);
    SetText(kScale, "0.5");
    // Five characters is exactly the ValidateMaxChars limit.
    SetText(kShortText, "abcde");
    ASSERT_TRUE(UpdateData(true));

    EXPECT_EQ("changed text", name);
    EXPECT_EQ(255, tabWidth);
    EXPECT_EQ(1, check);
    EXPECT_EQ(1, radio);
    EXPECT_EQ(0.5, scale);
    EXPECT_EQ("abcde", shortText);
    // Valid input shows no message box.
    EXPECT_TRUE(app_.boxes.empty());

    // No radio button checked reads as -1; unchecked box as 0.
    SetCheckState(kFirstRadio + 1, BST_UNCHECKED);
    SetCheckState(kCheck, BST_UNCHECKED);
    ASSERT_TRUE(UpdateData(true));
    EXPECT_EQ(-1, radio);
    EXPECT_EQ(0, check);
}

TEST_F(DataExchangeTest, InvalidFieldShowsItsMessageAndSelectsItsText)
{
    struct Case {
        int id;
        const char* text;
        const char* message;
    };
    // Out of range, not a number, empty, trailing characters and overflow each fail; only range
    // failures name the bounds.
    const Case cases[] = {
        {kTabWidth, "0", "Please enter an integer between 1 and 255."},
        {kTabWidth, "256", "Please enter an integer between 1 and 255."},
        {kTabWidth, "abc", "Please enter an integer."},
        {kTabWidth, "", "Please enter an integer."},
        {kTabWidth, "12x", "Please enter an integer."},
        {kTabWidth, "99999999999", "Please enter an integer."},
        {kScale, "2.5", "Please enter a number between 0.5 and 2."},
        {kScale, "one", "Please enter a number."},
        {kShortText, "abcdef", "Please enter no more than 5 characters."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.id) + " \"" + c.text + "\"");
        // A failed range check has stored the value already: start afresh.
        tabWidth = 8;
        scale = 1.5;
        shortText = "abc";
        // Reloading puts valid text back in every control before the one bad value is entered.
        ASSERT_TRUE(UpdateData(false));
        app_.boxes.clear();
        SetText(c.id, c.text);

        EXPECT_FALSE(UpdateData(true));
        // Exactly one message box for the failed exchange.
        ASSERT_EQ(1u, app_.boxes.size());
        EXPECT_EQ(c.message, app_.boxes[0].text);
        // The box uses the exclamation icon.
        EXPECT_EQ(static_cast<UINT>(MB_ICONEXCLAMATION), app_.boxes[0].style & MB_ICONMASK);
        // The focus needs a display: see the dialog tests that run with one.
        DWORD start = 1, end = 0;
        SendMessageA(Item(c.id), EM_GETSEL, reinterpret_cast<WPARAM>(&start), reinterpret_cast<LPARAM>(&end));
        // The failing field's whole text is selected, from 0 to its length.
        EXPECT_EQ(0u, start);
        EXPECT_EQ(std::string(c.text).size(), end);
    }
}

TEST_F(DataExchangeTest, FirstFailureStopsTheExchange)
{
    // Two bad fields and a changed radio group, yet only the first failure is reported.
    SetText(kTabWidth, "x");
    SetCheckState(kFirstRadio + 2, BST_UNCHECKED);
    SetCheckState(kFirstRadio, BST_CHECKED);
    SetText(kScale, "y");

    EXPECT_FALSE(UpdateData(true));
    EXPECT_EQ(std::vector<std::string>{"Please enter an integer."}, app_.BoxTexts());
    EXPECT_EQ(2, radio);  // never read
}
