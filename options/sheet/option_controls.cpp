/*
 * Holds the tables that tie each options-page control to the setting slot it edits, and the small
 * conversions between control states and stored values. Each table is built once, on its first
 * call, as a function-local static and returned by reference, so every caller walks the same
 * vectors. The pages and the read and write of the sheet values walk these tables and filter them
 * by page. The check-state pair applies a box's negation the same way in both directions, the
 * whitespace pair maps between radio index and stored value through one array, and the filter rule
 * names the box to clear.
 */
#include "options/sheet/option_controls.h"

#include "resources/resource_ids.h"

// Every Boolean check box, grouped by page, with one entry per control id, since the sheet values
// are keyed by control id. Only the recursion box is negated, so it shows checked while its slot
// holds 0.
const std::vector<CheckBoxOption>& CheckBoxOptions()
{
    using P = OptionsPage;
    using L = IntegerSlot;
    static const std::vector<CheckBoxOption> options = {
        {P::Lines, IDC_HIDE_CRLF, L::HideCRLF, false},
        {P::Lines, IDC_SHOW_LINE_NUMBERS, L::ShowLineNumbers, false},
        {P::Lines, IDC_EXPAND_TABS, L::ExpandTabs, false},
        {P::Lines, IDC_IGNORE_CASE, L::IgnoreCase, false},
        {P::Linking, IDC_LINK_VERTICALLY, L::LinkVertically, false},
        {P::Linking, IDC_LINK_HORIZONTALLY, L::LinkHorizontally, false},
        {P::Linking, IDC_DELAYED_LINK, L::DelayedLink, false},
        {P::Linking, IDC_EXTEND_LINKING_LINES, L::ExtendLinkingLines, false},
        {P::Linking, IDC_SHOW_LINKING_CENTRE, L::ShowLinkingCentre, false},
        {P::Linking, IDC_SHOW_OVERVIEW_STRIPS, L::ShowOverviewStrips, false},
        {P::Merging, IDC_ENABLE_MERGING, L::EnableMerging, false},
        {P::Merging, IDC_SELECT_RIGHT_CHANGES, L::SelectRightChangesDefault, false},
        {P::Merging, IDC_MERGE_EDITOR_WORD_WRAP, L::MergeEditorWordWrap, false},
        {P::FolderComparison, IDC_MINIMIZE_FOLDER_WINDOW, L::MinFldrCompAfterComparingFiles, false},
        {P::FolderComparison, IDC_THOROUGH_COMPARISON, L::PerformThoroughComparison, false},
        {P::FolderComparison, IDC_RECURSIVE_COMPARISON, L::RecursiveFolderComparisonNegated, true},
        {P::FolderComparison, IDC_SHOW_UNCHANGED_FILES, L::ShowUnchangedFiles, false},
        {P::FolderComparison, IDC_SHOW_INSERTED_REMOVED, L::ShowInsertedRemoved, false},
        {P::FolderComparison, IDC_USE_FILE_FILTER, L::UseFileFilter, false},
        {P::FolderComparison, IDC_USE_INCLUDE_FILTER, L::UseIncludeFileFilter, false},
        {P::FolderComparison, IDC_CLOSE_ON_NO_CHANGES, L::CloseOnNoChanges, false},
        {P::FolderComparison, IDC_CLOSE_ON_ERROR, L::CloseOnErrorOrNFF, false},
        {P::FolderComparison, IDC_LIMIT_OPENED_VIEWS, L::LimitOpenedViews, false},
        {P::Miscellaneous, IDC_MAXIMIZE_ON_START, L::MaximizeLumaroOnStart, false},
        {P::Miscellaneous, IDC_OPEN_INITIAL_COMPARISON, L::OpenInitialComparisonWindow, false},
        {P::Miscellaneous, IDC_OPEN_INITIAL_FOLDER_WINDOW, L::OpenInitialFolderComparisonWindow, false},
        {P::Miscellaneous, IDC_CONFIRM_CLOSE, L::ConfirmLumaroClose, false},
        {P::Miscellaneous, IDC_MAXIMIZE_FILE_WINDOWS, L::MaximizeFileComparisonWindows, false},
    };
    return options;
}

// Each style button pairs a font slot with a colour slot. The Merging entries give MergeOption 0
// for the FIRST buttons and 1 for the SECOND ones.
const std::vector<StyleButtonOption>& StyleButtonOptions()
{
    using P = OptionsPage;
    using S = StringSlot;
    using L = IntegerSlot;
    static const std::vector<StyleButtonOption> options = {
        {P::Styles, IDC_STYLE_UNCHANGED, S::UnchangedFont, L::UnchangedFgnd, IDS_CHOOSE_UNCHANGED_STYLE},
        {P::Styles, IDC_STYLE_CHANGED, S::ChangedFont, L::ChangedFgnd, IDS_CHOOSE_CHANGED_STYLE},
        {P::Styles, IDC_STYLE_INSERTED, S::InsertedFont, L::InsertedFgnd, IDS_CHOOSE_INSERTED_STYLE},
        {P::Styles, IDC_STYLE_REMOVED, S::RemovedFont, L::RemovedFgnd, IDS_CHOOSE_REMOVED_STYLE},
        {P::Merging, IDC_MERGE_FIRST_UNCHANGED, MergeOption(S::UnchangedMergeFont, 0),
         MergeOption(L::UnchangedMergeFgnd, 0), IDS_CHOOSE_FIRST_UNCHANGED_STYLE},
        {P::Merging, IDC_MERGE_SECOND_UNCHANGED, MergeOption(S::UnchangedMergeFont, 1),
         MergeOption(L::UnchangedMergeFgnd, 1), IDS_CHOOSE_SECOND_UNCHANGED_STYLE},
        {P::Merging, IDC_MERGE_FIRST_CHANGED, MergeOption(S::ChangedMergeFont, 0), MergeOption(L::ChangedMergeFgnd, 0),
         IDS_CHOOSE_FIRST_CHANGED_STYLE},
        {P::Merging, IDC_MERGE_SECOND_CHANGED, MergeOption(S::ChangedMergeFont, 1), MergeOption(L::ChangedMergeFgnd, 1),
         IDS_CHOOSE_SECOND_CHANGED_STYLE},
        {P::Merging, IDC_MERGE_FIRST_REMOVED, MergeOption(S::InsertedRemovedMergeFont, 0),
         MergeOption(L::InsertedRemovedMergeFgnd, 0), IDS_CHOOSE_FIRST_REMOVED_STYLE},
        {P::Merging, IDC_MERGE_SECOND_INSERTED, MergeOption(S::InsertedRemovedMergeFont, 1),
         MergeOption(L::InsertedRemovedMergeFgnd, 1), IDS_CHOOSE_SECOND_INSERTED_STYLE},
    };
    return options;
}

// Only two colour-only buttons, both on the Styles page.
const std::vector<ColourButtonOption>& ColourButtonOptions()
{
    static const std::vector<ColourButtonOption> options = {
        {OptionsPage::Styles, IDC_COLOUR_OVERVIEW, IntegerSlot::OverviewFgnd, IDS_CHOOSE_STRIP_COLOUR},
        {OptionsPage::Styles, IDC_COLOUR_LINKING, IntegerSlot::LinkingLinesFgnd, IDS_CHOOSE_LINKING_COLOUR},
    };
    return options;
}

int CheckStateOfOption(const CheckBoxOption& option, int slotValue)
{
    // Any nonzero slot value counts as on, so a stored 5 shows checked, or unchecked when negated.
    // The result is always 0 or 1.
    const bool on = slotValue != 0;
    return (option.negated ? !on : on) ? 1 : 0;
}

int OptionOfCheckState(const CheckBoxOption& option, int checked)
{
    // Only a state of exactly 1 counts as checked, so any other state, such as 2, reads as off,
    // and as 1 for the negated box.
    const bool on = checked == 1;
    return (option.negated ? !on : on) ? 1 : 0;
}

namespace {

// The whitespace values in the order of their radio buttons.
constexpr int kWhitespaceOfRadio[] = {0, 2, 1};

}  // namespace

int WhitespaceRadioIndex(int ignoreWhitespace)
{
    // A linear search of the three-entry array: value 2 gives index 1 and value 1 gives index 2. A
    // value outside 0, 1 and 2 gives -1, so no button is checked.
    for (int index = 0; index < 3; ++index) {
        if (kWhitespaceOfRadio[index] == ignoreWhitespace)
            return index;
    }
    return -1;
}

int IgnoreWhitespaceOfRadio(int checkedIndex, int previous)
{
    // Any index outside 0..2, including -1 when no button is checked, keeps previous. For example,
    // index 1 yields 2.
    return checkedIndex >= 0 && checkedIndex < 3 ? kWhitespaceOfRadio[checkedIndex] : previous;
}

int FilterBoxToUncheck(int clickedControlId, bool clickedNowChecked)
{
    // Unchecking a box never forces a change. Checking one filter box names the other, and any
    // other control gives 0.
    if (!clickedNowChecked)
        return 0;
    if (clickedControlId == IDC_USE_FILE_FILTER)
        return IDC_USE_INCLUDE_FILTER;
    if (clickedControlId == IDC_USE_INCLUDE_FILTER)
        return IDC_USE_FILE_FILTER;
    return 0;
}
