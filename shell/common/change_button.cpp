/*
 * Draws and runs the small image buttons: the free functions work out the frame, face, image index
 * and image position, and CNewFFRWButton uses them to paint its own registered window class. The
 * button's state is a single pressed_ flag. A left press captures the mouse, moves while captured
 * press or release the button as the pointer enters or leaves the client area, and a release
 * inside sends WM_COMMAND with BN_CLICKED to the parent. Every mouse message except double clicks
 * is relayed to the button's own tool tip before it is handled.
 */
#include "shell/common/change_button.h"

#include <windowsx.h>

#include "framework/resource_text.h"
#include "shell/common/browse_button.h"

POINT ChangeButtonImageOrigin(const RECT& client, bool pressed)
{
    int width = client.right - client.left;
    int height = client.bottom - client.top;
    // For a 15 x 15 client area at 0,0 the origin is (5, 4), and (6, 5) while pressed. Odd sizes
    // round down: a 16 x 16 area also gives (5, 4).
    POINT origin{client.left + (width - 5) / 2, client.top + (height - 7) / 2};
    if (pressed) {
        ++origin.x;
        ++origin.y;
    }
    return origin;
}

int ChangeButtonImageIndex(int normalIndex, int pressedIndex, bool pressed, bool enabled)
{
    // With normal 0 and pressed 1, a disabled button shows image 2 when up and 3 when pressed, so
    // each list must hold four images from normalIndex on.
    return (pressed ? pressedIndex : normalIndex) + (enabled ? 0 : 2);
}

void PaintChangeButton(HDC dc, const RECT& client, HIMAGELIST images, int imageIndex, bool pressed)
{
    RECT inside = DrawButtonFrame(dc, client, pressed);
    FillRect(dc, &inside, GetSysColorBrush(COLOR_BTNFACE));
    // Without images the button still shows its frame and face.
    if (!images)
        return;
    POINT origin = ChangeButtonImageOrigin(client, pressed);
    int saved = SaveDC(dc);
    // The clip keeps an image larger than the inside of the frame from drawing over the frame;
    // SaveDC and RestoreDC drop the clip again afterwards.
    IntersectClipRect(dc, inside.left, inside.top, inside.right, inside.bottom);
    ImageList_Draw(images, imageIndex, dc, origin.x, origin.y, ILD_TRANSPARENT);
    RestoreDC(dc, saved);
}

constexpr char CNewFFRWButton::kClassName[];

bool CNewFFRWButton::RegisterWindowClass()
{
    HINSTANCE instance = GetModuleHandleA(nullptr);
    WNDCLASSA existing{};
    // The class is registered once per process; every later button finds it and reuses it.
    if (GetClassInfoA(instance, kClassName, &existing))
        return true;
    WNDCLASSA windowClass{};
    // Double clicks arrive as such and press the button like a first click.
    windowClass.style = CS_DBLCLKS | CS_HREDRAW | CS_VREDRAW;
    windowClass.lpfnWndProc = DefWindowProcA;
    windowClass.hInstance = instance;
    windowClass.hCursor = LoadCursor(nullptr, IDC_ARROW);
    windowClass.lpszClassName = kClassName;
    return RegisterClassA(&windowClass) != 0;
}

bool CNewFFRWButton::Create(HWND parent, int id, const RECT& rect)
{
    if (!RegisterWindowClass())
        return false;
    // A child window's control id travels in the menu parameter; it is what GetDlgCtrlID returns
    // when the command is sent.
    if (!Window::Create(0, kClassName, "", WS_CHILD | WS_VISIBLE, rect.left, rect.top, rect.right - rect.left,
                        rect.bottom - rect.top, parent, reinterpret_cast<HMENU>(static_cast<INT_PTR>(id))))
        return false;
    // A tool tip that cannot be made does not fail Create; the button then works without one.
    CreateToolTip();
    return true;
}

void CNewFFRWButton::CreateToolTip()
{
    INITCOMMONCONTROLSEX controls{sizeof(controls), ICC_WIN95_CLASSES};
    InitCommonControlsEx(&controls);
    toolTip_ = CreateWindowExA(0, TOOLTIPS_CLASSA, nullptr, WS_POPUP | TTS_ALWAYSTIP, CW_USEDEFAULT, CW_USEDEFAULT,
                               CW_USEDEFAULT, CW_USEDEFAULT, Handle(), nullptr, GetModuleHandleA(nullptr), nullptr);
    if (!toolTip_)
        return;
    // The tool tip copies the text; the member keeps it for the whole life
    // of the button anyway.
    toolTipText_ = LoadResourceText(toolTipString_);
    TOOLINFOA tool{};
    // The size that common controls before version 6 also accept.
    tool.cbSize = TTTOOLINFOA_V2_SIZE;
    // With TTF_IDISHWND the tool is the button window itself, identified by its handle in uId, so
    // the whole button shows the tip.
    tool.uFlags = TTF_IDISHWND;
    tool.hwnd = Handle();
    tool.uId = reinterpret_cast<UINT_PTR>(Handle());
    // The pointer is into toolTipText_, which was loaded just before this.
    tool.lpszText = &toolTipText_[0];
    SendMessageA(toolTip_, TTM_ADDTOOLA, 0, reinterpret_cast<LPARAM>(&tool));
}

void CNewFFRWButton::SetImages(HIMAGELIST images, int normalIndex, int pressedIndex)
{
    images_ = images;
    normalIndex_ = normalIndex;
    pressedIndex_ = pressedIndex;
    // Before Create there is no window to repaint; the images are used at the first paint.
    if (Handle())
        Invalidate();
}

void CNewFFRWButton::RelayToToolTip(UINT message, WPARAM wParam, LPARAM lParam)
{
    if (!toolTip_)
        return;
    MSG msg{};
    msg.hwnd = Handle();
    msg.message = message;
    msg.wParam = wParam;
    msg.lParam = lParam;
    // The tool tip wants each relayed message with its queue time and its screen position, as it
    // would come from GetMessage.
    msg.time = GetMessageTime();
    DWORD position = GetMessagePos();
    msg.pt.x = GET_X_LPARAM(position);
    msg.pt.y = GET_Y_LPARAM(position);
    SendMessageA(toolTip_, TTM_RELAYEVENT, 0, reinterpret_cast<LPARAM>(&msg));
}

bool CNewFFRWButton::PointerInside(LPARAM lParam) const
{
    // GET_X_LPARAM keeps the sign, so a captured pointer left of or above the button gives a
    // negative point that falls outside.
    POINT point{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)};
    RECT client = ClientRect();
    return PtInRect(&client, point) != FALSE;
}

void CNewFFRWButton::SetPressed(bool pressed)
{
    // Repainting only on a change keeps every mouse move over a pressed button from redrawing it.
    if (pressed_ == pressed)
        return;
    pressed_ = pressed;
    Invalidate();
}

void CNewFFRWButton::OnLeftButtonDown()
{
    // The capture makes moves and the release outside the button still reach it.
    SetCapture(Handle());
    pressed_ = true;
    Invalidate();
}

void CNewFFRWButton::OnMouseMove(LPARAM lParam)
{
    if (GetCapture() == Handle())
        SetPressed(PointerInside(lParam));
    else
        SetPressed(false);
}

void CNewFFRWButton::OnLeftButtonUp(LPARAM lParam)
{
    // The press ends and is repainted even when the capture was already lost elsewhere; only a
    // release while captured can click.
    pressed_ = false;
    Invalidate();
    if (GetCapture() != Handle())
        return;
    ReleaseCapture();
    // The parent may destroy this button while handling the command, so
    // nothing of this object is touched afterwards.
    if (PointerInside(lParam)) {
        HWND self = Handle();
        // The control id is the one Create gave the window.
        int id = GetDlgCtrlID(self);
        SendMessageA(GetParent(self), WM_COMMAND, MAKEWPARAM(id, BN_CLICKED), reinterpret_cast<LPARAM>(self));
    }
}

void CNewFFRWButton::OnPaint()
{
    PAINTSTRUCT paint;
    HDC dc = BeginPaint(Handle(), &paint);
    // A disabled button shows its greyed image, two places after the normal or pressed one.
    bool enabled = IsWindowEnabled(Handle()) != FALSE;
    PaintChangeButton(dc, ClientRect(), images_, ChangeButtonImageIndex(normalIndex_, pressedIndex_, pressed_, enabled),
                      pressed_);
    EndPaint(Handle(), &paint);
}

LRESULT CNewFFRWButton::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message >= WM_MOUSEFIRST && message <= WM_MOUSELAST && message != WM_LBUTTONDBLCLK &&
        message != WM_RBUTTONDBLCLK)
        RelayToToolTip(message, wParam, lParam);

    switch (message) {
    case WM_LBUTTONDOWN:
    case WM_LBUTTONDBLCLK: OnLeftButtonDown(); return 0;
    case WM_MOUSEMOVE: OnMouseMove(lParam); return 0;
    case WM_LBUTTONUP: OnLeftButtonUp(lParam); return 0;
    case WM_PAINT: OnPaint(); return 0;
    case WM_ERASEBKGND: return 1;  // painting covers the whole client area
    case WM_ENABLE:
    case WM_SYSCOLORCHANGE:
    // These change the greyed look, colours or metrics, so the button redraws; the message then
    // goes on to the default handling.
    case WM_SETTINGCHANGE: Invalidate(); break;
    case WM_DESTROY:
        // The tool tip is owned by the top-level window, not by this child,
        // so it would outlive the button.
        if (toolTip_) {
            DestroyWindow(toolTip_);
            // Cleared so that RelayToToolTip sends nothing to the destroyed tool tip.
            toolTip_ = nullptr;
        }
        break;
    default: break;
    }
    return DefaultProc(message, wParam, lParam);
}
