/*
 * Checks the print dialog's field rules: spin buttons that step the to-page, margin and text-scale
 * texts within their limits, and the mapping between a stored wrap setting and the state of the
 * wrap controls.
 */
#include <gtest/gtest.h>

#include "shell/common/print_dialog_rules.h"

namespace {

struct StepCase {
    const char* text;
    int delta;  // -1 up, +1 down
    const char* expected;
};

TEST(PrintDialogRules, SpinsStepTheirFieldsWithinLimits)
{
    // Up (-1) raises the value; End goes up to 1, 1 goes down to End, and End stays End going
    // down.
    const StepCase toPage[] = {{"End", -1, "1"}, {"1", 1, "End"}, {"7", -1, "8"}, {"End", 1, "End"}};
    for (const StepCase& c : toPage)
        EXPECT_EQ(c.expected, StepToPage(c.text, c.delta)) << c.text << " " << c.delta;
    // Margins move by 0.25 and clamp to 0.00 and 8.00; unreadable text counts as 0.
    const StepCase margin[] = {{"0.50", -1, "0.75"}, {"0.10", 1, "0.00"}, {"7.90", -1, "8.00"}, {"x", -1, "0.25"}};
    for (const StepCase& c : margin)
        EXPECT_EQ(c.expected, StepMargin(c.text, c.delta)) << c.text << " " << c.delta;
    // Scale moves by 10 and clamps to 10 and 200, so 195 up gives 200.
    const StepCase scale[] = {{"100", -1, "110"}, {"195", -1, "200"}, {"15", 1, "10"}, {"10", 1, "10"}};
    for (const StepCase& c : scale)
        EXPECT_EQ(c.expected, StepTextScale(c.text, c.delta)) << c.text << " " << c.delta;
    EXPECT_EQ(0, ReadPageNumber("End"));
}

TEST(PrintDialogRules, WrapSettingDrivesItsControls)
{
    // The cases fit the low bit meaning wrap on and the next bit the kind: 3 is kind 1 wrapping, 2
    // is kind 1 kept while off.
    EXPECT_EQ(3, ComposeWrapSetting(1, true));
    EXPECT_EQ(0, ComposeWrapSetting(0, false));
    const PrintWrapControls characters = DescribeWrapControls(3);
    EXPECT_TRUE(characters.enabled && characters.wrapLongLines && characters.kindEnabled);
    EXPECT_EQ(1, characters.wrapKind);
    const PrintWrapControls off = DescribeWrapControls(2);  // a kind kept while wrapping is off
    EXPECT_TRUE(off.enabled);
    EXPECT_FALSE(off.wrapLongLines || off.kindEnabled);
    EXPECT_EQ(1, off.wrapKind);
    EXPECT_FALSE(DescribeWrapControls(-1).enabled);  // folder printing
}

}  // namespace
