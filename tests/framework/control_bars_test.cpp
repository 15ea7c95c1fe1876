// Status bar panes, toolbar buttons, tool tips, fly-by prompts and the saved
// bar state, on a real frame window.
#include <gtest/gtest.h>

#include <windows.h>
#include <commctrl.h>

#include <map>
#include <string>

#include "framework/app_base.h"
#include "framework/frame_window.h"
#include "framework/resource_text.h"
#include "framework/status_bar.h"
#include "framework/tool_bar.h"
#include "tests/framework/test_mdi_frame.h"

namespace {

// Command ids that the toolbar resources and prompt strings used below must contain.
constexpr UINT kLinePane = 33000;
constexpr UINT kCompareFolders = 33001;
constexpr UINT kCompareFiles = 33002;
constexpr UINT kToolbarResource = 5006;           // as windres writes TOOLBAR
constexpr UINT kVersionedToolbarResource = 5007;  // WORD layout with version 1
// The message pane shows this text whenever no other message is set.
constexpr char kIdlePrompt[] = "For Help, press F1";
// The tests' own profile key, away from the real settings and other tests.
constexpr char kProfileKey[] = "Software\\Ostrel\\LumaroBarTests";
// Subkey under the profile key that SaveBarState and LoadBarState write and read.
constexpr char kSection[] = "1.0\\BarState";

class TestApp : public AppBase {
public:
    // Points the app's registry profile at the tests' own key, which RemoveTestKeys clears before
    // and after each test.
    TestApp() { SetRegistryKey("Ostrel", "LumaroBarTests"); }

protected:
    // Returning true without setting anything up is enough for these tests.
    bool InitInstance() override { return true; }
};

// A route member that claims the commands it was told about.
class FakeTarget : public CommandTarget {
public:
    // What the target reports for one command: its enabled state, a check state where -1 leaves
    // the check alone, and a text where null leaves the text alone.
    struct Claim {
        bool enabled = true;
        int check = -1;
        const char* text = nullptr;
    };
    std::map<UINT, Claim> claims;

    // Returns false for ids without a claim, leaving them unclaimed by this target; for a claimed
    // id it sets the state and returns true.
    bool OnUpdateCommand(CommandState& state) override
    {
        auto found = claims.find(state.Id());
        if (found == claims.end())
            return false;
        state.Enable(found->second.enabled);
        if (found->second.check >= 0)
            state.SetCheck(found->second.check);
        if (found->second.text)
            state.SetText(found->second.text);
        return true;
    }
};

void RemoveTestKeys()
{
    // The tree is emptied first because RegDeleteKeyA can't remove a key that still has subkeys;
    // then the key itself goes.
    RegDeleteTreeA(HKEY_CURRENT_USER, kProfileKey);
    RegDeleteKeyA(HKEY_CURRENT_USER, kProfileKey);
    RegDeleteKeyA(HKEY_CURRENT_USER, "Software\\Ostrel");  // only when empty
}

// Sets the toggled bit of Num Lock and Caps Lock in this thread's key state.
void SetLockKeys(bool numLock, bool capsLock)
{
    BYTE keys[256];
    GetKeyboardState(keys);
    // Only bit 0, the toggle state, changes; the rest of each byte is kept. This changes the
    // thread's keyboard state, so callers save and restore it.
    keys[VK_NUMLOCK] = static_cast<BYTE>((keys[VK_NUMLOCK] & ~1) | (numLock ? 1 : 0));
    keys[VK_CAPITAL] = static_cast<BYTE>((keys[VK_CAPITAL] & ~1) | (capsLock ? 1 : 0));
    SetKeyboardState(keys);
}

std::string ControlPaneText(const StatusBar& bar, int index)
{
    char text[256] = "";
    // Reads the text from the status control itself, so it can be checked against what the bar
    // object reports.
    SendMessageA(bar.Handle(), SB_GETTEXTA, index, reinterpret_cast<LPARAM>(text));
    return text;
}

RECT RectInFrame(HWND child, HWND frame)
{
    RECT rect{};
    GetWindowRect(child, &rect);
    // The RECT is passed as two POINTs, turning both corners from screen into frame client
    // coordinates.
    MapWindowPoints(nullptr, frame, reinterpret_cast<POINT*>(&rect), 2);
    return rect;
}

TEST(PromptStrings, FieldsAreSplitAtTheNewline)
{
    struct Case {
        UINT id;
        int field;
        const char* expected;
    };
    // Prompt strings hold newline-separated fields: field 0 is the status prompt and field 1 the
    // tool tip; a field past the end, or a string that doesn't exist, gives empty text.
    const Case cases[] = {
        {kCompareFiles, 0, "Display the differences between two files"},
        {kCompareFiles, 1, "Compare Files"},
        {kCompareFiles, 2, ""},
        {59137, 0, "CAP"},  // a string without a tool tip
        {59137, 1, ""},
        {4242, 0, ""},  // no such string
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.expected, ResourceTextField(c.id, c.field)) << c.id << " field " << c.field;
    // The toolbar's tool tip for a command comes from the same prompt strings.
    EXPECT_EQ("Compare Folders", ToolBar::ToolTipText(kCompareFolders));
}

class ControlBars : public ::testing::Test {
protected:
    void SetUp() override
    {
        RemoveTestKeys();
        WNDCLASSA windowClass{};
        windowClass.lpfnWndProc = DefWindowProcA;
        windowClass.hInstance = GetModuleHandleA(nullptr);
        windowClass.hCursor = LoadCursor(nullptr, IDC_ARROW);
        windowClass.lpszClassName = "LumaroTests::BarFrame";
        RegisterClassA(&windowClass);
        frame_ = new FrameWindow;  // deletes itself when its window goes
        if (!frame_->LoadFrame(1, WS_OVERLAPPEDWINDOW, nullptr, nullptr, windowClass.lpszClassName, false)) {
            // A window that got as far as WM_NCDESTROY took the frame with it.
            frame_ = nullptr;
            GTEST_SKIP() << "no window can be created here (Wine needs a display)";
        }
        // A fixed 500 by 300 size gives the layout tests known widths to compare against.
        SetWindowPos(frame_->Handle(), nullptr, 0, 0, 500, 300, SWP_NOZORDER | SWP_NOACTIVATE);
    }

    void TearDown() override
    {
        // Destroying the window also deletes the frame object; the bars are fixture members and
        // are not owned by the frame.
        if (frame_)
            DestroyWindow(frame_->Handle());
        RemoveTestKeys();
    }

    void CreateBars()
    {
        // The status bar gets the line pane and the two lock panes; the message pane at index 0
        // comes ahead of them, which is why the layout test counts four panes.
        ASSERT_TRUE(toolBar_.Create(*frame_, kToolbarResource, "Lumaro"));
        ASSERT_TRUE(statusBar_.Create(*frame_, {kLinePane, StatusBar::kNumLockPane, StatusBar::kCapsLockPane}));
    }

    TestApp app_;
    FrameWindow* frame_ = nullptr;
    ToolBar toolBar_;
    StatusBar statusBar_;
};

TEST_F(ControlBars, FrameLaysOutToolbarOnTopAndStatusBarAtTheBottom)
{
    ASSERT_NO_FATAL_FAILURE(CreateBars());
    // The toolbar sits at the top edge, spans the client width and is exactly as tall as its fixed
    // layout asks.
    RECT client = frame_->ClientRect();
    RECT top = RectInFrame(toolBar_.Handle(), frame_->Handle());
    RECT bottom = RectInFrame(statusBar_.Handle(), frame_->Handle());
    EXPECT_EQ(0, top.top);
    EXPECT_EQ(client.right, top.right - top.left);
    EXPECT_EQ(toolBar_.CalcFixedLayout(true, true).cy, top.bottom - top.top);
    // The status bar ends at the bottom of the client area and spans its width.
    EXPECT_EQ(client.bottom, bottom.bottom);
    EXPECT_EQ(client.right, bottom.right - bottom.left);
    EXPECT_GT(bottom.bottom - bottom.top, 0);
    EXPECT_EQ(statusBar_.CalcFixedLayout(true, true).cy, bottom.bottom - bottom.top);
    // The frame knows its status bar once the bar is created on it.
    EXPECT_EQ(&statusBar_, frame_->GetStatusBar());

    // Panes are as wide as their texts: the line pane is wider than NUM and
    // CAP, which are equally wide; the message pane takes the rest.
    EXPECT_EQ(4, statusBar_.PaneCount());
    // Index 1 is the line pane; 2 and 3 are the NUM and CAP panes.
    EXPECT_GT(statusBar_.PaneWidth(1), statusBar_.PaneWidth(2));
    EXPECT_GT(statusBar_.PaneWidth(2), 0);
    // In a 500 pixel wide frame the message pane takes more than half the client width.
    EXPECT_GT(statusBar_.PaneWidth(0), client.right / 2);

    // The message pane follows the frame's width.
    SetWindowPos(frame_->Handle(), nullptr, 0, 0, 700, 300, SWP_NOZORDER | SWP_NOACTIVATE);
    // After widening by 200 pixels the message pane must exceed half the old client width plus
    // 150, so the added width goes to it.
    int widerMessagePane = statusBar_.PaneWidth(0);
    EXPECT_GT(widerMessagePane, client.right / 2 + 150);
}

TEST_F(ControlBars, MessagePaneShowsTextsAndFallsBackToTheIdlePrompt)
{
    ASSERT_NO_FATAL_FAILURE(CreateBars());
    // With no message set, the pane shows the idle prompt.
    EXPECT_EQ(kIdlePrompt, statusBar_.PaneText(0));
    frame_->SetMessageText("Comparing...");
    EXPECT_EQ("Comparing...", statusBar_.PaneText(0));
    EXPECT_EQ("Comparing...", ControlPaneText(statusBar_, 0));
    // An empty message brings back the idle prompt rather than leaving the pane blank.
    frame_->SetMessageText(std::string());
    EXPECT_EQ(kIdlePrompt, ControlPaneText(statusBar_, 0));
}

TEST_F(ControlBars, StatusPanesFollowCommandStatesAndKeyboard)
{
    ASSERT_NO_FATAL_FAILURE(CreateBars());
    FakeTarget target;
    // A route with only the fake target, so the line pane's state comes from its claim alone.
    CommandRoute route{&target};

    struct Step {
        bool claimed;
        bool enabled;
        const char* text;
        const char* expected;
    };
    const Step steps[] = {
        {true, true, "Ln 12", "Ln 12"}, {true, true, nullptr, "Ln 12"},  // enabled without text: kept
        {true, true, "Ln 7", "Ln 7"},   {true, false, "Ln 8", ""},       // disabled: blank
        {true, true, "Ln 9", "Ln 9"},   {false, true, nullptr, ""},      // nobody claims it: blank
    };
    // Each step clears the claims and claims at most the line pane, so only an enabled claim
    // without text carries the previous step's text over.
    for (const Step& step : steps) {
        target.claims.clear();
        if (step.claimed)
            target.claims[kLinePane] = FakeTarget::Claim{step.enabled, -1, step.text};
        // The bar's own copy of the text and the control's text must both match.
        statusBar_.UpdateCommandStates(route);
        EXPECT_EQ(step.expected, statusBar_.PaneText(1));
        EXPECT_EQ(step.expected, ControlPaneText(statusBar_, 1));
    }

    BYTE saved[256];
    // The keyboard state is saved here and restored at the end, because SetLockKeys changes it for
    // the whole thread.
    GetKeyboardState(saved);
    SetLockKeys(true, false);
    // The lock panes follow the keyboard toggles, not the route: NUM shows only with Num Lock on,
    // CAP only with Caps Lock on.
    statusBar_.UpdateCommandStates(route);
    EXPECT_EQ("NUM", ControlPaneText(statusBar_, 2));
    EXPECT_EQ("", ControlPaneText(statusBar_, 3));
    SetLockKeys(false, true);
    statusBar_.UpdateCommandStates(route);
    EXPECT_EQ("", ControlPaneText(statusBar_, 2));
    EXPECT_EQ("CAP", ControlPaneText(statusBar_, 3));
    SetKeyboardState(saved);
}

TEST_F(ControlBars, ToolbarButtonsComeFromEitherResourceLayout)
{
    // Both resource layouts must give the two compare buttons, a separator with id 0 and a button
    // carrying ToolBar::kBarId.
    const std::vector<UINT> expectedIds{kCompareFiles, kCompareFolders, 0, ToolBar::kBarId};
    for (UINT resource : {kToolbarResource, kVersionedToolbarResource}) {
        ToolBar bar;
        ASSERT_TRUE(bar.Create(*frame_, resource, "Lumaro")) << resource;
        EXPECT_EQ(expectedIds, bar.ButtonIds()) << resource;
        // The control itself holds four buttons too, the separator included.
        EXPECT_EQ(4, SendMessageA(bar.Handle(), TB_BUTTONCOUNT, 0, 0)) << resource;
        char text[64] = "";
        GetWindowTextA(bar.Handle(), text, sizeof text);
        EXPECT_STREQ("Lumaro", text);
        // Each local bar is taken off the frame before it goes out of scope, so the frame's list
        // holds no pointer to a destroyed bar; the list is checked empty at the end.
        frame_->RemoveControlBar(&bar);  // the frame does not own its bars
    }
    ToolBar missing;
    // An unknown resource id makes Create fail, leaving no window and no entry in the frame's list
    // of bars.
    EXPECT_FALSE(missing.Create(*frame_, 4242, "Lumaro"));
    EXPECT_EQ(nullptr, missing.Handle());
    EXPECT_TRUE(frame_->ControlBars().empty());
}

TEST_F(ControlBars, ToolbarButtonsFollowTheRoute)
{
    ASSERT_NO_FATAL_FAILURE(CreateBars());

    FakeTarget target;
    // The frame claims its bars' toggle commands and checks the shown ones.
    CommandRoute route{&target, frame_};
    auto enabled = [&](UINT id) { return SendMessageA(toolBar_.Handle(), TB_ISBUTTONENABLED, id, 0) != 0; };
    auto checked = [&](UINT id) { return SendMessageA(toolBar_.Handle(), TB_ISBUTTONCHECKED, id, 0) != 0; };

    // A claim with check 1 both enables and checks the button.
    target.claims[kCompareFiles] = FakeTarget::Claim{true, 1, nullptr};
    toolBar_.UpdateCommandStates(route);
    EXPECT_TRUE(enabled(kCompareFiles));
    EXPECT_TRUE(checked(kCompareFiles));
    EXPECT_FALSE(enabled(kCompareFolders));  // nobody claims it
    // The frame claims the bar's own id and checks it because the toolbar is shown.
    EXPECT_TRUE(enabled(ToolBar::kBarId));
    EXPECT_TRUE(checked(ToolBar::kBarId));

    // Claim{false, 0, nullptr} disables and unchecks; the default Claim enables and leaves the
    // check untouched, so the folders button stays unchecked.
    target.claims[kCompareFiles] = FakeTarget::Claim{false, 0, nullptr};
    target.claims[kCompareFolders] = FakeTarget::Claim{};
    toolBar_.UpdateCommandStates(route);
    EXPECT_FALSE(enabled(kCompareFiles));
    EXPECT_FALSE(checked(kCompareFiles));
    EXPECT_TRUE(enabled(kCompareFolders));
    EXPECT_FALSE(checked(kCompareFolders));
}

TEST_F(ControlBars, IdleUpdatesTheBarsOfChildWindowsToo)
{
    // An MDI frame with one child, built by the test helpers, gives a child window that carries
    // its own bar.
    MdiFrame* mdiFrame = test_mdi::CreateFrame();
    ASSERT_NE(mdiFrame, nullptr);
    MdiChildFrame* child = test_mdi::AddChild(mdiFrame);
    ASSERT_NE(child, nullptr);
    ToolBar childBar;
    ASSERT_TRUE(childBar.Create(*child, kToolbarResource, "Lumaro"));
    ShowWindow(childBar.Handle(), SW_SHOW);
    auto enabled = [&](UINT id) { return SendMessageA(childBar.Handle(), TB_ISBUTTONENABLED, id, 0) != 0; };
    // Buttons start out enabled after Create, so a disabled state afterwards can only come from
    // the idle pass.
    ASSERT_TRUE(enabled(kCompareFolders));

    // Nobody on the child's route claims the command: the idle update
    // disables its button, as it does on the top-level frames' bars.
    app_.OnIdle(0);
    EXPECT_FALSE(enabled(kCompareFolders));
    // Destroying the MDI frame takes its child window with it.
    DestroyWindow(mdiFrame->Handle());
}

TEST_F(ControlBars, ToolTipsAndFlyByPromptsComeFromThePromptStrings)
{
    ASSERT_NO_FATAL_FAILURE(CreateBars());
    // The toolbar's tool tip control is given as the sender in the notifications below.
    HWND toolTip = reinterpret_cast<HWND>(SendMessageA(toolBar_.Handle(), TB_GETTOOLTIPS, 0, 0));
    ASSERT_NE(nullptr, toolTip);

    // Asked either of the toolbar itself or of the frame it forwards to.
    for (HWND asked : {toolBar_.Handle(), frame_->Handle()}) {
        NMTTDISPINFOA info{};
        info.hdr.hwndFrom = toolTip;
        info.hdr.idFrom = kCompareFolders;
        info.hdr.code = TTN_GETDISPINFOA;
        // The ANSI request is answered with the tool tip text in lpszText.
        SendMessageA(asked, WM_NOTIFY, 0, reinterpret_cast<LPARAM>(&info));
        ASSERT_NE(nullptr, info.lpszText);
        EXPECT_STREQ("Compare Folders", info.lpszText);
    }
    NMTTDISPINFOW wide{};
    wide.hdr.hwndFrom = toolTip;
    wide.hdr.idFrom = kCompareFiles;
    wide.hdr.code = TTN_GETDISPINFOW;
    // The wide request, sent here for the other button, is answered with the text in UTF-16.
    SendMessageA(frame_->Handle(), WM_NOTIFY, 0, reinterpret_cast<LPARAM>(&wide));
    ASSERT_NE(nullptr, wide.lpszText);
    EXPECT_EQ(std::wstring(L"Compare Files"), wide.lpszText);

    NMTBHOTITEM hot{};
    hot.hdr.hwndFrom = toolBar_.Handle();
    hot.hdr.idFrom = toolBar_.Id();
    hot.hdr.code = TBN_HOTITEMCHANGE;
    // A mouse move onto a button puts that button's field 0 prompt into the message pane.
    hot.idNew = kCompareFiles;
    hot.dwFlags = HICF_MOUSE;
    SendMessageA(frame_->Handle(), WM_NOTIFY, hot.hdr.idFrom, reinterpret_cast<LPARAM>(&hot));
    EXPECT_EQ("Display the differences between two files", statusBar_.PaneText(0));

    hot.idOld = kCompareFiles;
    hot.idNew = 0;
    // Leaving with HICF_LEAVING and no new item puts the idle prompt back.
    hot.dwFlags = HICF_MOUSE | HICF_LEAVING;
    SendMessageA(frame_->Handle(), WM_NOTIFY, hot.hdr.idFrom, reinterpret_cast<LPARAM>(&hot));
    EXPECT_EQ(kIdlePrompt, statusBar_.PaneText(0));
}

TEST_F(ControlBars, BarStateRoundTripsThroughTheRegistry)
{
    ASSERT_NO_FATAL_FAILURE(CreateBars());
    // The toolbar is hidden and the status bar left shown before saving.
    toolBar_.SetShown(*frame_, false);
    EXPECT_FALSE(toolBar_.IsShown());
    frame_->SaveBarState(kSection);

    HKEY key = nullptr;
    ASSERT_EQ(ERROR_SUCCESS, RegOpenKeyExA(HKEY_CURRENT_USER, (std::string(kProfileKey) + "\\" + kSection).c_str(), 0,
                                           KEY_QUERY_VALUE, &key));
    // Starting at 7 keeps a query that writes nothing from passing as either 0 or 1.
    DWORD value = 7;
    DWORD size = sizeof value;
    // Each bar has its own DWORD value under the section; the hidden one must read 0 and the shown
    // one 1.
    EXPECT_EQ(ERROR_SUCCESS,
              RegQueryValueExA(key, "Bar59392Visible", nullptr, nullptr, reinterpret_cast<BYTE*>(&value), &size));
    EXPECT_EQ(0u, value);
    size = sizeof value;
    EXPECT_EQ(ERROR_SUCCESS,
              RegQueryValueExA(key, "Bar59393Visible", nullptr, nullptr, reinterpret_cast<BYTE*>(&value), &size));
    EXPECT_EQ(1u, value);
    RegCloseKey(key);

    // Showing the toolbar again before loading proves that the load restores the saved hidden
    // state.
    toolBar_.SetShown(*frame_, true);
    frame_->LoadBarState(kSection);
    EXPECT_FALSE(toolBar_.IsShown());
    EXPECT_TRUE(statusBar_.IsShown());
}

TEST_F(ControlBars, MissingBarStateLeavesTheBarsAsTheyAre)
{
    ASSERT_NO_FATAL_FAILURE(CreateBars());
    statusBar_.SetShown(*frame_, false);
    // With no key at all, both bars keep the state they have.
    frame_->LoadBarState(kSection);  // nothing saved yet
    EXPECT_TRUE(toolBar_.IsShown());
    EXPECT_FALSE(statusBar_.IsShown());

    // A value of another type counts as missing; the other bar still loads.
    HKEY key = nullptr;
    ASSERT_EQ(ERROR_SUCCESS, RegCreateKeyExA(HKEY_CURRENT_USER, (std::string(kProfileKey) + "\\" + kSection).c_str(), 0,
                                             nullptr, 0, KEY_SET_VALUE, nullptr, &key, nullptr));
    RegSetValueExA(key, "Bar59392Visible", 0, REG_SZ, reinterpret_cast<const BYTE*>("0"), 2);
    DWORD shown = 1;
    // This DWORD of 1 shows the status bar that was hidden above, while the string value for the
    // other bar is ignored.
    RegSetValueExA(key, "Bar59393Visible", 0, REG_DWORD, reinterpret_cast<const BYTE*>(&shown), sizeof shown);
    RegCloseKey(key);
    frame_->LoadBarState(kSection);
    EXPECT_TRUE(toolBar_.IsShown());
    EXPECT_TRUE(statusBar_.IsShown());
}

TEST_F(ControlBars, DockableToolbarStandsBetweenTopAndBottomBarsAndKeepsItsEdge)
{
    ASSERT_NO_FATAL_FAILURE(CreateBars());
    // Only a dockable bar can be moved to the left edge; RecalcLayout then places it.
    toolBar_.SetDockable(true);
    toolBar_.SetSide(BarSide::Left);
    frame_->RecalcLayout();
    const RECT client = frame_->ClientRect();
    const RECT bar = RectInFrame(toolBar_.Handle(), frame_->Handle());
    const RECT status = RectInFrame(statusBar_.Handle(), frame_->Handle());
    EXPECT_EQ(0, bar.left);
    EXPECT_EQ(0, bar.top);
    EXPECT_EQ(status.top, bar.bottom) << "the status bar keeps the whole width";
    EXPECT_EQ(client.right, status.right - status.left);
    // Its width is what CalcFixedLayout gives with these arguments, and one column of buttons
    // keeps it narrow.
    EXPECT_EQ(toolBar_.CalcFixedLayout(true, false).cx, bar.right - bar.left);
    EXPECT_LT(bar.right - bar.left, 60) << "one column of buttons";

    // The saved side comes back on load even after the bar is moved elsewhere.
    frame_->SaveBarState(kSection);
    toolBar_.SetSide(BarSide::Top);
    frame_->LoadBarState(kSection);
    EXPECT_EQ(BarSide::Left, toolBar_.Side());

    // A bar that may not move keeps its edge whatever the registry says.
    toolBar_.SetSide(BarSide::Right);
    frame_->SaveBarState(kSection);
    toolBar_.SetDockable(false);
    toolBar_.SetSide(BarSide::Top);
    // With docking off, the Right side saved just before is ignored and the bar stays at the top.
    frame_->LoadBarState(kSection);
    EXPECT_EQ(BarSide::Top, toolBar_.Side());
}

}  // namespace
