#include <gtest/gtest.h>

#include <set>
#include <string>

#include "options/settings_store.h"
#include "options/sheet/option_controls.h"
#include "options/sheet/options_sheet_values.h"
#include "resources/resource_ids.h"

namespace {

// Every slot the options sheet carries, set to a value no default has.
void SetEverySheetOptionOtherwise(CSettingsStore& store)
{
    for (const CheckBoxOption& option : CheckBoxOptions())
        store.SetInteger(option.slot, store.GetInteger(option.slot) ? 0 : 1);
    for (const StyleButtonOption& option : StyleButtonOptions()) {
        store.SetString(option.font, "-20,0,0,0,700,255,0,0,0,3,2,1,49,Other Face");
        store.SetInteger(option.colour, 0x123456);
    }
    for (const ColourButtonOption& option : ColourButtonOptions())
        store.SetInteger(option.colour, 0x654321);
    store.SetInteger(IntegerSlot::IgnoreWhitespace, 2);
    store.SetInteger(IntegerSlot::ExpandTabsTo, 3);
    store.SetInteger(IntegerSlot::OpenViewLimit, 7);
    store.SetString(StringSlot::FileFilter, "*.tmp");
    store.SetString(StringSlot::IncludeFileFilter, "*.txt");
}

}  // namespace

// OK writes every option of every page, shown or not, and nothing else.
TEST(OptionsSheetValues, WritingBackCarriesEveryOptionAndNothingElse)
{
    const CSettingsStore defaults;
    CSettingsStore target;
    SetEverySheetOptionOtherwise(target);
    target.SetInteger(IntegerSlot::FilePrintTextScale, 150);
    target.SetString(HistoryEntry(kFindHistory, 0), "searched");

    WriteOptionsSheetValues(ReadOptionsSheetValues(defaults), target);

    for (int slot = 0; slot < kStringSlotCount; ++slot) {
        const auto s = static_cast<StringSlot>(slot);
        if (s == HistoryEntry(kFindHistory, 0))
            EXPECT_EQ(target.GetString(s), "searched");
        else
            EXPECT_EQ(target.GetString(s), defaults.GetString(s)) << "S" << slot;
    }
    for (int slot = 0; slot < kIntegerSlotCount; ++slot) {
        const auto l = static_cast<IntegerSlot>(slot);
        if (l == IntegerSlot::FilePrintTextScale)
            EXPECT_EQ(150, target.GetInteger(l));
        else
            EXPECT_EQ(target.GetInteger(l), defaults.GetInteger(l)) << "L" << slot;
    }
}

// Two controls showing one option, or one control two options, would lose
// one of the values on OK.
TEST(OptionsSheetValues, EachControlAndEachSlotServesOneOption)
{
    std::set<int> controls, integerSlots, stringSlots;
    auto addInteger = [&](IntegerSlot slot) {
        EXPECT_TRUE(integerSlots.insert(static_cast<int>(slot)).second) << "L" << static_cast<int>(slot);
    };
    for (const CheckBoxOption& option : CheckBoxOptions()) {
        EXPECT_TRUE(controls.insert(option.controlId).second) << option.controlId;
        addInteger(option.slot);
    }
    for (const StyleButtonOption& option : StyleButtonOptions()) {
        EXPECT_TRUE(controls.insert(option.controlId).second) << option.controlId;
        EXPECT_TRUE(stringSlots.insert(static_cast<int>(option.font)).second) << option.controlId;
        addInteger(option.colour);
    }
    for (const ColourButtonOption& option : ColourButtonOptions()) {
        EXPECT_TRUE(controls.insert(option.controlId).second) << option.controlId;
        addInteger(option.colour);
    }
    for (IntegerSlot slot : {IntegerSlot::IgnoreWhitespace, IntegerSlot::ExpandTabsTo, IntegerSlot::OpenViewLimit})
        addInteger(slot);
}

TEST(OptionsSheetValues, RecursionBoxShowsTheNegationOfItsSlot)
{
    CSettingsStore store;
    OptionsSheetValues values = ReadOptionsSheetValues(store);
    EXPECT_EQ(1, values.checks.at(IDC_RECURSIVE_COMPARISON));  // slot 0: sub-folders searched

    values.checks[IDC_RECURSIVE_COMPARISON] = 0;
    WriteOptionsSheetValues(values, store);
    EXPECT_EQ(1, store.GetInteger(IntegerSlot::RecursiveFolderComparisonNegated));
    EXPECT_EQ(0, ReadOptionsSheetValues(store).checks.at(IDC_RECURSIVE_COMPARISON));

    // Any value but 0 in the slot means no recursion.
    store.SetInteger(IntegerSlot::RecursiveFolderComparisonNegated, 5);
    EXPECT_EQ(0, ReadOptionsSheetValues(store).checks.at(IDC_RECURSIVE_COMPARISON));
}

TEST(OptionsSheetValues, StyleButtonsCarryTheirFontAndColourTogether)
{
    CSettingsStore store;
    OptionsSheetValues values = ReadOptionsSheetValues(store);
    // The second file's inserted lines in the merge editor: slots S34 and L55.
    values.styles[IDC_MERGE_SECOND_INSERTED] = {"-13,0,0,0,700,0,0,0,0,3,2,1,49,Courier New", 0x00FF00};
    WriteOptionsSheetValues(values, store);
    EXPECT_EQ(store.GetString(MergeOption(StringSlot::InsertedRemovedMergeFont, 1)),
              "-13,0,0,0,700,0,0,0,0,3,2,1,49,Courier New");
    EXPECT_EQ(0x00FF00, store.GetInteger(MergeOption(IntegerSlot::InsertedRemovedMergeFgnd, 1)));
    // Its first-file neighbour kept its own.
    EXPECT_EQ(0x800000, store.GetInteger(MergeOption(IntegerSlot::InsertedRemovedMergeFgnd, 0)));
}

TEST(WhitespaceRadio, ButtonsStandForZeroTwoOne)
{
    struct Case {
        int value;
        int radio;
    };
    for (Case c : {Case{0, 0}, Case{2, 1}, Case{1, 2}}) {
        EXPECT_EQ(c.radio, WhitespaceRadioIndex(c.value)) << c.value;
        EXPECT_EQ(c.value, IgnoreWhitespaceOfRadio(c.radio, 7)) << c.radio;
    }
    // A stored value no button stands for checks none, and stays when the
    // page is left with none checked.
    EXPECT_EQ(-1, WhitespaceRadioIndex(5));
    EXPECT_EQ(5, IgnoreWhitespaceOfRadio(-1, 5));
}

TEST(FilterBoxes, CheckingOneUnchecksTheOther)
{
    EXPECT_EQ(IDC_USE_INCLUDE_FILTER, FilterBoxToUncheck(IDC_USE_FILE_FILTER, true));
    EXPECT_EQ(IDC_USE_FILE_FILTER, FilterBoxToUncheck(IDC_USE_INCLUDE_FILTER, true));
    // Unchecking one leaves the other alone, and other boxes touch neither.
    EXPECT_EQ(0, FilterBoxToUncheck(IDC_USE_FILE_FILTER, false));
    EXPECT_EQ(0, FilterBoxToUncheck(IDC_USE_INCLUDE_FILTER, false));
    EXPECT_EQ(0, FilterBoxToUncheck(IDC_SHOW_UNCHANGED_FILES, true));
}
