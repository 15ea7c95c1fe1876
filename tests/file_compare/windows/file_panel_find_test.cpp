// Searching a file panel: Find Next and Find Previous with the stored search
// text, and Find from the Find dialog.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "find/find_text_dialog.h"
#include "options/settings_slots.h"
#include "resources/resource_ids.h"
#include "tests/file_compare/windows/panel_test_window.h"

namespace {

constexpr char kText[] = "alpha beta\r\ngamma alpha\r\nAlpha7\r\n";
constexpr char kFound[] = "The search text was found";
constexpr char kPassedEnd[] = "Passed the end of the file";
constexpr char kNotFound[] = "The search text was not found";

struct FindStep {
    UINT command;
    int anchorLine, anchorColumn, caretLine, caretColumn;
    const char* status;
};

void ExpectSelection(const CFilePanel& panel, int anchorLine, int anchorColumn, int caretLine, int caretColumn)
{
    EXPECT_EQ(panel.AnchorLine(), anchorLine);
    EXPECT_EQ(panel.AnchorColumn(), anchorColumn);
    EXPECT_EQ(panel.CaretLine(), caretLine);
    EXPECT_EQ(panel.CaretColumn(), caretColumn);
}

}  // namespace

TEST(FilePanelFind, FindNextAndPreviousSelectEachMatchAndTellThePass)
{
    PanelTestWindow window;
    window.Store().SetString(StringSlot::FindHistory, "alpha");
    window.SetTexts(kText, kText);
    CFilePanel& panel = *window.Panel(1);
    const FindStep steps[] = {
        {ID_EDIT_FIND_NEXT, 0, 0, 0, 5, kFound},
        {ID_EDIT_FIND_NEXT, 1, 6, 1, 11, kFound},  // on after the match: the caret is at its end
        {ID_EDIT_FIND_NEXT, 2, 0, 2, 5, kFound},   // letters compare without case
        {ID_EDIT_FIND_NEXT, 0, 0, 0, 5, kPassedEnd},
        {ID_EDIT_FIND_PREVIOUS, 2, 0, 2, 5, kPassedEnd},
        {ID_EDIT_FIND_PREVIOUS, 1, 6, 1, 11, kFound},  // before the match: the anchor is at its start
    };
    for (const FindStep& step : steps) {
        SCOPED_TRACE(step.status);
        panel.OnFindCommand(step.command);
        ExpectSelection(panel, step.anchorLine, step.anchorColumn, step.caretLine, step.caretColumn);
        ASSERT_FALSE(window.statusMessages.empty());
        EXPECT_EQ(window.statusMessages.back(), step.status);
    }

    // The stored options apply: with match case the capital line is skipped.
    window.Store().SetInteger(IntegerSlot::FindMatchCase, 1);
    panel.OnFindCommand(ID_EDIT_FIND_NEXT);
    ExpectSelection(panel, 0, 0, 0, 5);
    EXPECT_EQ(window.statusMessages.back(), kPassedEnd);

    // Nothing found: the selection stays, and F3 shows no message box.
    window.Store().SetString(StringSlot::FindHistory, "delta");
    panel.OnFindCommand(ID_EDIT_FIND_NEXT);
    ExpectSelection(panel, 0, 0, 0, 5);
    EXPECT_EQ(window.statusMessages.back(), kNotFound);
    EXPECT_TRUE(window.messages.empty());

    // The flash before the second pass leaves nothing inverted behind.
    PanelTestWindow::Pump();
    HDC dc = GetDC(panel.Handle());
    EXPECT_EQ(GetPixel(dc, panel.ClientWidth() / 2, panel.ClientHeight() - 4), GetSysColor(COLOR_WINDOW));
    ReleaseDC(panel.Handle(), dc);
}

TEST(FilePanelFind, FindNextAndPreviousNeedResultsAndASearchText)
{
    PanelTestWindow window;
    CFilePanel& panel = *window.Panel(0);
    window.Store().SetString(StringSlot::FindHistory, "alpha");
    EXPECT_FALSE(panel.IsFindCommandEnabled(ID_EDIT_FIND_NEXT));  // no results yet
    window.SetTexts(kText, kText);
    EXPECT_TRUE(panel.IsFindCommandEnabled(ID_EDIT_FIND_NEXT));
    EXPECT_TRUE(panel.IsFindCommandEnabled(ID_EDIT_FIND_PREVIOUS));
    window.Store().SetString(StringSlot::FindHistory, "");
    EXPECT_FALSE(panel.IsFindCommandEnabled(ID_EDIT_FIND_NEXT));
    EXPECT_FALSE(panel.IsFindCommandEnabled(ID_EDIT_FIND_PREVIOUS));
    EXPECT_TRUE(panel.IsFindCommandEnabled(ID_EDIT_FIND));
}

TEST(FilePanelFind, TheDialogSearchesForwardAndClosesOnlyWhenFound)
{
    PanelTestWindow window;
    window.SetTexts(kText, kText);
    CFilePanel& panel = *window.Panel(0);

    CFindTextDialog found(window.Frame(), &panel, &window.Store());
    ASSERT_TRUE(found.CreateModeless());
    SetWindowTextA(found.Item(IDC_FIND_TEXT), "gamma");
    SendMessageA(found.Handle(), WM_COMMAND, IDOK, 0);
    ExpectSelection(panel, 1, 0, 1, 5);
    EXPECT_EQ(window.statusMessages.back(), kFound);
    EXPECT_FALSE(IsWindow(found.Handle())) << "found: the dialog closes";
    EXPECT_EQ(window.Store().GetString(StringSlot::FindHistory), "gamma");

    // F3 repeats the dialog's search from after the match: round the end.
    panel.OnFindCommand(ID_EDIT_FIND_NEXT);
    ExpectSelection(panel, 1, 0, 1, 5);
    EXPECT_EQ(window.statusMessages.back(), kPassedEnd);

    CFindTextDialog missing(window.Frame(), &panel, &window.Store());
    ASSERT_TRUE(missing.CreateModeless());
    SetWindowTextA(missing.Item(IDC_FIND_TEXT), "100% zz%s");
    SendMessageA(missing.Handle(), WM_COMMAND, IDOK, 0);
    ExpectSelection(panel, 1, 0, 1, 5);
    EXPECT_EQ(window.statusMessages.back(), kNotFound);
    ASSERT_EQ(window.messages.size(), 1u);
    EXPECT_EQ(window.messages[0], "Cannot find the string '100% zz%s'.");
    EXPECT_EQ(window.messageHelpContexts, std::vector<UINT>{3008});
    EXPECT_TRUE(IsWindow(missing.Handle())) << "not found: the dialog stays open";
    DestroyWindow(missing.Handle());
}
