/*
 * Tests how system error numbers turn into save-failure text through SaveFailureCause and
 * SaveFailureMessage, and how FillMessagePattern fills a message.
 */
#include "merge/save_failure_text.h"

#include <gtest/gtest.h>

namespace {

struct CauseCase {
    unsigned long systemError;
    const char* message;
};

class SaveFailureTextTest : public ::testing::TestWithParam<CauseCase> {};

TEST_P(SaveFailureTextTest, SystemErrorsGiveTheirCauseText)
{
    EXPECT_EQ(SaveFailureMessage(SaveFailureCause(GetParam().systemError)), GetParam().message);
}

// Different numbers can share one text: 112 and 39 both give the disk-full message, and 87 gives
// the unspecified one.
INSTANTIATE_TEST_SUITE_P(Causes, SaveFailureTextTest,
                         ::testing::Values(CauseCase{5, "Couldn't save the file: Access was denied."},
                                           CauseCase{112, "Couldn't save the file: The disk is full."},
                                           CauseCase{39, "Couldn't save the file: The disk is full."},
                                           CauseCase{32, "Couldn't save the file: Sharing violation."},
                                           CauseCase{3, "Couldn't save the file: A bad path was specified."},
                                           CauseCase{87, "Couldn't save the file: An unspecified error occurred."}));

TEST(FillMessagePatternTest, FillsInOrderAndKeepsOtherPercents)
{
    // Values fill %s and %d markers in order. A value's own "%s" is copied as is, a marker with no
    // value left becomes empty, %% becomes %, and an unknown marker such as %x stays.
    EXPECT_EQ(FillMessagePattern("Can't open %s\n\nError (%d) - %s", {"C:\\tmp1", "13", "Permission denied"}),
              "Can't open C:\\tmp1\n\nError (13) - Permission denied");
    // A value is never read as a pattern, and a missing one is empty.
    EXPECT_EQ(FillMessagePattern("%s and %s, 100%%, %x", {"50%s"}), "50%s and , 100%, %x");
}

}  // namespace
