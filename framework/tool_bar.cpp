/*
 * Builds a flat toolbar from a toolbar resource and the bitmap with the same number, then keeps it
 * in step with its frame. Create makes the control, LoadButtons parses the button ids and gives
 * one image to each non-separator button, and ArrangeButtons lays the buttons out in a row or a
 * column to suit the bar's side. CalcFixedLayout reports the size the frame's layout places it in.
 * At idle, UpdateCommandStates copies the enabled and checked states from the command route. Tool
 * tip and hot-item notifications fill tips from the second field of a command's prompt string and
 * put the first field in the frame's message text.
 */
#include "framework/tool_bar.h"

#include <commctrl.h>

#include <algorithm>

#include "framework/frame_window.h"
#include "framework/resource_text.h"

namespace {

// The resource type of toolbar button lists.
constexpr WORD kToolbarResourceType = 241;
// Space around the buttons: the bar is a little taller than they are.
constexpr int kBarMargin = 4;

// Button ids of a toolbar resource, 0 for a separator. Two layouts exist:
// WORD version 1, width, height, count, ids (as resource compilers of the
// platform write it), and DWORD width, height, count, ids without a version
// (as windres writes its TOOLBAR statement).
bool ParseToolbarResource(const void* data, DWORD bytes, int& imageWidth, int& imageHeight, std::vector<UINT>& ids)
{
    // The ids are cleared first, so a failed parse leaves no ids behind.
    ids.clear();
    const auto* dwords = static_cast<const DWORD*>(data);
    // The DWORD layout is tried first and accepted only when the byte size matches exactly: three
    // buttons need (3 + 3) * 4 = 24 bytes. A count of 0x10000 or more sends the data to the WORD
    // reading instead.
    if (bytes >= 3 * sizeof(DWORD) && dwords[2] < 0x10000 && bytes == (3 + dwords[2]) * sizeof(DWORD)) {
        imageWidth = static_cast<int>(dwords[0]);
        imageHeight = static_cast<int>(dwords[1]);
        ids.assign(dwords + 3, dwords + 3 + dwords[2]);
    } else {
        const auto* words = static_cast<const WORD*>(data);
        // The WORD layout needs version 1 and at least (4 + count) words. Three buttons take 14
        // bytes, and bytes past that are ignored.
        if (bytes < 4 * sizeof(WORD) || words[0] != 1 || bytes < (4u + words[3]) * sizeof(WORD))
            return false;
        imageWidth = words[1];
        imageHeight = words[2];
        ids.assign(words + 4, words + 4 + words[3]);
    }
    // A positive width keeps the division in LoadButtons defined, and sizes below 0x8000 fit the
    // 16-bit halves that MAKELONG packs.
    return imageWidth > 0 && imageHeight > 0 && imageWidth < 0x8000 && imageHeight < 0x8000;
}

}  // namespace

ToolBar::~ToolBar()
{
    // The window may never have received WM_NCDESTROY, which would otherwise have released the
    // bitmap.
    if (bitmap_)
        DeleteObject(bitmap_);
}

bool ToolBar::Create(FrameWindow& frame, UINT toolbarResourceId, const char* windowText)
{
    // The toolbar window class must be registered before CreateWindowEx can use it.
    INITCOMMONCONTROLSEX controls{sizeof controls, ICC_BAR_CLASSES};
    InitCommonControlsEx(&controls);

    frame_ = &frame;
    // CCS_NOPARENTALIGN and CCS_NORESIZE leave position and size to the frame's layout, so the
    // control starts at zero size.
    const DWORD style =
        WS_CHILD | WS_VISIBLE | TBSTYLE_FLAT | TBSTYLE_TOOLTIPS | CCS_NOPARENTALIGN | CCS_NORESIZE | CCS_NODIVIDER;
    if (!Window::Create(0, TOOLBARCLASSNAMEA, windowText ? windowText : "", style, 0, 0, 0, 0, frame.Handle(),
                        reinterpret_cast<HMENU>(static_cast<UINT_PTR>(Id()))))
        return false;
    // This must come before any button is added, so the control knows the TBBUTTON layout it is
    // sent.
    SendMessageA(Handle(), TB_BUTTONSTRUCTSIZE, sizeof(TBBUTTON), 0);
    // The half-built window is destroyed and the ids are dropped, so no ids are queried for a bar
    // that does not exist.
    if (!LoadButtons(toolbarResourceId)) {
        buttonIds_.clear();
        Destroy();
        return false;
    }
    // The buttons follow the side the bar already has before the first layout.
    ArrangeButtons(IsVerticalSide(Side()));
    const auto& bars = frame.ControlBars();
    // The bar is registered only once, so a repeated Create does not list it twice.
    if (std::find(bars.begin(), bars.end(), this) == bars.end())
        frame.AddControlBar(this);
    frame.RecalcLayout();
    return true;
}

bool ToolBar::LoadButtons(UINT toolbarResourceId)
{
    HINSTANCE instance = GetModuleHandleA(nullptr);
    HRSRC found = FindResourceA(instance, MAKEINTRESOURCEA(toolbarResourceId), MAKEINTRESOURCEA(kToolbarResourceType));
    HGLOBAL loaded = found ? LoadResource(instance, found) : nullptr;
    const void* data = loaded ? LockResource(loaded) : nullptr;
    const DWORD bytes = found ? SizeofResource(instance, found) : 0;
    int imageWidth = 0;
    int imageHeight = 0;
    if (!data || !ParseToolbarResource(data, bytes, imageWidth, imageHeight, buttonIds_))
        return false;
    // Mapped so that the grey face and its shades follow the system colours.
    bitmap_ = CreateMappedBitmap(instance, toolbarResourceId, 0, nullptr, 0);
    if (!bitmap_)
        return false;
    BITMAP info{};
    GetObjectA(bitmap_, sizeof info, &info);
    // Each image is imageWidth wide, so a strip 112 pixels wide with 16-pixel images holds 7
    // images; integer division drops any partial image.
    const int imageCount = info.bmWidth / imageWidth;
    // These are kept so ReloadBitmap can rebuild the same strip later.
    bitmapResourceId_ = toolbarResourceId;
    imageCount_ = imageCount;

    SendMessageA(Handle(), TB_SETBITMAPSIZE, 0, MAKELONG(imageWidth, imageHeight));
    SendMessageA(Handle(), TB_SETBUTTONSIZE, 0, MAKELONG(imageWidth + 7, imageHeight + 7));
    TBADDBITMAP strip{nullptr, reinterpret_cast<UINT_PTR>(bitmap_)};
    // TB_ADDBITMAP returns -1 on failure.
    if (SendMessageA(Handle(), TB_ADDBITMAP, imageCount, reinterpret_cast<LPARAM>(&strip)) < 0)
        return false;

    std::vector<TBBUTTON> buttons;
    // Only real buttons take images, so the ids {5, 0, 6} give images 0 and 1 and the separator
    // takes none.
    int image = 0;
    for (UINT id : buttonIds_) {
        TBBUTTON button{};
        button.idCommand = static_cast<int>(id);
        // An iString of -1 means no text label; the button shows its image only.
        button.iString = -1;
        if (id == 0) {
            button.fsStyle = TBSTYLE_SEP;
        } else {
            button.iBitmap = image++;
            button.fsState = TBSTATE_ENABLED;
            button.fsStyle = TBSTYLE_BUTTON;
        }
        buttons.push_back(button);
    }
    if (!buttons.empty() &&
        !SendMessageA(Handle(), TB_ADDBUTTONSA, buttons.size(), reinterpret_cast<LPARAM>(buttons.data())))
        return false;
    return true;
}

std::string ToolBar::ToolTipText(UINT commandId)
{
    return ResourceTextField(commandId, 1);
}

SIZE ToolBar::CalcFixedLayout(bool stretch, bool horizontal)
{
    SIZE size{};
    if (Handle()) {
        // TB_GETMAXSIZE gives the extent of all buttons together.
        SendMessageA(Handle(), TB_GETMAXSIZE, 0, reinterpret_cast<LPARAM>(&size));
        const DWORD buttonSize = static_cast<DWORD>(SendMessageA(Handle(), TB_GETBUTTONSIZE, 0, 0));
        // When the control reports no height, one button's height stands in.
        if (size.cy == 0)
            size.cy = HIWORD(buttonSize);
        // A vertical bar is one button wide because its buttons stand in a column.
        if (!horizontal)
            size.cx = LOWORD(buttonSize);
    }
    // Stretching asks for 32767 along the bar's length and leaves the frame to cut it down.
    // kBarMargin is added across the bar, so a button 22 high gives a horizontal bar 26 high.
    if (!horizontal)
        return SIZE{size.cx + kBarMargin, stretch ? 32767 : size.cy + kBarMargin};
    return SIZE{stretch ? 32767 : size.cx + kBarMargin, size.cy + kBarMargin};
}

void ToolBar::SetSide(BarSide side)
{
    // The orientation is read before the base class records the new side.
    const bool wasVertical = IsVerticalSide(Side());
    ControlBar::SetSide(side);
    // The buttons are rearranged only when the orientation flips: Top to Bottom keeps the row,
    // while Top to Left makes a column.
    if (Handle() && wasVertical != IsVerticalSide(side))
        ArrangeButtons(IsVerticalSide(side));
}

void ToolBar::ArrangeButtons(bool vertical)
{
    if (!Handle())
        return;
    // One button per row makes a column; separators then part the rows, and
    // the vertical style draws them across the column.
    LONG_PTR style = GetWindowLongPtrA(Handle(), GWL_STYLE);
    style = vertical ? (style | CCS_VERT) : (style & ~static_cast<LONG_PTR>(CCS_VERT));
    SetWindowLongPtrA(Handle(), GWL_STYLE, style);
    const int count = static_cast<int>(SendMessageA(Handle(), TB_BUTTONCOUNT, 0, 0));
    for (int i = 0; i < count; ++i) {
        TBBUTTON button{};
        if (!SendMessageA(Handle(), TB_GETBUTTON, i, reinterpret_cast<LPARAM>(&button)))
            continue;
        TBBUTTONINFOA info{};
        info.cbSize = sizeof info;
        info.dwMask = TBIF_BYINDEX | TBIF_STATE;
        // TBSTATE_WRAP breaks the line after a button; clearing it puts every button back in one
        // row. The other state bits are kept.
        info.fsState = static_cast<BYTE>(vertical ? (button.fsState | TBSTATE_WRAP) : (button.fsState & ~TBSTATE_WRAP));
        SendMessageA(Handle(), TB_SETBUTTONINFOA, i, reinterpret_cast<LPARAM>(&info));
    }
    // The control recomputes its size after the style and wrap changes.
    SendMessageA(Handle(), TB_AUTOSIZE, 0, 0);
}

void ToolBar::ReloadBitmap()
{
    // There is nothing to replace until LoadButtons has succeeded.
    if (!Handle() || !bitmap_ || !bitmapResourceId_)
        return;
    HBITMAP fresh = CreateMappedBitmap(GetModuleHandleA(nullptr), bitmapResourceId_, 0, nullptr, 0);
    if (!fresh)
        return;
    TBREPLACEBITMAP replace{nullptr, reinterpret_cast<UINT_PTR>(bitmap_), nullptr, reinterpret_cast<UINT_PTR>(fresh),
                            imageCount_};
    // On failure the control keeps using the old bitmap, so only the new one is freed.
    if (!SendMessageA(Handle(), TB_REPLACEBITMAP, 0, reinterpret_cast<LPARAM>(&replace))) {
        DeleteObject(fresh);
        return;
    }
    // The old bitmap is freed only once the control has switched to the new one.
    DeleteObject(bitmap_);
    bitmap_ = fresh;
    InvalidateRect(Handle(), nullptr, TRUE);
}

void ToolBar::UpdateCommandStates(const CommandRoute& route)
{
    if (!Handle())
        return;
    for (UINT id : buttonIds_) {
        // Separators carry no command state.
        if (id == 0)
            continue;
        CommandState state = QueryCommandState(route, id);
        // Only real changes: each message repaints the button.
        const bool enabled = SendMessageA(Handle(), TB_ISBUTTONENABLED, id, 0) != 0;
        if (enabled != state.IsEnabled())
            SendMessageA(Handle(), TB_ENABLEBUTTON, id, MAKELONG(state.IsEnabled() ? TRUE : FALSE, 0));
        const bool checked = SendMessageA(Handle(), TB_ISBUTTONCHECKED, id, 0) != 0;
        // Any check value above zero shows the button pressed; zero or less leaves it up.
        const bool wantChecked = state.Check() > 0;
        if (checked != wantChecked)
            SendMessageA(Handle(), TB_CHECKBUTTON, id, MAKELONG(wantChecked ? TRUE : FALSE, 0));
    }
}

bool ToolBar::FillToolTip(NMHDR* header)
{
    // Only requests from this toolbar's own tool tip control are answered.
    HWND toolTip = Handle() ? reinterpret_cast<HWND>(SendMessageA(Handle(), TB_GETTOOLTIPS, 0, 0)) : nullptr;
    if (!toolTip || header->hwndFrom != toolTip)
        return false;
    // Both ANSI and wide requests are answered, each with its own buffer.
    if (header->code != TTN_GETDISPINFOA && header->code != TTN_GETDISPINFOW)
        return false;
    // The tool tip names the tool by the button's command id.
    UINT id = static_cast<UINT>(header->idFrom);
    // Ids that are not on this bar, and separators, are left for other handlers.
    if (std::find(buttonIds_.begin(), buttonIds_.end(), id) == buttonIds_.end() || id == 0)
        return false;
    // The text is stored in a member because lpszText still points into it after return.
    tipText_ = ToolTipText(id);
    if (header->code == TTN_GETDISPINFOA) {
        auto* info = reinterpret_cast<NMTTDISPINFOA*>(header);
        // A null hinst makes the tool tip read lpszText as text rather than as a resource id.
        info->hinst = nullptr;
        info->lpszText = tipText_.data();
    } else {
        // The first call measures the text including its terminator. The buffer holds at least one
        // character, so a failed conversion shows an empty tip.
        int length = MultiByteToWideChar(CP_ACP, 0, tipText_.c_str(), -1, nullptr, 0);
        tipTextW_.assign(length > 0 ? static_cast<size_t>(length) : 1, L'\0');
        if (length > 0)
            MultiByteToWideChar(CP_ACP, 0, tipText_.c_str(), -1, tipTextW_.data(), length);
        auto* info = reinterpret_cast<NMTTDISPINFOW*>(header);
        info->hinst = nullptr;
        info->lpszText = tipTextW_.data();
    }
    return true;
}

void ToolBar::ShowFlyByPrompt(UINT commandId)
{
    if (!frame_)
        return;
    // Zero means no button is hot.
    if (commandId == 0) {
        // Back to the idle prompt, but only if the prompt there is ours.
        if (promptShown_)
            frame_->SetMessageText(std::string());
        promptShown_ = false;
        return;
    }
    // The first field is the status prompt; promptShown_ records that the message text now belongs
    // to this bar.
    frame_->SetMessageText(ResourceTextField(commandId, 0));
    promptShown_ = true;
}

bool ToolBar::OnParentNotify(NMHDR* header, LRESULT& result)
{
    if (!header || !Handle())
        return false;
    // Tool tip requests are checked first, since they come from another window.
    if (FillToolTip(header)) {
        result = 0;
        return true;
    }
    // Only hot-item changes of this toolbar move the prompt.
    if (header->hwndFrom == Handle() && header->code == static_cast<UINT>(TBN_HOTITEMCHANGE)) {
        auto* hot = reinterpret_cast<NMTBHOTITEM*>(header);
        // HICF_LEAVING means the pointer left every button, so the idle prompt comes back.
        ShowFlyByPrompt((hot->dwFlags & HICF_LEAVING) ? 0 : static_cast<UINT>(hot->idNew));
        result = 0;  // let the hot item change
        return true;
    }
    return false;
}

LRESULT ToolBar::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_NOTIFY:
        // Tool tips may ask the toolbar itself: answer before it forwards.
        if (FillToolTip(reinterpret_cast<NMHDR*>(lParam)))
            return 0;
        break;
    case WM_SYSCOLORCHANGE: {
        // The control updates its own colours first, then the image strip is remapped.
        LRESULT result = DefaultProc(message, wParam, lParam);
        ReloadBitmap();
        return result;
    }
    case WM_MOUSELEAVE: {
        LRESULT result = DefaultProc(message, wParam, lParam);
        // Leaving the toolbar clears a fly-by prompt that this bar put up.
        ShowFlyByPrompt(0);
        return result;
    }
    case WM_NCDESTROY: {
        // The bitmap is freed once the control is gone, and nulled so the destructor does not free
        // it again.
        LRESULT result = DefaultProc(message, wParam, lParam);
        if (bitmap_) {
            DeleteObject(bitmap_);
            bitmap_ = nullptr;
        }
        return result;
    }
    default: break;
    }
    return DefaultProc(message, wParam, lParam);
}
