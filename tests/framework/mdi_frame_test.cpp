#include <windows.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/framework/test_mdi_frame.h"

namespace {

// An MDI frame whose menu has a Window menu listing the children, as the
// program's frames do; the frames delete themselves when their windows go.
class MdiFrameTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        main_ = test_mdi::CreateFrame();
        ASSERT_TRUE(main_);
        menu_ = CreateMenu();
        windowMenu_ = CreatePopupMenu();
        AppendMenuA(windowMenu_, MF_STRING, 57648, "&New Window");
        AppendMenuA(menu_, MF_POPUP, reinterpret_cast<UINT_PTR>(windowMenu_), "&Window");
        SetMenu(main_->Handle(), menu_);
        SendMessageA(main_->MdiClient(), WM_MDISETMENU, reinterpret_cast<WPARAM>(menu_),
                     reinterpret_cast<LPARAM>(windowMenu_));
        ShowWindow(main_->Handle(), SW_SHOWNOACTIVATE);
    }

    void TearDown() override
    {
        if (main_ && main_->Handle())
            DestroyWindow(main_->Handle());
    }

    MdiChildFrame* AddChild() { return test_mdi::AddChild(main_); }

    // The Window menu's entries after its own commands: one a child.
    std::vector<std::string> WindowEntries() const
    {
        std::vector<std::string> entries;
        for (int i = 0; i < GetMenuItemCount(windowMenu_); ++i) {
            if (GetMenuItemID(windowMenu_, i) < 0xFF00 || GetMenuItemID(windowMenu_, i) == UINT(-1))
                continue;
            char text[256] = "";
            GetMenuStringA(windowMenu_, i, text, sizeof text, MF_BYPOSITION);
            entries.push_back(text);
        }
        return entries;
    }

    MdiFrame* main_ = nullptr;
    HMENU menu_ = nullptr;
    HMENU windowMenu_ = nullptr;
};

TEST_F(MdiFrameTest, WindowMenuListsEveryChildByItsLatestTitle)
{
    MdiChildFrame* first = AddChild();
    MdiChildFrame* second = AddChild();
    ASSERT_TRUE(first && second);
    // Titles come once the document knows its names, after the child exists.
    SetWindowTextA(first->Handle(), "a.c and b.c");
    SetWindowTextA(second->Handle(), "x.c and y.c");
    EXPECT_EQ(WindowEntries(), (std::vector<std::string>{"&1 a.c and b.c", "&2 x.c and y.c"}));
}

}  // namespace
