/*
 * Checks that AppendMergedLine appends one merged line to an existing string, with the line ending
 * the chosen setting asks for.
 */
#include "merge/line_ending_choice.h"

#include <gtest/gtest.h>

namespace {

// A line as read, the ending choice, and the bytes expected after the prefix.
struct LineCase {
    const char* line;
    LineEndingChoice choice;
    const char* written;
};

class AppendMergedLineTest : public ::testing::TestWithParam<LineCase> {};

TEST_P(AppendMergedLineTest, WritesTheLineAsTheChoiceAsks)
{
    const LineCase& c = GetParam();
    // The prefix proves the line is appended and what was already in the output stays.
    std::string out = "before|";
    AppendMergedLine(c.line, std::string(c.line).size(), c.choice, out);
    EXPECT_EQ(out, std::string("before|") + c.written);
}

// CR LF, LF, LF CR and a lone CR each count as one terminator to replace. A line without one gets
// the chosen ending, except under preserve, which leaves it as it is.
INSTANTIATE_TEST_SUITE_P(Terminators, AppendMergedLineTest,
                         ::testing::Values(LineCase{"a\r\n", kLineEndLf, "a\n"}, LineCase{"a\n", kLineEndCrLf, "a\r\n"},
                                           LineCase{"a\n\r", kLineEndLf, "a\n"}, LineCase{"a\r", kLineEndCrLf, "a\r\n"},
                                           LineCase{"last", kLineEndLf, "last\n"},
                                           LineCase{"last", kLineEndPreserve, "last"},
                                           LineCase{"a\r\n", kLineEndPreserve, "a\r\n"},
                                           LineCase{"", kLineEndCrLf, "\r\n"},
                                           // Only one terminator is dropped: an empty line before
                                           // it stays a line of its own.
                                           LineCase{"\n", kLineEndCrLf, "\r\n"}));

}  // namespace
