#include "shell/common/path_component_stops.h"

#include <gtest/gtest.h>

namespace {

struct StopCase {
    const wchar_t* text;
    size_t from;
    size_t previous;
    size_t next;
};

class PathStopsTest : public ::testing::TestWithParam<StopCase> {};

TEST_P(PathStopsTest, StopJustAfterSeparatorsOrAtTheEnds)
{
    const StopCase& c = GetParam();
    EXPECT_EQ(PreviousPathStop(c.text, c.from), c.previous);
    EXPECT_EQ(NextPathStop(c.text, c.from), c.next);
}

// C:\ab\cd\file.txt: separators at 2, 5 and 8; 17 characters.
INSTANTIATE_TEST_SUITE_P(
    Paths, PathStopsTest,
    ::testing::Values(StopCase{L"C:\\ab\\cd\\file.txt", 17, 9, 17},  // from the end: before the file name
                      StopCase{L"C:\\ab\\cd\\file.txt", 9, 6, 17},   // again: before the second folder
                      StopCase{L"C:\\ab\\cd\\file.txt", 0, 0, 3},    // from the start: over "C:\"
                      StopCase{L"C:\\ab\\cd\\file.txt", 3, 0, 6},    // just after a separator
                      StopCase{L"C:\\ab\\cd\\file.txt", 4, 3, 6},    // inside a folder name
                      StopCase{L"a/b", 3, 2, 3},                     // slashes count too
                      StopCase{L"", 0, 0, 0}, StopCase{L"name", 2, 0, 4}));

}  // namespace
