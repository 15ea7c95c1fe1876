/*
 * Drives the tab panel control bar and the window list dialog through Win32 messages in a live MDI
 * frame. The fixture builds the frame, docks the bar and lays it out before each test; tests add
 * titled children and check the bar's height, tab texts, active frame, tab rectangles and scroll
 * offset against the real window state. The dialog test uses top-level windows whose procedure
 * counts WM_CLOSE instead of closing, so the dialog's close command can be seen without the
 * windows going away.
 */
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "resources/resource_ids.h"
#include "shell/tab_panel_control_bar.h"
#include "shell/window_list_dialog.h"
#include "tests/framework/test_mdi_frame.h"

namespace {

// An MDI frame with the tab panel docked at its bottom; the frames delete
// themselves when their windows go.
class TabPanelTest : public ::testing::Test {
protected:
    // RecalcLayout runs after the bar exists so the frame gives the docked bar its place before
    // any test measures it.
    void SetUp() override
    {
        main_ = test_mdi::CreateFrame();
        ASSERT_TRUE(main_);
        bar_ = std::make_unique<CTabPanelControlBar>();
        ASSERT_TRUE(bar_->Create(*main_));
        main_->RecalcLayout();
    }

    // The frame is never deleted here: destroying its window ends it. The bar belongs to the
    // fixture and is released once the window is gone.
    void TearDown() override
    {
        if (main_ && main_->Handle())
            DestroyWindow(main_->Handle());
        bar_.reset();
    }

    // The title is set before AddWindow because the bar takes the tab text when the window is
    // added; a later rename needs WindowTitleChanged, as the title test shows.
    MdiChildFrame* AddChild(const std::string& title)
    {
        MdiChildFrame* child = test_mdi::AddChild(main_);
        if (!child)
            return nullptr;
        SetWindowTextA(child->Handle(), title.c_str());
        bar_->AddWindow(child);
        return child;
    }

    // Measures the bar's real window rather than what CalcFixedLayout asks for, so the tests see
    // whether the frame layout followed.
    int BarWindowHeight() const
    {
        RECT rect{};
        GetWindowRect(bar_->Handle(), &rect);
        return rect.bottom - rect.top;
    }

    // WM_MDIGETACTIVE asks the MDI client which child it holds active, apart from what the bar
    // believes.
    HWND ActiveMdiChild() const
    {
        return reinterpret_cast<HWND>(SendMessageA(main_->MdiClient(), WM_MDIGETACTIVE, 0, 0));
    }

    MdiFrame* main_ = nullptr;
    std::unique_ptr<CTabPanelControlBar> bar_;
};

TEST_F(TabPanelTest, TakesHeightOnlyWhileWindowsAreListed)
{
    EXPECT_EQ(bar_->CalcFixedLayout(true, true).cy, 0);
    EXPECT_EQ(bar_->CalcFixedLayout(true, true).cx, 32767);
    EXPECT_EQ(BarWindowHeight(), 0);

    MdiChildFrame* first = AddChild("one");
    MdiChildFrame* second = AddChild("two");
    ASSERT_TRUE(first && second);
    EXPECT_GE(bar_->BarHeight(), 25);
    EXPECT_EQ(bar_->CalcFixedLayout(true, true).cy, bar_->BarHeight());
    EXPECT_EQ(BarWindowHeight(), bar_->BarHeight());

    // Removing one of two keeps the height; only removing the last collapses the bar.
    bar_->RemoveWindow(first);
    EXPECT_EQ(BarWindowHeight(), bar_->BarHeight());
    bar_->RemoveWindow(second);
    EXPECT_EQ(bar_->TabCount(), 0);
    EXPECT_EQ(bar_->CalcFixedLayout(true, true).cy, 0);
    EXPECT_EQ(BarWindowHeight(), 0);
}

TEST_F(TabPanelTest, LongTitlesAreCutAfterTwentyOneCharacters)
{
    const std::string exact24 = "abcdefghijklmnopqrstuvwx";
    const std::string long25 = "abcdefghijklmnopqrstuvwxy";
    ASSERT_TRUE(AddChild(exact24));
    MdiChildFrame* renamed = AddChild("short");
    ASSERT_TRUE(renamed);
    EXPECT_EQ(bar_->TabText(0), exact24);

    SetWindowTextA(renamed->Handle(), long25.c_str());
    bar_->WindowTitleChanged(renamed);
    EXPECT_EQ(bar_->TabText(1), "abcdefghijklmnopqrstu...");
}

TEST_F(TabPanelTest, ActiveFrameFollowsActivationAndRemoval)
{
    MdiChildFrame* first = AddChild("one");
    MdiChildFrame* second = AddChild("two");
    ASSERT_TRUE(first && second);
    // The first window added while none is active becomes active.
    EXPECT_EQ(bar_->ActiveFrame(), first);

    bar_->ActivateWindow(second);
    EXPECT_EQ(bar_->ActiveFrame(), second);
    // The active tab is the full bar height, the others 3 pixels less.
    EXPECT_EQ(bar_->TabRect(1).bottom, bar_->BarHeight());
    EXPECT_EQ(bar_->TabRect(0).bottom, bar_->BarHeight() - 3);
    EXPECT_EQ(bar_->TabRect(0).right, bar_->TabRect(1).left);

    // Removing the active window leaves no active frame rather than passing activation to the
    // remaining tab.
    bar_->RemoveWindow(second);
    EXPECT_EQ(bar_->ActiveFrame(), nullptr);
    EXPECT_EQ(bar_->TabCount(), 1);
}

TEST_F(TabPanelTest, ActivatingAHiddenTabScrollsItIntoView)
{
    // A 250-pixel frame is too narrow for eight such titles, so the strip must overflow and
    // scroll.
    SetWindowPos(main_->Handle(), nullptr, 0, 0, 250, 300, SWP_NOZORDER | SWP_NOMOVE | SWP_NOACTIVATE);
    std::vector<MdiChildFrame*> children;
    for (int i = 0; i < 8; ++i) {
        children.push_back(AddChild("Comparison window " + std::to_string(i)));
        ASSERT_TRUE(children.back());
    }
    const int clientWidth = bar_->ClientRect().right;
    ASSERT_GT(clientWidth, 0);
    EXPECT_EQ(bar_->ScrollOffset(), 0);

    bar_->ActivateWindow(children.back());
    EXPECT_GT(bar_->ScrollOffset(), 0);
    RECT last = bar_->TabRect(7);
    EXPECT_GE(last.left, 0);
    EXPECT_LE(last.right, clientWidth);

    bar_->ActivateWindow(children.front());
    EXPECT_EQ(bar_->ScrollOffset(), 0);
}

TEST_F(TabPanelTest, ClickingATabActivatesItsWindow)
{
    MdiChildFrame* first = AddChild("one");
    MdiChildFrame* second = AddChild("two");
    ASSERT_TRUE(first && second);
    // The last child added is active in the MDI client, so the click below has something to
    // change.
    EXPECT_EQ(ActiveMdiChild(), second->Handle());

    RECT tab = bar_->TabRect(0);
    POINT centre{(tab.left + tab.right) / 2, (tab.top + tab.bottom) / 2};
    SendMessageA(bar_->Handle(), WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(centre.x, centre.y));
    EXPECT_EQ(ActiveMdiChild(), first->Handle());
}

// ---------------------------------------------------------------------------
// The Windows dialog.

std::map<HWND, int> closeRequests;

// Counts each WM_CLOSE per window and returns 0 without DefWindowProcA, so the window survives to
// be counted and destroyed by the test.
LRESULT CALLBACK CountClosesProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_CLOSE) {
        ++closeRequests[hwnd];
        return 0;
    }
    return DefWindowProcA(hwnd, message, wParam, lParam);
}

// Drains the thread's queue so any close request that was posted rather than sent reaches
// CountClosesProc before the counts are read.
void PumpMessages()
{
    MSG message;
    while (PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE)) {
        TranslateMessage(&message);
        DispatchMessageA(&message);
    }
}

std::vector<std::string> ListTexts(HWND list)
{
    std::vector<std::string> texts;
    LRESULT count = SendMessageA(list, LB_GETCOUNT, 0, 0);
    for (LRESULT i = 0; i < count; ++i) {
        char text[256] = "";
        SendMessageA(list, LB_GETTEXT, static_cast<WPARAM>(i), reinterpret_cast<LPARAM>(text));
        texts.push_back(text);
    }
    return texts;
}

// LB_SETSEL selects in a multiple-selection list box without notifying the parent, so
// LBN_SELCHANGE is sent by hand to let the dialog update its buttons.
void SelectEntries(CWindowList& dialog, const std::vector<int>& indices)
{
    HWND list = dialog.Item(IDC_WINDOW_LIST_BOX);
    for (int index : indices)
        SendMessageA(list, LB_SETSEL, TRUE, index);
    SendMessageA(dialog.Handle(), WM_COMMAND, MAKEWPARAM(IDC_WINDOW_LIST_BOX, LBN_SELCHANGE),
                 reinterpret_cast<LPARAM>(list));
}

bool IsEnabled(CWindowList& dialog, int id)
{
    return IsWindowEnabled(dialog.Item(id)) != FALSE;
}

TEST(WindowListTest, CloseWindowClosesTheSelectedAndStaysOpen)
{
    WNDCLASSA windowClass{};
    windowClass.lpfnWndProc = CountClosesProc;
    windowClass.hInstance = GetModuleHandleA(nullptr);
    windowClass.lpszClassName = "LumaroTest::CountCloses";
    RegisterClassA(&windowClass);
    std::vector<HWND> windows;
    for (const char* title : {"a much longer first window title", "beta", "gamma"}) {
        windows.push_back(CreateWindowExA(0, windowClass.lpszClassName, title, WS_OVERLAPPEDWINDOW, 0, 0, 100, 100,
                                          nullptr, nullptr, GetModuleHandleA(nullptr), nullptr));
        ASSERT_TRUE(windows.back());
    }

    CWindowList dialog(nullptr, windows);
    ASSERT_TRUE(dialog.CreateModeless());
    HWND list = dialog.Item(IDC_WINDOW_LIST_BOX);
    EXPECT_EQ(ListTexts(list), (std::vector<std::string>{"a much longer first window title", "beta", "gamma"}));
    EXPECT_FALSE(IsEnabled(dialog, IDOK));
    EXPECT_FALSE(IsEnabled(dialog, IDC_WINDOW_LIST_CLOSE));
    // Read before closing so the extent can be compared once the longest title has gone.
    LRESULT extentBefore = SendMessageA(list, LB_GETHORIZONTALEXTENT, 0, 0);

    SelectEntries(dialog, {0, 2});
    EXPECT_TRUE(IsEnabled(dialog, IDOK));
    EXPECT_TRUE(IsEnabled(dialog, IDC_WINDOW_LIST_CLOSE));

    SendMessageA(dialog.Handle(), WM_COMMAND, MAKEWPARAM(IDC_WINDOW_LIST_CLOSE, BN_CLICKED),
                 reinterpret_cast<LPARAM>(dialog.Item(IDC_WINDOW_LIST_CLOSE)));
    PumpMessages();
    // The windows swallow WM_CLOSE and stay alive, yet the dialog drops their entries, keeps beta
    // and disables both buttons since nothing is selected.
    EXPECT_EQ(closeRequests[windows[0]], 1);
    EXPECT_EQ(closeRequests[windows[1]], 0);
    EXPECT_EQ(closeRequests[windows[2]], 1);
    EXPECT_TRUE(IsWindow(dialog.Handle()));
    EXPECT_EQ(ListTexts(list), std::vector<std::string>{"beta"});
    EXPECT_EQ(dialog.Windows(), std::vector<HWND>{windows[1]});
    EXPECT_FALSE(IsEnabled(dialog, IDOK));
    EXPECT_FALSE(IsEnabled(dialog, IDC_WINDOW_LIST_CLOSE));
    // The widest entry went: the list scrolls less far.
    EXPECT_LT(SendMessageA(list, LB_GETHORIZONTALEXTENT, 0, 0), extentBefore);

    dialog.Destroy();
    for (HWND window : windows)
        DestroyWindow(window);
}

TEST_F(TabPanelTest, WindowListDoubleClickActivatesTheChildAndStaysOpen)
{
    MdiChildFrame* first = AddChild("one");
    MdiChildFrame* second = AddChild("two");
    ASSERT_TRUE(first && second);
    ASSERT_EQ(ActiveMdiChild(), second->Handle());

    // Owned by the frame and listing both children; a double-click on the first entry must
    // activate that child in the MDI client.
    CWindowList dialog(main_->Handle(), {first->Handle(), second->Handle()});
    ASSERT_TRUE(dialog.CreateModeless());
    SelectEntries(dialog, {0});
    HWND list = dialog.Item(IDC_WINDOW_LIST_BOX);
    SendMessageA(dialog.Handle(), WM_COMMAND, MAKEWPARAM(IDC_WINDOW_LIST_BOX, LBN_DBLCLK),
                 reinterpret_cast<LPARAM>(list));
    EXPECT_EQ(ActiveMdiChild(), first->Handle());
    EXPECT_TRUE(IsWindow(dialog.Handle()));
    dialog.Destroy();
}

}  // namespace
