// What the folder window decides without a window: the message at the end of
// a comparison and what Compare Selected does with each selected row.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "folder_compare/compare_selected_plan.h"
#include "folder_compare/folder_comparison_options.h"
#include "folder_compare/folder_end_message.h"
#include "folder_compare/folder_list_text.h"
#include "folder_compare/folder_results_model.h"
#include "options/settings_store.h"
#include "options/slot_table.h"
#include "resources/resource_ids.h"
#include "tests/folder_compare/folder_results_test_rows.h"

namespace {

using F = FolderFailure;

TEST(FolderEndMessage, OneMessageForEverythingThatWentWrong)
{
    EXPECT_EQ(ChooseFolderEndMessage({}, "C:\\a", "C:\\b").helpId, 0u);

    // Both roots missing collapse into one message instead of two not-found entries.
    const FolderEndMessage both = ChooseFolderEndMessage(
        {{F::FolderNotFound, "C:\\a", "", ""}, {F::FolderNotFound, "C:\\b", "", ""}}, "C:\\a", "C:\\b");
    EXPECT_EQ(both.helpId, unsigned{IDS_FOLDERS_NOT_FOUND});
    EXPECT_EQ(both.text, "Neither of the two folders could be found.");

    const FolderEndMessage one = ChooseFolderEndMessage({{F::FolderNotFound, "C:\\b", "", ""}}, "C:\\a", "C:\\b");
    EXPECT_EQ(one.helpId, unsigned{IDS_FOLDER_NOT_FOUND});
    EXPECT_EQ(one.text, "The folder C:\\b could not be found.");

    // The placeholders of an empty window are not folders anyone asked for.
    EXPECT_EQ(
        ChooseFolderEndMessage({{F::FolderNotFound, kFirstFolderPlaceholder, "", ""}}, kFirstFolderPlaceholder, "C:\\b")
            .helpId,
        0u);

    // Here the mixed failures take the list-error help id; each failure is written with its detail
    // followed by a period, and a blank line separates the failures.
    const FolderEndMessage mixed = ChooseFolderEndMessage(
        {{F::FolderUnlistable, "C:\\a\\locked", "", "Access denied"}, {F::FileUnreadable, "C:\\b\\x", "", "Busy"}},
        "C:\\a", "C:\\b");
    EXPECT_EQ(mixed.helpId, unsigned{IDS_FOLDER_LIST_ERROR});
    EXPECT_EQ(mixed.text,
              "An error occurred while processing C:\\a\\locked.\nAccess denied.\n\n"
              "The file C:\\b\\x could not be read.\nBusy.");

    // With a limit of 3, thirty failures list three and end with "...and 27 more.", which is 15
    // characters long, so rfind lands at size - 15 only if that text is the very end.
    const std::vector<FolderFailure> lots(30, {F::FileUnreadable, "C:\\a\\x", "", "Busy"});
    const std::string text = ChooseFolderEndMessage(lots, "C:\\a", "C:\\b", 3).text;
    EXPECT_EQ(text.rfind("...and 27 more."), text.size() - 15);
}

// Pairs of file paths with no trailing backslash, so none of them is a folder row.
std::vector<SelectedPair> FileRows(int count)
{
    std::vector<SelectedPair> rows;
    for (int i = 0; i < count; ++i)
        rows.push_back({"C:\\a\\" + std::to_string(i), "C:\\b\\" + std::to_string(i)});
    return rows;
}

TEST(CompareSelectedPlan, OpensUpToTheLimitAndStopsAtTheNextFileRowAfterIt)
{
    // Sixty rows at limit 48: steps 0 to 47 open rows 0 to 47, step 48 marks row 48 as left
    // unopened, step 49 scrolls to row 49, the next file row, and the plan stops there with 50
    // steps.
    const CompareSelectedPlan plan = PlanCompareSelected(FileRows(60), {}, 48);
    EXPECT_EQ(plan.opened, 48u);
    EXPECT_TRUE(plan.limitReached);
    EXPECT_TRUE(plan.bringsMainForward);
    ASSERT_EQ(plan.steps.size(), 50u);
    EXPECT_EQ(plan.steps[47].action, CompareStep::Open);
    EXPECT_EQ(plan.steps[48].action, CompareStep::LeaveLimited);
    EXPECT_EQ(plan.steps[49].action, CompareStep::ScrollTo);
    EXPECT_EQ(plan.steps[49].row, 49u);

    const CompareSelectedPlan unlimited = PlanCompareSelected(FileRows(60), {}, kNoOpenLimit);
    EXPECT_EQ(unlimited.opened, 60u);
    EXPECT_FALSE(unlimited.limitReached);

    // A limit of none open lets nothing open; the second file row ends the walk.
    const CompareSelectedPlan none = PlanCompareSelected(FileRows(3), {}, 0);
    EXPECT_EQ(none.opened, 0u);
    // Row 0 is left unopened, row 1 gets the ScrollTo, and row 2 is never reached.
    ASSERT_EQ(none.steps.size(), 2u);
    EXPECT_EQ(none.steps[1].action, CompareStep::ScrollTo);
}

TEST(CompareSelectedPlan, RefreshesAnOpenComparisonOfTheSameFilesInEitherOrder)
{
    // Row 1 matches open comparison 1 despite its different case; row 2 and the repeated row 4
    // match comparison 0 with their sides swapped; row 3 matches nothing and is opened.
    const std::vector<SelectedPair> rows = {
        {"C:\\a\\sub\\", "C:\\b\\sub\\"},  // a folder row
        {"C:\\A\\X.TXT", "C:\\b\\x.txt"}, {"C:\\a\\y.txt", "C:\\b\\y.txt"},
        {"C:\\a\\new.txt", ""},            // one side only: still compared
        {"C:\\a\\y.txt", "C:\\b\\y.txt"},  // the same pair again
    };
    const std::vector<OpenComparison> open = {{"C:\\b\\y.txt", "C:\\a\\y.txt"}, {"c:\\a\\x.txt", "c:\\b\\x.txt"}};
    const CompareSelectedPlan plan = PlanCompareSelected(rows, open, kNoOpenLimit);
    ASSERT_EQ(plan.steps.size(), 5u);
    EXPECT_EQ(plan.steps[0].action, CompareStep::SkipFolder);
    EXPECT_EQ(plan.steps[1].action, CompareStep::Refresh);
    EXPECT_EQ(plan.steps[1].comparison, 1u);
    EXPECT_EQ(plan.steps[2].action, CompareStep::Refresh);
    EXPECT_EQ(plan.steps[2].comparison, 0u);
    EXPECT_EQ(plan.steps[3].action, CompareStep::Open);
    EXPECT_EQ(plan.steps[4].action, CompareStep::Refresh);
    // opened counts every file row handled, refreshes included: three refreshes and one open make
    // 4.
    EXPECT_EQ(plan.opened, 4u);

    const CompareSelectedPlan folders = PlanCompareSelected({rows[0]}, {}, kNoOpenLimit);
    // A selection of folders alone opens nothing and does not bring the main window forward.
    EXPECT_FALSE(folders.bringsMainForward);
    EXPECT_EQ(folders.opened, 0u);
}

TEST(FolderListText, TheShownRowsAsLumaroDiffPrintsThem)
{
    FolderResultsTestRows rows;
    FolderResultsModel model;
    FolderRowRules rules;
    model.AddRow(rows.Folder("sub\\"), rules);
    FolderListFileNode* changed =
        model.AddRow(rows.Differing("sub\\a.txt", FolderItemState::Changed, FolderItemState::Changed, 2), rules);
    model.AddRow(rows.SecondOnly("new.txt"), rules);
    model.SetSelected(changed, true);
    // Each shown row prints its depth, first state, second state and name, separated by tabs, with
    // "selected" added for a selected row and "-" for the side that a one-sided row lacks.
    EXPECT_EQ(FolderListText(model),
              "1\tfolder\tfolder\tsub\\\n"
              "2\tchanged\tchanged\tsub\\a.txt\tselected\n"
              "1\t-\tinserted\tnew.txt\n");
    // Rows inside a closed folder are not shown.
    model.Collapse(model.GetRowAtIndex(0));
    // Collapsing row 0 drops its depth-2 child but keeps the next depth-1 row.
    EXPECT_EQ(FolderListText(model), "1\tfolder\tfolder\tsub\\\n1\t-\tinserted\tnew.txt\n");
}

// Options changed in the sheet compare the folders again only when the rows
// would come out otherwise.
TEST(FolderComparisonOptions, OnlyOptionsOfTheComparisonMakeRowsStale)
{
    // Each change is applied after the options are read once, and stale says whether reading them
    // again must give a different result; comparedQuickly switches to quick comparison before that
    // first read.
    struct Change {
        const char* what;
        void (*apply)(CSettingsStore&);
        bool stale;
        bool comparedQuickly = false;
    };
    // Include filter text counts only while the filter is on, ignoring case counts only in a
    // thorough comparison, and display settings such as hiding unchanged files or the strip colour
    // never make the rows stale.
    const Change changes[] = {
        {"recursion off", [](CSettingsStore& s) { s.SetInteger(IntegerSlot::RecursiveFolderComparisonNegated, 1); },
         true},
        {"ignore filter on", [](CSettingsStore& s) { s.SetInteger(IntegerSlot::UseFileFilter, 1); }, true},
        {"include filter text, filter off",
         [](CSettingsStore& s) { s.SetString(StringSlot::IncludeFileFilter, "*.c"); }, false},
        {"quick comparison", [](CSettingsStore& s) { s.SetInteger(IntegerSlot::PerformThoroughComparison, 0); }, true},
        {"case while thorough", [](CSettingsStore& s) { s.SetInteger(IntegerSlot::IgnoreCase, 1); }, true},
        {"case while quick", [](CSettingsStore& s) { s.SetInteger(IntegerSlot::IgnoreCase, 1); }, false, true},
        {"unchanged files hidden", [](CSettingsStore& s) { s.SetInteger(IntegerSlot::ShowUnchangedFiles, 0); }, false},
        {"strip colour", [](CSettingsStore& s) { s.SetInteger(IntegerSlot::OverviewFgnd, 0x123456); }, false},
    };
    for (const Change& change : changes) {
        // A fresh store for each change keeps earlier changes out of the baseline.
        CSettingsStore settings;
        if (change.comparedQuickly)
            settings.SetInteger(IntegerSlot::PerformThoroughComparison, 0);
        const FolderComparisonOptions compared = ReadFolderComparisonOptions(settings);
        change.apply(settings);
        EXPECT_EQ(change.stale, ReadFolderComparisonOptions(settings) != compared) << change.what;
    }
}

}  // namespace
