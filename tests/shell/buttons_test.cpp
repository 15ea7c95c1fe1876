/*
 * Tests the owner-drawn browse button and the change-button window. The geometry helpers for image
 * origin and image index are checked against worked numbers. Drawing is checked by painting into a
 * 64 by 64 memory bitmap and sampling pixels against system colours. The change button is created
 * under a hidden test parent and driven by sending mouse messages directly. The WM_COMMAND
 * messages it sends are counted through a global log filled by the parent's window procedure.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "resources/resource_ids.h"
#include "shell/common/browse_button.h"
#include "shell/common/change_button.h"

namespace {

// Solid red images make every image pixel easy to tell from the face and frame colours.
constexpr COLORREF kImageColour = RGB(255, 0, 0);
constexpr int kChangeButtonId = 1003;

// ---- geometry -------------------------------------------------------------

struct BrowseOriginCase {
    RECT item;
    int width, height;
    bool centred, pressed;
    POINT expected;
};

// The origin sits two pixels inside the rectangle and is centred in the remaining room, plus one
// on each axis when pressed. For example, a 20-wide item leaves 16 of room, and (16 - 10) / 2 + 2
// = 5. Uncentred images rest on the bottom instead: 20 - 2 - 10 = 8. For 21 pixels of room, (17 -
// 10) / 2 gives 3, so 10 + 2 + 3 = 15. Room smaller than the image gives a negative offset: 2 + (8
// - 10) / 2 = 1.
TEST(BrowseImageOrigin, CentresInTheRectangleTwoPixelsInside)
{
    const BrowseOriginCase cases[] = {
        {{0, 0, 20, 20}, 10, 10, true, false, {5, 5}},
        {{0, 0, 20, 20}, 10, 10, true, true, {6, 6}},
        {{0, 0, 20, 20}, 10, 10, false, false, {5, 8}},  // resting on the bottom
        {{0, 0, 20, 20}, 10, 10, false, true, {6, 9}},
        {{10, 4, 31, 25}, 10, 6, true, false, {15, 11}},  // odd room rounds down
        {{0, 0, 12, 12}, 10, 10, true, false, {1, 1}},    // larger than the room
    };
    for (const auto& c : cases) {
        POINT origin = BrowseImageOrigin(c.item, c.width, c.height, c.centred, c.pressed);
        EXPECT_EQ(origin.x, c.expected.x) << c.item.left << "," << c.item.right;
        EXPECT_EQ(origin.y, c.expected.y) << c.item.top << "," << c.item.bottom;
    }
}

// The arrow is centred in the whole client area: (16 - 5) / 2 = 5 and (16 - 7) / 2 = 4. Pressed
// adds one on each axis, so a 17 by 20 client gives 6 + 1 = 7 and 6 + 1 = 7.
TEST(ChangeButtonImageOrigin, CentresTheFiveBySevenArrow)
{
    struct Case {
        RECT client;
        bool pressed;
        POINT expected;
    };
    const Case cases[] = {
        {{0, 0, 16, 16}, false, {5, 4}},
        {{0, 0, 16, 16}, true, {6, 5}},
        {{0, 0, 17, 17}, false, {6, 5}},
        {{0, 0, 17, 20}, true, {7, 7}},
    };
    for (const auto& c : cases) {
        POINT origin = ChangeButtonImageOrigin(c.client, c.pressed);
        EXPECT_EQ(origin.x, c.expected.x) << c.client.right << " pressed " << c.pressed;
        EXPECT_EQ(origin.y, c.expected.y) << c.client.bottom << " pressed " << c.pressed;
    }
}

// With 0 and 1 as the first two arguments, the results are 0 for normal, 1 for pressed, and 2 or 3
// for the same two states when greyed.
TEST(ChangeButtonImageIndex, PressedOrNormalAndGreyedTwoFurther)
{
    EXPECT_EQ(ChangeButtonImageIndex(0, 1, false, true), 0);
    EXPECT_EQ(ChangeButtonImageIndex(0, 1, true, true), 1);
    EXPECT_EQ(ChangeButtonImageIndex(0, 1, false, false), 2);
    EXPECT_EQ(ChangeButtonImageIndex(0, 1, true, false), 3);
}

// ---- drawing into a memory device context ----------------------------------

// A 10-pixel image list whose images are solid red, and a 64 x 64 memory
// bitmap to draw on.
class ButtonDrawingTest : public ::testing::Test {
protected:
    // Builds a masked image list from a 40 by 10 strip, giving four 10 by 10 red images. Grey is
    // given as the mask colour and the strip is all red, so every image pixel stays opaque.
    void SetUp() override
    {
        images_ = ImageList_Create(10, 10, ILC_COLOR24 | ILC_MASK, 4, 5);
        ASSERT_NE(images_, nullptr);
        HDC screen = GetDC(nullptr);
        HBITMAP strip = CreateCompatibleBitmap(screen, 40, 10);
        dc_ = CreateCompatibleDC(screen);
        canvas_ = CreateCompatibleBitmap(screen, 64, 64);
        ReleaseDC(nullptr, screen);
        HGDIOBJ old = SelectObject(dc_, strip);
        RECT all{0, 0, 40, 10};
        HBRUSH red = CreateSolidBrush(kImageColour);
        FillRect(dc_, &all, red);
        DeleteObject(red);
        // The strip is deselected before it is added to the list and deleted, since a bitmap still
        // selected into a DC cannot be deleted.
        SelectObject(dc_, old);
        // The first image added gets index 0, which the drawing tests use.
        ASSERT_EQ(ImageList_AddMasked(images_, strip, RGB(192, 192, 192)), 0);
        DeleteObject(strip);
        // The canvas stays selected for the whole test and is painted white; the previous object
        // is kept so TearDown can restore it.
        oldCanvas_ = SelectObject(dc_, canvas_);
        RECT canvas{0, 0, 64, 64};
        FillRect(dc_, &canvas, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
    }
    void TearDown() override
    {
        // The old object is restored first, so the canvas is no longer selected when it is
        // deleted.
        SelectObject(dc_, oldCanvas_);
        DeleteObject(canvas_);
        DeleteDC(dc_);
        ImageList_Destroy(images_);
    }
    // Returns a zeroed DRAWITEMSTRUCT for a button, aimed at the memory DC with the given
    // rectangle and state.
    DRAWITEMSTRUCT Item(const RECT& rect, UINT state) const
    {
        DRAWITEMSTRUCT item{};
        item.CtlType = ODT_BUTTON;
        item.hDC = dc_;
        item.rcItem = rect;
        item.itemState = state;
        return item;
    }
    COLORREF At(int x, int y) const { return GetPixel(dc_, x, y); }

    HIMAGELIST images_ = nullptr;
    HDC dc_ = nullptr;
    HBITMAP canvas_ = nullptr;
    HGDIOBJ oldCanvas_ = nullptr;
};

// A 30 by 24 item with a centred 10 by 10 image gives an origin of x = 2 + (26 - 10) / 2 = 10 and
// y = 2 + (20 - 10) / 2 = 7. The image therefore covers 10..19 by 7..16, with button face on
// either side.
TEST_F(ButtonDrawingTest, BrowseButtonPutsTheImageAtItsOriginAndFramesTheButton)
{
    CBrowseButton button;
    button.SetImage(images_, 10, 10, 0, true);
    const RECT rect{0, 0, 30, 24};

    button.DrawItem(Item(rect, 0));
    EXPECT_EQ(At(0, 0), GetSysColor(COLOR_3DLIGHT));
    EXPECT_EQ(At(29, 23), GetSysColor(COLOR_3DDKSHADOW));
    EXPECT_EQ(At(1, 1), GetSysColor(COLOR_BTNHIGHLIGHT));
    EXPECT_EQ(At(28, 22), GetSysColor(COLOR_BTNSHADOW));
    EXPECT_EQ(At(10, 7), kImageColour);
    EXPECT_EQ(At(19, 16), kImageColour);
    EXPECT_EQ(At(9, 7), GetSysColor(COLOR_BTNFACE));
    EXPECT_EQ(At(20, 16), GetSysColor(COLOR_BTNFACE));

    // Pressed, both outer corners take the shadow colour, and the image moves one pixel to 11..20
    // by 8..17.
    button.DrawItem(Item(rect, ODS_SELECTED));
    EXPECT_EQ(At(0, 0), GetSysColor(COLOR_BTNSHADOW));
    EXPECT_EQ(At(29, 23), GetSysColor(COLOR_BTNSHADOW));
    EXPECT_EQ(At(1, 1), GetSysColor(COLOR_BTNFACE));
    EXPECT_EQ(At(10, 7), GetSysColor(COLOR_BTNFACE));
    EXPECT_EQ(At(11, 8), kImageColour);
    EXPECT_EQ(At(20, 17), kImageColour);
}

// Bottom-aligned, the image starts at y = 24 - 2 - 10 = 12 and ends at 21; the row above it is
// button face.
TEST_F(ButtonDrawingTest, BrowseButtonBottomAlignsAndClipsTheImage)
{
    CBrowseButton button;
    button.SetImage(images_, 10, 10, 0, false);
    button.DrawItem(Item({0, 0, 30, 24}, 0));
    EXPECT_EQ(At(10, 12), kImageColour);
    EXPECT_EQ(At(10, 21), kImageColour);
    EXPECT_EQ(At(10, 11), GetSysColor(COLOR_BTNFACE));

    // Too small for the image: the frame stays whole.
    button.SetImage(images_, 10, 10, 0, true);
    // The origin here is 1, inside the frame, yet the frame pixels survive and red first appears
    // at 2,2, so the image is clipped to the inside of the frame.
    button.DrawItem(Item({0, 0, 12, 12}, 0));
    EXPECT_EQ(At(1, 1), GetSysColor(COLOR_BTNHIGHLIGHT));
    EXPECT_EQ(At(10, 10), GetSysColor(COLOR_BTNSHADOW));
    EXPECT_EQ(At(2, 2), kImageColour);
}

// Every state is drawn with and without an image (image 3, the last of the strip); only the outer
// top-left corner is checked, and it shows shadow exactly when the state is selected.
TEST_F(ButtonDrawingTest, BrowseButtonDrawsEveryStateWithAndWithoutImages)
{
    const UINT states[] = {
        0, ODS_SELECTED, ODS_DISABLED, ODS_FOCUS, ODS_FOCUS | ODS_SELECTED, ODS_DISABLED | ODS_FOCUS};
    CBrowseButton bare;
    CBrowseButton button;
    button.SetImage(images_, 10, 10, 3, true);
    for (UINT state : states) {
        bare.DrawItem(Item({0, 0, 22, 22}, state));
        button.DrawItem(Item({0, 0, 22, 22}, state));
        EXPECT_EQ(At(0, 0), GetSysColor(state & ODS_SELECTED ? COLOR_BTNSHADOW : COLOR_3DLIGHT));
    }
    // Degenerate rectangles draw nothing harmful.
    button.DrawItem(Item({0, 0, 0, 0}, 0));
    button.DrawItem(Item({5, 5, 3, 3}, ODS_SELECTED));
}

// Unpressed, the arrow origin is 5,4, so a 10-pixel image would reach x = 14; it stops at 13
// because drawing is clipped, leaving the inner shadow at 14 and the dark outer frame at 15.
TEST_F(ButtonDrawingTest, ChangeButtonClipsItsImageToTheInside)
{
    PaintChangeButton(dc_, {0, 0, 16, 16}, images_, 0, false);
    EXPECT_EQ(At(5, 4), kImageColour);
    EXPECT_EQ(At(13, 13), kImageColour);
    EXPECT_EQ(At(4, 4), GetSysColor(COLOR_BTNFACE));
    EXPECT_EQ(At(14, 10), GetSysColor(COLOR_BTNSHADOW));  // inner frame survives
    EXPECT_EQ(At(15, 10), GetSysColor(COLOR_3DDKSHADOW));

    // Pressed with image 1, the origin shifts to 6,5 and the image is again clipped short of the
    // frame.
    PaintChangeButton(dc_, {0, 0, 16, 16}, images_, 1, true);
    EXPECT_EQ(At(5, 4), GetSysColor(COLOR_BTNFACE));
    EXPECT_EQ(At(6, 5), kImageColour);
    EXPECT_EQ(At(14, 14), kImageColour);
    EXPECT_EQ(At(15, 10), GetSysColor(COLOR_BTNSHADOW));
}

// ---- the change button window ----------------------------------------------

constexpr char kParentClass[] = "LumaroTest::ButtonParent";

// A global log, because the parent's window procedure is a free function; it is reset in SetUp and
// before each case.
struct CommandLog {
    int count = 0;
    WPARAM wParam = 0;
    LPARAM lParam = 0;
};
CommandLog commands;

// Records every WM_COMMAND and hands all other messages to the default procedure.
LRESULT CALLBACK ParentProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_COMMAND) {
        ++commands.count;
        commands.wParam = wParam;
        commands.lParam = lParam;
        return 0;
    }
    return DefWindowProcA(hwnd, message, wParam, lParam);
}

class ChangeButtonTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        WNDCLASSA windowClass{};
        windowClass.lpfnWndProc = ParentProc;
        windowClass.hInstance = GetModuleHandleA(nullptr);
        windowClass.lpszClassName = kParentClass;
        // The result is ignored, so a class already registered by an earlier test does not stop
        // this one.
        RegisterClassA(&windowClass);
        parent_ = CreateWindowExA(0, kParentClass, "buttons", WS_OVERLAPPEDWINDOW, 0, 0, 200, 200, nullptr, nullptr,
                                  GetModuleHandleA(nullptr), nullptr);
        ASSERT_NE(parent_, nullptr);
        // A 16 by 16 button, so client x and y run from 0 to 15.
        ASSERT_TRUE(button_.Create(parent_, kChangeButtonId, {10, 10, 26, 26}));
        // Cleared after creation, so only commands sent by the steps of a test are counted.
        commands = CommandLog{};
    }
    void TearDown() override
    {
        button_.Destroy();
        DestroyWindow(parent_);
    }
    // Button messages carry MK_LBUTTON, while moves carry no key flags; lParam packs the client
    // coordinates.
    void Send(UINT message, int x, int y)
    {
        SendMessageA(button_.Handle(), message, message == WM_MOUSEMOVE ? 0 : MK_LBUTTON, MAKELPARAM(x, y));
    }

    HWND parent_ = nullptr;
    CNewFFRWButton button_{IDS_NEXT_CHANGE};
};

TEST_F(ChangeButtonTest, SendsOneCommandOnlyWhenReleasedOverTheButton)
{
    struct Step {
        UINT message;
        int x, y;
    };
    struct Case {
        const char* name;
        std::vector<Step> steps;
        int commands;
    };
    // A double click counts as a press; dragging out to x = 40 or releasing at x = -3 cancels;
    // moving back inside restores the click; a release without a press, or a second release, sends
    // nothing.
    const Case cases[] = {
        {"click", {{WM_LBUTTONDOWN, 5, 5}, {WM_LBUTTONUP, 5, 5}}, 1},
        {"double click", {{WM_LBUTTONDBLCLK, 5, 5}, {WM_LBUTTONUP, 8, 8}}, 1},
        {"dragged out", {{WM_LBUTTONDOWN, 5, 5}, {WM_MOUSEMOVE, 40, 5}, {WM_LBUTTONUP, 40, 5}}, 0},
        {"released left of it", {{WM_LBUTTONDOWN, 5, 5}, {WM_LBUTTONUP, -3, 5}}, 0},
        {"back in", {{WM_LBUTTONDOWN, 5, 5}, {WM_MOUSEMOVE, 5, 40}, {WM_MOUSEMOVE, 6, 6}, {WM_LBUTTONUP, 6, 6}}, 1},
        {"release without press", {{WM_LBUTTONUP, 5, 5}}, 0},
        {"second release", {{WM_LBUTTONDOWN, 5, 5}, {WM_LBUTTONUP, 5, 5}, {WM_LBUTTONUP, 5, 5}}, 1},
    };
    for (const auto& c : cases) {
        commands = CommandLog{};
        for (const auto& step : c.steps)
            Send(step.message, step.x, step.y);
        // After every case the button must be unpressed and must not hold the capture, so no case
        // leaks state into the next.
        EXPECT_EQ(commands.count, c.commands) << c.name;
        EXPECT_FALSE(button_.IsPressed()) << c.name;
        EXPECT_NE(GetCapture(), button_.Handle()) << c.name;
        if (c.commands == 1) {
            // The command carries the control id in the low word of wParam and the button's window
            // handle in lParam.
            EXPECT_EQ(LOWORD(commands.wParam), kChangeButtonId) << c.name;
            EXPECT_EQ(commands.lParam, reinterpret_cast<LPARAM>(button_.Handle())) << c.name;
        }
    }
}

TEST_F(ChangeButtonTest, PressedFollowsThePointerWhileCaptured)
{
    Send(WM_LBUTTONDOWN, 5, 5);
    EXPECT_TRUE(button_.IsPressed());
    EXPECT_EQ(GetCapture(), button_.Handle());
    Send(WM_MOUSEMOVE, 16, 5);  // the client area ends before x = 16
    EXPECT_FALSE(button_.IsPressed());
    Send(WM_MOUSEMOVE, 15, 15);
    EXPECT_TRUE(button_.IsPressed());

    // Capture taken away: the next move clears the pressed look, and the
    // release sends nothing.
    ReleaseCapture();
    EXPECT_TRUE(button_.IsPressed());
    Send(WM_MOUSEMOVE, 5, 5);
    EXPECT_FALSE(button_.IsPressed());
    Send(WM_LBUTTONUP, 5, 5);
    EXPECT_EQ(commands.count, 0);
}

// Asks the button's tooltip for the text of the tool keyed by the button's window, as both owner
// and id, into an 80-character buffer.
std::string ToolTipText(const CNewFFRWButton& button)
{
    char text[80] = "";
    TOOLINFOA tool{};
    tool.cbSize = TTTOOLINFOA_V2_SIZE;
    tool.hwnd = button.Handle();
    tool.uId = reinterpret_cast<UINT_PTR>(button.Handle());
    tool.lpszText = text;
    SendMessageA(button.ToolTip(), TTM_GETTEXTA, sizeof(text), reinterpret_cast<LPARAM>(&tool));
    return text;
}

TEST_F(ChangeButtonTest, ToolTipShowsTheStringGivenAtConstruction)
{
    ASSERT_NE(button_.ToolTip(), nullptr);
    // The text comes from the string resource given to the constructor.
    EXPECT_EQ(ToolTipText(button_), "Next Change");

    CNewFFRWButton previous(IDS_PREVIOUS_CHANGE);
    ASSERT_TRUE(previous.Create(parent_, 1000, {10, 30, 26, 46}));
    EXPECT_EQ(ToolTipText(previous), "Previous Change");

    // The handle is read before Destroy, so the check can show the tooltip window is destroyed
    // with the button.
    HWND toolTip = previous.ToolTip();
    previous.Destroy();
    EXPECT_FALSE(IsWindow(toolTip));
}

TEST_F(ChangeButtonTest, PaintsInEveryStateThroughItsWindow)
{
    HIMAGELIST images = ImageList_Create(10, 10, ILC_COLOR24 | ILC_MASK, 4, 5);
    // Images are attached so that painting in both enabled states goes through the image-drawing
    // path.
    button_.SetImages(images, 0, 1);
    // The parent stays hidden (faster under Wine), so paint on request.
    for (bool enabled : {true, false}) {
        EnableWindow(button_.Handle(), enabled);
        Send(WM_LBUTTONDOWN, 5, 5);
        SendMessageA(button_.Handle(), WM_PAINT, 0, 0);
        Send(WM_LBUTTONUP, 5, 5);
        SendMessageA(button_.Handle(), WM_PAINT, 0, 0);
    }
    // The images are detached before the list is destroyed, so the button no longer holds a
    // destroyed list.
    button_.SetImages(nullptr, 0, 1);
    ImageList_Destroy(images);
}

}  // namespace
