/*
 * Checks KxString::FormatResource, which loads a string resource, uses it as a printf format for
 * the given arguments within a byte capacity, and replaces the string's text with the result.
 */
#include <gtest/gtest.h>

#include "foundation/kx_string.h"
#include "tests/foundation/kx_string_resource_test_ids.h"

TEST(KxStringFormatResource, UsesTheResourceTextAsFormat)
{
    const KxString before("kept");
    KxString s(before);
    s.FormatResource(64, IDS_TEST_ITEM_FORMAT, 3, "seven");
    EXPECT_EQ(s, "Item 3 of seven");
    // The copy is unshared before it is formatted, so the string it shared with keeps its text.
    EXPECT_EQ(before, "kept");
}

TEST(KxStringFormatResource, CapacityLimitsTextAndResult)
{
    KxString s;
    s.FormatResource(7, IDS_TEST_ITEM_FORMAT, 3, "seven");  // loads "Item %d"
    EXPECT_EQ(s, "Item 3");
    // With a capacity of 3 the loaded text is itself cut to "Ite", which has no conversion left in
    // it.
    s.FormatResource(3, IDS_TEST_ITEM_FORMAT, 3, "seven");
    EXPECT_EQ(s, "Ite");
    s.FormatResource(0, IDS_TEST_ITEM_FORMAT, 3, "seven");
    EXPECT_TRUE(s.IsEmpty());
}

TEST(KxStringFormatResource, MissingResourceGivesEmpty)
{
    KxString s("old");
    // A missing resource replaces the old text with an empty one; it does not keep it.
    s.FormatResource(64, IDS_TEST_MISSING, 1);
    EXPECT_TRUE(s.IsEmpty());
}
