/*
 * Defines the IOptions automation object as a COptionDispatchObject driven entirely by one table.
 * Each OptionProperty entry maps a property name and dispatch id to a slot in the settings store.
 * The builder used for an entry chooses how its value is typed and checked: text, colour, boolean,
 * negated boolean, a short integer with a lower and upper bound, history sizes or a margin. Quiet
 * wraps entries whose changes are not passed to open views. NewAutomateOptions makes a fresh
 * object on each call, and every object is built over the same table.
 */
#include "automation/automate_options.h"

#include <climits>
#include <vector>

#include "automation/automation_ids.h"
#include "automation/option_dispatch_object.h"

namespace {

using Index = OptionIndexKind;

// Every IOptions property in dispatch-identifier order. The filters and the
// margins are quiet: they take effect at the next folder comparison or
// printout, not in the open views.
const std::vector<OptionProperty>& OptionsProperties()
{
    // A function-local static, built on the first call and reused afterwards. Most entries are
    // plain scalars. FindHistory and ReplaceHistory take a history-entry index, and the merge
    // fonts and merge colours take a side. FolderHistory and FileHistory take both a side and a
    // history entry. RecursiveFolderComparison is exposed in the opposite sense to the slot that
    // stores it. ShortOption bounds include IgnoreWhitespace 0 to 2, OpenViewLimit 1 to SHRT_MAX,
    // both print text scales 10 to 200 and FilePrintWordWrap 0 to 3.
    static const std::vector<OptionProperty> table{
        TextOption(L"UnchangedFont", 1, StringSlot::UnchangedFont),
        TextOption(L"ChangedFont", 2, StringSlot::ChangedFont),
        TextOption(L"InsertedFont", 3, StringSlot::InsertedFont),
        TextOption(L"RemovedFont", 4, StringSlot::RemovedFont),
        TextOption(L"EditFieldFont", 5, StringSlot::EditFieldFont),
        TextOption(L"FileListFont", 6, StringSlot::FileListFont),
        Quiet(TextOption(L"FileFilter", 7, StringSlot::FileFilter)),
        ColourOption(L"UnchangedFgnd", 8, IntegerSlot::UnchangedFgnd),
        ColourOption(L"ChangedFgnd", 9, IntegerSlot::ChangedFgnd),
        ColourOption(L"InsertedFgnd", 10, IntegerSlot::InsertedFgnd),
        ColourOption(L"RemovedFgnd", 11, IntegerSlot::RemovedFgnd),
        ColourOption(L"LinkingLinesFgnd", 12, IntegerSlot::LinkingLinesFgnd),
        ColourOption(L"OverviewFgnd", 13, IntegerSlot::OverviewFgnd),
        BooleanOption(L"ExtendLinkingLines", 14, IntegerSlot::ExtendLinkingLines),
        BooleanOption(L"ExpandTabs", 15, IntegerSlot::ExpandTabs),
        BooleanOption(L"LinkVertically", 16, IntegerSlot::LinkVertically),
        BooleanOption(L"LinkHorizontally", 17, IntegerSlot::LinkHorizontally),
        BooleanOption(L"MaximizeLumaroOnStart", 18, IntegerSlot::MaximizeLumaroOnStart),
        BooleanOption(L"MinFldrCompAfterComparingFiles", 19, IntegerSlot::MinFldrCompAfterComparingFiles),
        BooleanOption(L"ShowLineNumbers", 20, IntegerSlot::ShowLineNumbers),
        BooleanOption(L"DelayedLink", 21, IntegerSlot::DelayedLink),
        ShortOption(L"IgnoreWhitespace", 22, IntegerSlot::IgnoreWhitespace, 0, 2),
        BooleanOption(L"CloseOnErrorOrNFF", 23, IntegerSlot::CloseOnErrorOrNFF),
        BooleanOption(L"CloseOnNoChanges", 24, IntegerSlot::CloseOnNoChanges),
        BooleanOption(L"LimitOpenedViews", 25, IntegerSlot::LimitOpenedViews),
        ShortOption(L"OpenViewLimit", 26, IntegerSlot::OpenViewLimit, 1, SHRT_MAX),
        BooleanOption(L"HideCRLF", 27, IntegerSlot::HideCRLF),
        BooleanOption(L"ShowLinkingCentre", 28, IntegerSlot::ShowLinkingCentre),
        BooleanOption(L"ShowOverviewStrips", 29, IntegerSlot::ShowOverviewStrips),
        BooleanOption(L"EnableMerging", 30, IntegerSlot::EnableMerging),
        BooleanOption(L"PerformThoroughComparison", 31, IntegerSlot::PerformThoroughComparison),
        NegatedBooleanOption(L"RecursiveFolderComparison", 32, IntegerSlot::RecursiveFolderComparisonNegated),
        BooleanOption(L"ShowInsertedRemoved", 33, IntegerSlot::ShowInsertedRemoved),
        BooleanOption(L"ShowUnchangedFiles", 34, IntegerSlot::ShowUnchangedFiles),
        Quiet(BooleanOption(L"UseFileFilter", 35, IntegerSlot::UseFileFilter)),
        BooleanOption(L"IgnoreCase", 36, IntegerSlot::IgnoreCase),
        BooleanOption(L"OpenInitialComparisonWindow", 37, IntegerSlot::OpenInitialComparisonWindow),
        BooleanOption(L"ConfirmLumaroClose", 38, IntegerSlot::ConfirmLumaroClose),
        BooleanOption(L"FolderPrintShowLineNumbers", 39, IntegerSlot::FolderPrintShowLineNumbers),
        ShortOption(L"FolderPrintMarginUnits", 40, IntegerSlot::FolderPrintMarginUnits, 0, 1),
        BooleanOption(L"FilePrintShowLineNumbers", 41, IntegerSlot::FilePrintShowLineNumbers),
        ShortOption(L"FilePrintMarginUnits", 42, IntegerSlot::FilePrintMarginUnits, 0, 1),
        ShortOption(L"FolderPrintTextScale", 43, IntegerSlot::FolderPrintTextScale, 10, 200),
        ShortOption(L"FilePrintTextScale", 44, IntegerSlot::FilePrintTextScale, 10, 200),
        BooleanOption(L"ShowFileTimestamps", 45, IntegerSlot::ShowFileTimestamps),
        BooleanOption(L"FindMatchCase", 46, IntegerSlot::FindMatchCase),
        BooleanOption(L"FindWholeWordOnly", 47, IntegerSlot::FindWholeWordOnly),
        ShortOption(L"FindRange", 48, IntegerSlot::FindRange, 0, 1),
        BooleanOption(L"MergeEditorWordWrap", 49, IntegerSlot::MergeEditorWordWrap),
        ShortOption(L"FilePrintWordWrap", 50, IntegerSlot::FilePrintWordWrap, 0, 3),
        // Wider tab stops only cost memory, and the settings would not load
        // them again at the next start.
        ShortOption(L"ExpandTabsTo", 51, IntegerSlot::ExpandTabsTo, 0, kMaxExpandTabsTo),
        HistorySizeOption(L"HistorySizes", 52),
        MarginOption(L"FilePrintTopMargin", 53, RealSlot::FilePrintTopMargin),
        MarginOption(L"FilePrintBottomMargin", 54, RealSlot::FilePrintBottomMargin),
        MarginOption(L"FilePrintLeftMargin", 55, RealSlot::FilePrintLeftMargin),
        MarginOption(L"FilePrintRightMargin", 56, RealSlot::FilePrintRightMargin),
        MarginOption(L"FolderPrintTopMargin", 57, RealSlot::FolderPrintTopMargin),
        MarginOption(L"FolderPrintBottomMargin", 58, RealSlot::FolderPrintBottomMargin),
        MarginOption(L"FolderPrintLeftMargin", 59, RealSlot::FolderPrintLeftMargin),
        MarginOption(L"FolderPrintRightMargin", 60, RealSlot::FolderPrintRightMargin),
        TextOption(L"FindHistory", 61, StringSlot::FindHistory, Index::HistoryEntry),
        TextOption(L"ReplaceHistory", 62, StringSlot::ReplaceHistory, Index::HistoryEntry),
        TextOption(L"UnchangedMergeFont", 63, StringSlot::UnchangedMergeFont, Index::Side),
        TextOption(L"ChangedMergeFont", 64, StringSlot::ChangedMergeFont, Index::Side),
        TextOption(L"InsertedRemovedMergeFont", 65, StringSlot::InsertedRemovedMergeFont, Index::Side),
        TextOption(L"FolderHistory", 66, StringSlot::FolderHistory, Index::SideAndHistoryEntry),
        TextOption(L"FileHistory", 67, StringSlot::FileHistory, Index::SideAndHistoryEntry),
        ColourOption(L"UnchangedMergeFgnd", 68, IntegerSlot::UnchangedMergeFgnd, Index::Side),
        ColourOption(L"ChangedMergeFgnd", 69, IntegerSlot::ChangedMergeFgnd, Index::Side),
        ColourOption(L"InsertedRemovedMergeFgnd", 70, IntegerSlot::InsertedRemovedMergeFgnd, Index::Side),
    };
    // Every call returns this same table.
    return table;
}

// Adds no behaviour of its own; it only pairs the IOptions interface id with the table above and
// leaves the rest to COptionDispatchObject.
class CAutomateOptions : public COptionDispatchObject {
public:
    CAutomateOptions() : COptionDispatchObject(kInterface_IOptions, OptionsProperties()) {}
};

}  // namespace

DispatchObject* NewAutomateOptions()
{
    // A separate object on each call; the caller receives its one reference.
    return new CAutomateOptions();
}
