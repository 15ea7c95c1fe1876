/*
 * Compares two three-line texts that differ only in the middle line, expecting result 1 and three
 * blocks.
 */
#include <gtest/gtest.h>
#include <cstring>
#include "diff_results.h"

TEST(Smoke, ABCvsAXC) {
  DiffResults r;
  const char* a = "A\nB\nC\n"; const char* b = "A\nX\nC\n";
  EXPECT_EQ(1, r.CompareTexts(0, 0, a, strlen(a), b, strlen(b)));
  ASSERT_EQ(3u, r.GetBlockCount());
}
