// The stand-in view builds and tears down its panels cleanly.
#include <gtest/gtest.h>

#include "tests/file_compare/windows/panel_test_window.h"

TEST(PanelTestWindow, BuildsPanelsAroundResults)
{
    PanelTestWindow window;
    window.SetTexts("a\nb\n", "a\nc\n");
    ASSERT_NE(window.Results(), nullptr);
    EXPECT_TRUE(IsWindow(window.Panel(0)->Handle()));
    EXPECT_TRUE(IsWindow(window.Border(1)->Handle()));
}
