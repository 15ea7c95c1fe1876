/*
 * Checks the settings slot table against the named slot constants. The table must hold string,
 * integer and real slots in that order, each kind numbered from zero without gaps and with
 * distinct registry value names. Each enum constant must index the row carrying its option name,
 * and the indexed helpers (merge options, history lists) must land on fixed slot numbers. The
 * local Row helper finds table entries by kind and number for the name checks.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "options/settings_slots.h"
#include "options/slot_table.h"

namespace {
// Scans the whole table linearly for the row with this kind and number and returns a reference
// into the table itself.
const SlotInfo& Row(SlotKind kind, int number)
{
    const SlotInfo* table = SlotTable();
    for (int i = 0; i < SlotTableSize(); ++i)
        if (table[i].kind == kind && table[i].number == number)
            return table[i];
    // On a miss the failure is recorded without stopping the test, and the first row is returned
    // so the caller's name comparison still runs and fails on a mismatch instead of reading an
    // invalid reference.
    ADD_FAILURE() << "no slot " << RegistryValueName(kind, number);
    return table[0];
}
}  // namespace

// Strings, integers, reals in that order, each numbered 0 .. count-1 without
// gaps, and every registry value name distinct.
TEST(SlotTable, HoldsEverySlotOnceInOrder)
{
    // Lists the kinds in the order the table must hold them; the pointer walk below depends on
    // this order.
    const struct {
        SlotKind kind;
        int count;
    } kinds[] = {
        {SlotKind::String, kStringSlotCount}, {SlotKind::Integer, kIntegerSlotCount}, {SlotKind::Real, kRealSlotCount}};
    // The three counts are pinned so that adding or dropping a slot of any kind shows up here
    // first.
    EXPECT_EQ(76, kStringSlotCount);
    EXPECT_EQ(68, kIntegerSlotCount);
    EXPECT_EQ(8, kRealSlotCount);
    // A fatal assertion, because the walk below advances a raw pointer once per slot and must not
    // run past the table: 76 + 68 + 8 = 152 rows.
    ASSERT_EQ(76 + 68 + 8, SlotTableSize());

    // One pointer is stepped across all three kinds, so row k must be exactly the k-th slot in
    // kind order, which proves the table is sorted with no gaps or repeats.
    const SlotInfo* row = SlotTable();
    std::set<std::string> names;
    for (const auto& kind : kinds) {
        for (int n = 0; n < kind.count; ++n, ++row) {
            EXPECT_EQ(kind.kind, row->kind);
            EXPECT_EQ(n, row->number);
            EXPECT_NE(nullptr, row->name);
            // A set collapses duplicates, so a final size equal to the row count proves every
            // registry value name is distinct.
            names.insert(RegistryValueName(row->kind, row->number));
        }
    }
    EXPECT_EQ(152u, names.size());
    // Names are a kind letter followed by the slot number; L67 is the last integer slot (68 slots,
    // numbered 0 to 67) and D7 the last real one.
    EXPECT_EQ("S0", RegistryValueName(SlotKind::String, 0));
    EXPECT_EQ("L67", RegistryValueName(SlotKind::Integer, 67));
    EXPECT_EQ("D7", RegistryValueName(SlotKind::Real, 7));
}

// Each named constant lands on the table row carrying its option name.
TEST(SlotTable, NamedConstantsMatchTheirRows)
{
    // Each pair names the option expected on the row that the constant's numeric value selects.
    const struct {
        StringSlot slot;
        const char* name;
    } strings[] = {
        {StringSlot::UnchangedFont, "UnchangedFont"},
        {StringSlot::ChangedFont, "ChangedFont"},
        {StringSlot::InsertedFont, "InsertedFont"},
        {StringSlot::RemovedFont, "RemovedFont"},
        {StringSlot::EditFieldFont, "EditFieldFont"},
        {StringSlot::Reserved5, "Reserved5"},
        {StringSlot::Reserved6, "Reserved6"},
        {StringSlot::FileListFont, "FileListFont"},
        {StringSlot::FileFilter, "FileFilter"},
        {StringSlot::FindHistory, "FindHistory"},
        {StringSlot::ReplaceHistory, "ReplaceHistory"},
        {StringSlot::UnchangedMergeFont, "UnchangedMergeFont"},
        {StringSlot::ChangedMergeFont, "ChangedMergeFont"},
        {StringSlot::InsertedRemovedMergeFont, "InsertedRemovedMergeFont"},
        {StringSlot::FolderHistory, "FolderHistory"},
        {StringSlot::FileHistory, "FileHistory"},
        {StringSlot::IncludeFileFilter, "IncludeFileFilter"},
    };
    // STREQ compares the characters of the two names rather than their pointers.
    for (const auto& c : strings)
        EXPECT_STREQ(c.name, Row(SlotKind::String, static_cast<int>(c.slot)).name);

    // Reserved constants are listed as well, so their rows must also carry their own Reserved
    // names.
    const struct {
        IntegerSlot slot;
        const char* name;
    } integers[] = {
        {IntegerSlot::UnchangedFgnd, "UnchangedFgnd"},
        {IntegerSlot::ChangedFgnd, "ChangedFgnd"},
        {IntegerSlot::InsertedFgnd, "InsertedFgnd"},
        {IntegerSlot::RemovedFgnd, "RemovedFgnd"},
        {IntegerSlot::LinkingLinesFgnd, "LinkingLinesFgnd"},
        {IntegerSlot::OverviewFgnd, "OverviewFgnd"},
        {IntegerSlot::Reserved6, "Reserved6"},
        {IntegerSlot::Reserved7, "Reserved7"},
        {IntegerSlot::Reserved8, "Reserved8"},
        {IntegerSlot::Reserved9, "Reserved9"},
        {IntegerSlot::ExtendLinkingLines, "ExtendLinkingLines"},
        {IntegerSlot::ExpandTabs, "ExpandTabs"},
        {IntegerSlot::ExpandTabsTo, "ExpandTabsTo"},
        {IntegerSlot::LinkVertically, "LinkVertically"},
        {IntegerSlot::LinkHorizontally, "LinkHorizontally"},
        {IntegerSlot::IgnoreWhitespace, "IgnoreWhitespace"},
        {IntegerSlot::MaximizeLumaroOnStart, "MaximizeLumaroOnStart"},
        {IntegerSlot::MinFldrCompAfterComparingFiles, "MinFldrCompAfterComparingFiles"},
        {IntegerSlot::Reserved18, "Reserved18"},
        {IntegerSlot::ShowLineNumbers, "ShowLineNumbers"},
        {IntegerSlot::DelayedLink, "DelayedLink"},
        {IntegerSlot::CloseOnErrorOrNFF, "CloseOnErrorOrNFF"},
        {IntegerSlot::CloseOnNoChanges, "CloseOnNoChanges"},
        {IntegerSlot::LimitOpenedViews, "LimitOpenedViews"},
        {IntegerSlot::OpenViewLimit, "OpenViewLimit"},
        {IntegerSlot::HideCRLF, "HideCRLF"},
        {IntegerSlot::ShowLinkingCentre, "ShowLinkingCentre"},
        {IntegerSlot::ShowOverviewStrips, "ShowOverviewStrips"},
        {IntegerSlot::EnableMerging, "EnableMerging"},
        {IntegerSlot::Reserved29, "Reserved29"},
        {IntegerSlot::Reserved30, "Reserved30"},
        {IntegerSlot::PerformThoroughComparison, "PerformThoroughComparison"},
        {IntegerSlot::RecursiveFolderComparisonNegated, "RecursiveFolderComparisonNegated"},
        {IntegerSlot::ShowInsertedRemoved, "ShowInsertedRemoved"},
        {IntegerSlot::ShowUnchangedFiles, "ShowUnchangedFiles"},
        {IntegerSlot::UseFileFilter, "UseFileFilter"},
        {IntegerSlot::Reserved36, "Reserved36"},
        {IntegerSlot::IgnoreCase, "IgnoreCase"},
        {IntegerSlot::OpenInitialComparisonWindow, "OpenInitialComparisonWindow"},
        {IntegerSlot::ConfirmLumaroClose, "ConfirmLumaroClose"},
        {IntegerSlot::FolderPrintShowLineNumbers, "FolderPrintShowLineNumbers"},
        {IntegerSlot::FolderPrintMarginUnits, "FolderPrintMarginUnits"},
        {IntegerSlot::FilePrintShowLineNumbers, "FilePrintShowLineNumbers"},
        {IntegerSlot::FilePrintMarginUnits, "FilePrintMarginUnits"},
        {IntegerSlot::FolderPrintTextScale, "FolderPrintTextScale"},
        {IntegerSlot::FilePrintTextScale, "FilePrintTextScale"},
        {IntegerSlot::ShowFileTimestamps, "ShowFileTimestamps"},
        {IntegerSlot::FindMatchCase, "FindMatchCase"},
        {IntegerSlot::FindWholeWordOnly, "FindWholeWordOnly"},
        {IntegerSlot::FindRange, "FindRange"},
        {IntegerSlot::UnchangedMergeFgnd, "UnchangedMergeFgnd"},
        {IntegerSlot::ChangedMergeFgnd, "ChangedMergeFgnd"},
        {IntegerSlot::InsertedRemovedMergeFgnd, "InsertedRemovedMergeFgnd"},
        {IntegerSlot::Reserved56, "Reserved56"},
        {IntegerSlot::MergeEditorWordWrap, "MergeEditorWordWrap"},
        {IntegerSlot::FolderWindowWidth, "FolderWindowWidth"},
        {IntegerSlot::FolderWindowHeight, "FolderWindowHeight"},
        {IntegerSlot::PreferencesMigrated, "PreferencesMigrated"},
        {IntegerSlot::MaximizeFileComparisonWindows, "MaximizeFileComparisonWindows"},
        {IntegerSlot::FilePrintWordWrap, "FilePrintWordWrap"},
        {IntegerSlot::OpenInitialFolderComparisonWindow, "OpenInitialFolderComparisonWindow"},
        {IntegerSlot::UseIncludeFileFilter, "UseIncludeFileFilter"},
        {IntegerSlot::CopyFilesAutoFolderCreate, "CopyFilesAutoFolderCreate"},
        {IntegerSlot::PrintOnlyPagesWithChanges, "PrintOnlyPagesWithChanges"},
        {IntegerSlot::SelectRightChangesDefault, "SelectRightChangesDefault"},
    };
    // The integer constants are looked up among integer rows only, since each kind has its own
    // numbering from zero.
    for (const auto& c : integers)
        EXPECT_STREQ(c.name, Row(SlotKind::Integer, static_cast<int>(c.slot)).name);

    // All eight real slots have named constants; there are no reserved ones.
    const struct {
        RealSlot slot;
        const char* name;
    } reals[] = {
        {RealSlot::FolderPrintLeftMargin, "FolderPrintLeftMargin"},
        {RealSlot::FolderPrintRightMargin, "FolderPrintRightMargin"},
        {RealSlot::FolderPrintTopMargin, "FolderPrintTopMargin"},
        {RealSlot::FolderPrintBottomMargin, "FolderPrintBottomMargin"},
        {RealSlot::FilePrintLeftMargin, "FilePrintLeftMargin"},
        {RealSlot::FilePrintRightMargin, "FilePrintRightMargin"},
        {RealSlot::FilePrintTopMargin, "FilePrintTopMargin"},
        {RealSlot::FilePrintBottomMargin, "FilePrintBottomMargin"},
    };
    // Real rows are checked the same way as the string and integer rows.
    for (const auto& c : reals)
        EXPECT_STREQ(c.name, Row(SlotKind::Real, static_cast<int>(c.slot)).name);
}

// The indexed options address the slots their users expect.
TEST(SlotTable, IndexedOptionsAndHistoryLists)
{
    // Index 1 of each merge option is pinned to a fixed slot number in its own kind's numbering.
    EXPECT_EQ(30, static_cast<int>(MergeOption(StringSlot::UnchangedMergeFont, 1)));
    EXPECT_EQ(34, static_cast<int>(MergeOption(StringSlot::InsertedRemovedMergeFont, 1)));
    EXPECT_EQ(55, static_cast<int>(MergeOption(IntegerSlot::InsertedRemovedMergeFgnd, 1)));

    // The find and replace lists are fixed constants, while the folder and file lists come in two
    // instances each, selected by index.
    const HistoryList lists[] = {kFindHistory,         kReplaceHistory,    FolderHistoryList(0),
                                 FolderHistoryList(1), FileHistoryList(0), FileHistoryList(1)};
    // Each list spans ten consecutive slots from its first: 9 to 18, 19 to 28, 35 to 44, 45 to 54,
    // 55 to 64 and 65 to 74.
    const int firsts[] = {9, 19, 35, 45, 55, 65};
    for (int i = 0; i < 6; ++i) {
        EXPECT_EQ(firsts[i], static_cast<int>(lists[i].first));
        EXPECT_EQ(10, lists[i].size);
        // Entry 9 is the last entry of a ten-entry list, for example 9 + 9 = 18 for the find
        // history.
        EXPECT_EQ(firsts[i] + 9, static_cast<int>(HistoryEntry(lists[i], 9)));
    }
}
