// The Find and Replace dialogs: filling their fields from the settings, the
// exchange on each button, what each button asks of the searched window, and
// the runs that load and store the options.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "find/find_text_sink.h"
#include "find/replace_text_dialog.h"
#include "options/settings_store.h"
#include "resources/resource_ids.h"
#include "shell/common/history_fields.h"

namespace {

// Records each call as a line of text, with the dialog's fields at that moment; Find and Replace
// return found, while ReplaceAll always returns true.
class RecordingSink : public CFindTextSink {
public:
    bool Find(CFindTextDialog& dialog) override
    {
        calls.push_back("Find " + Describe(dialog));
        return found;
    }
    bool Replace(CFindTextDialog& dialog) override
    {
        calls.push_back("Replace " + Describe(dialog));
        return found;
    }
    bool ReplaceAll(CFindTextDialog& dialog) override
    {
        calls.push_back("ReplaceAll " + Describe(dialog));
        return true;
    }

    bool found = false;
    std::vector<std::string> calls;

private:
    // Gives the text plus " case" and " word" for the ticked options, and for a replace dialog
    // also " -> " with the replacement and its range, for example "Find beta -> epsilon file".
    static std::string Describe(CFindTextDialog& dialog)
    {
        std::string text =
            dialog.FindText() + (dialog.MatchCase() ? " case" : "") + (dialog.WholeWord() ? " word" : "");
        if (auto* replace = dynamic_cast<CReplaceTextDialog*>(&dialog))
            text += " -> " + replace->ReplaceText() +
                    (replace->Range() == CReplaceTextDialog::Selection ? " selection" : " file");
        return text;
    }
};

std::vector<std::string> ComboItems(HWND combo)
{
    std::vector<std::string> items;
    const auto count = static_cast<int>(SendMessageA(combo, CB_GETCOUNT, 0, 0));
    for (int i = 0; i < count; ++i) {
        // The buffer is zeroed, so an empty item reads back as an empty string.
        char text[256] = {};
        SendMessageA(combo, CB_GETLBTEXT, static_cast<WPARAM>(i), reinterpret_cast<LPARAM>(text));
        items.emplace_back(text);
    }
    return items;
}

// Sends the notification a button sends when clicked, with the control's handle; SendMessage
// ignores whether the button is enabled, so any refusal has to come from the dialog itself.
void Click(const CFindTextDialog& dialog, int id)
{
    SendMessageA(dialog.Handle(), WM_COMMAND, MAKEWPARAM(id, BN_CLICKED), reinterpret_cast<LPARAM>(dialog.Item(id)));
}

// CheckRadioButton sets the whole group at once, then the click tells the dialog about the change
// as the user's click would.
void ChooseRadio(const CFindTextDialog& dialog, int id)
{
    CheckRadioButton(dialog.Handle(), IDC_REPLACE_SELECTION, IDC_REPLACE_WHOLE_FILE, id);
    Click(dialog, id);
}

bool Checked(const CFindTextDialog& dialog, int id)
{
    return IsDlgButtonChecked(dialog.Handle(), id) == BST_CHECKED;
}

bool Enabled(const CFindTextDialog& dialog, int id)
{
    return IsWindowEnabled(dialog.Item(id)) != FALSE;
}

// Writes the entries at indices 0 onward; as the tests below show, the field opens with entry 0
// and the drop-down lists the entries from 1 on.
void SetHistory(CSettingsStore& settings, const HistoryList& list, const std::vector<const char*>& entries)
{
    for (size_t i = 0; i < entries.size(); ++i)
        settings.SetString(HistoryEntry(list, static_cast<int>(i)), entries[i]);
}

// Seven empty items pad the two real entries to the nine items the find field's list holds.
const std::vector<std::string> kEmptyItems(7, "");

}  // namespace

TEST(FindDialog, OpensWithTheLastTextItsHistoryAndTheOptions)
{
    CSettingsStore settings;
    SetHistory(settings, kFindHistory, {"beta", "beta", "alpha"});
    RecordingSink sink;
    CFindTextDialog dialog(nullptr, &sink, &settings);
    // Options set before creation appear in the check boxes once the dialog opens.
    dialog.SetMatchCase(true);
    ASSERT_TRUE(dialog.CreateModeless());
    char caption[32] = {};
    GetWindowTextA(dialog.Handle(), caption, sizeof caption);
    EXPECT_STREQ(caption, "Find");
    EXPECT_EQ(dialog.FindText(), "beta");
    std::vector<std::string> expected{"beta", "alpha"};
    expected.insert(expected.end(), kEmptyItems.begin(), kEmptyItems.end());
    EXPECT_EQ(ComboItems(dialog.Item(IDC_FIND_TEXT)), expected) << "nine items, empty entries included";
    EXPECT_TRUE(Checked(dialog, IDC_FIND_MATCH_CASE));
    EXPECT_FALSE(Checked(dialog, IDC_FIND_WHOLE_WORD));
    // A modeless dialog stays open until it is destroyed, so each test that leaves it open
    // destroys it itself.
    DestroyWindow(dialog.Handle());
}

TEST(FindDialog, FindNextRecordsTheTextAndClosesOnlyWhenTheWindowFoundIt)
{
    CSettingsStore settings;
    SetHistory(settings, kFindHistory, {"beta", "beta", "alpha"});
    RecordingSink sink;
    CFindTextDialog dialog(nullptr, &sink, &settings);
    ASSERT_TRUE(dialog.CreateModeless());
    SetWindowTextA(dialog.Item(IDC_FIND_TEXT), "ALPHA");
    CheckDlgButton(dialog.Handle(), IDC_FIND_WHOLE_WORD, BST_CHECKED);
    Click(dialog, IDOK);
    EXPECT_EQ(sink.calls, std::vector<std::string>{"Find ALPHA word"});
    EXPECT_TRUE(IsWindow(dialog.Handle())) << "not found: stays open";
    // Used again in another case: moves to the front with its new spelling.
    EXPECT_EQ(settings.GetString(HistoryEntry(kFindHistory, 0)), "ALPHA");
    EXPECT_EQ(settings.GetString(HistoryEntry(kFindHistory, 1)), "ALPHA");
    EXPECT_EQ(settings.GetString(HistoryEntry(kFindHistory, 2)), "beta");
    // The drop-down is refilled from the new history on the spot.
    EXPECT_EQ(ComboItems(dialog.Item(IDC_FIND_TEXT)).at(1), "beta");

    sink.found = true;
    Click(dialog, IDOK);
    EXPECT_FALSE(IsWindow(dialog.Handle())) << "found: closes";
}

// The history keeps field placeholders out, but a search for that very text
// must still search for it, and F3 must repeat it.
TEST(FindDialog, APlaceholderTextIsStillTheTextSearchedFor)
{
    CSettingsStore settings;
    SetHistory(settings, kFindHistory, {"beta", "beta"});
    RecordingSink sink;
    CFindTextDialog dialog(nullptr, &sink, &settings);
    ASSERT_TRUE(dialog.CreateModeless());
    SetWindowTextA(dialog.Item(IDC_FIND_TEXT), "First folder");
    Click(dialog, IDOK);
    EXPECT_EQ(sink.calls, std::vector<std::string>{"Find First folder"});
    // Although the list leaves the placeholder out, the last-text slot keeps it, so a repeated
    // search has the same text.
    EXPECT_EQ(settings.GetString(StringSlot::FindHistory), "First folder");
    DestroyWindow(dialog.Handle());
}

TEST(ReplaceDialog, ButtonsExchangeBothTextsAndAskTheirOperation)
{
    CSettingsStore settings;
    SetHistory(settings, kFindHistory, {"beta", "beta"});
    SetHistory(settings, kReplaceHistory, {"gamma", "gamma", "delta"});
    RecordingSink sink;
    CReplaceTextDialog dialog(nullptr, &sink, &settings);
    ASSERT_TRUE(dialog.CreateModeless());
    // The replace field is filled from its own history in the same way: entry 0 in the field,
    // entry 2 as the list's second item.
    EXPECT_EQ(dialog.ReplaceText(), "gamma");
    EXPECT_EQ(ComboItems(dialog.Item(IDC_REPLACE_TEXT)).at(1), "delta");
    EXPECT_TRUE(Checked(dialog, IDC_REPLACE_WHOLE_FILE)) << "the whole file by default";
    EXPECT_TRUE(Enabled(dialog, IDC_REPLACE_SELECTION));

    // "Selection" disables Find Next; "Whole file" gives it back.
    ChooseRadio(dialog, IDC_REPLACE_SELECTION);
    EXPECT_FALSE(Enabled(dialog, IDOK));
    // Enter sends IDOK even though Find Next is disabled; the dialog has to ignore it, so no call
    // is recorded.
    Click(dialog, IDOK);
    EXPECT_TRUE(sink.calls.empty()) << "Enter reaches a disabled Find Next";
    // Replace All still runs with the selection as its range and the unchanged replacement gamma.
    Click(dialog, IDC_REPLACE_ALL);
    ChooseRadio(dialog, IDC_REPLACE_WHOLE_FILE);
    EXPECT_TRUE(Enabled(dialog, IDOK));

    SetWindowTextA(dialog.Item(IDC_REPLACE_TEXT), "epsilon");
    Click(dialog, IDOK);
    Click(dialog, IDC_REPLACE);
    // After one replacement the selection choice is disabled, while the whole-file range stays
    // chosen.
    EXPECT_FALSE(Enabled(dialog, IDC_REPLACE_SELECTION)) << "after a replacement the selection is no range";
    EXPECT_EQ(sink.calls, (std::vector<std::string>{"ReplaceAll beta -> gamma selection", "Find beta -> epsilon file",
                                                    "Replace beta -> epsilon file"}));
    EXPECT_TRUE(IsWindow(dialog.Handle())) << "the replace dialog stays open";
    // epsilon takes the front of the replace history and the earlier gamma moves down to entry 2.
    EXPECT_EQ(settings.GetString(HistoryEntry(kReplaceHistory, 0)), "epsilon");
    EXPECT_EQ(settings.GetString(HistoryEntry(kReplaceHistory, 2)), "gamma");
    DestroyWindow(dialog.Handle());
}

namespace {

// The timer callback receives no context, so the steps to run inside the modal dialog are passed
// through this global.
std::function<void()> g_whileOpen;

void CALLBACK RunWhileOpen(HWND, UINT, UINT_PTR timer, DWORD)
{
    // The timer is killed first, so the steps run once even though the modal loop keeps
    // dispatching.
    KillTimer(nullptr, timer);
    g_whileOpen();
}

// Finds a top-level window by caption and accepts it only if this thread created it, so a window
// of the same name in another program is never used.
HWND OpenDialogNamed(const char* caption)
{
    HWND dialog = FindWindowA(nullptr, caption);
    return dialog && GetWindowThreadProcessId(dialog, nullptr) == GetCurrentThreadId() ? dialog : nullptr;
}

}  // namespace

TEST(ReplaceDialog, RunLoadsTheOptionsAndStoresThemBack)
{
    CSettingsStore settings;
    settings.SetInteger(IntegerSlot::FindMatchCase, 1);
    settings.SetInteger(IntegerSlot::FindWholeWordOnly, 0);
    // The stored options are match case on, whole word off and range 0, which the dialog shows as
    // the selection range.
    settings.SetInteger(IntegerSlot::FindRange, 0);
    RecordingSink sink;
    bool matchCaseShown = false, selectionChosen = false, selectionDisabled = false;
    g_whileOpen = [&] {
        HWND dialog = OpenDialogNamed("Replace");
        ASSERT_NE(dialog, nullptr);
        matchCaseShown = IsDlgButtonChecked(dialog, IDC_FIND_MATCH_CASE) == BST_CHECKED;
        selectionChosen = IsDlgButtonChecked(dialog, IDC_REPLACE_SELECTION) == BST_CHECKED;
        selectionDisabled = !IsWindowEnabled(GetDlgItem(dialog, IDC_REPLACE_SELECTION));
        CheckDlgButton(dialog, IDC_FIND_MATCH_CASE, BST_UNCHECKED);
        CheckDlgButton(dialog, IDC_FIND_WHOLE_WORD, BST_CHECKED);
        // These commands carry no control handle, unlike the ones from Click; the dialog handles
        // them all the same.
        SendMessageA(dialog, WM_COMMAND, MAKEWPARAM(IDC_REPLACE_ALL, BN_CLICKED), 0);
        SendMessageA(dialog, WM_COMMAND, MAKEWPARAM(IDCANCEL, BN_CLICKED), 0);
    };
    // A thread timer with no window fires once the dialog's modal loop dispatches WM_TIMER, by
    // which time the dialog exists.
    SetTimer(nullptr, 0, 10, RunWhileOpen);
    // The run blocks until the Cancel sent from inside it closes the dialog; true says the
    // selection is empty.
    EXPECT_EQ(RunReplaceDialog(nullptr, sink, true, &settings), IDCANCEL);
    EXPECT_TRUE(matchCaseShown);
    EXPECT_TRUE(selectionChosen);
    EXPECT_TRUE(selectionDisabled) << "an empty selection disables the choice";
    EXPECT_EQ(sink.calls.size(), 1u);
    // The options changed inside the dialog are written back on Cancel: match case off and whole
    // word on.
    EXPECT_EQ(settings.GetInteger(IntegerSlot::FindMatchCase), 0);
    EXPECT_EQ(settings.GetInteger(IntegerSlot::FindWholeWordOnly), 1);
    EXPECT_EQ(settings.GetInteger(IntegerSlot::FindRange), 0) << "the stored range keeps its value";
}
