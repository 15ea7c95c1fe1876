/*
 * Builds a two-sided comparison frame much as the view builds it: per side a line-number field, a
 * file-name field, and a border that holds a panel, two scroll bars and previous and next change
 * buttons, all attached to the border so its Layout can place them. The window also serves as the
 * panels' host; it answers their queries from its own members and records every message, status
 * text, idle handler and redraw request it receives, so tests can inspect them. SetTexts and
 * ClearResults replace the results, reset both panels, lay out and pump messages, so painting is
 * done before a test reads pixels. Destruction releases the wrapper objects before the frame
 * window.
 */
#include "tests/file_compare/windows/panel_test_window.h"

#include <algorithm>
#include <cstdio>

#include "resources/resource_ids.h"

namespace {

// The class is registered by RegisterClasses along with the border and panel classes.
constexpr char kTestFrameClass[] = "Lumaro::PanelTestFrame";

// The classes the application registers at start-up, as it registers them.
void RegisterClasses()
{
    // The static flag makes registration happen once per process, however many test windows are
    // built.
    static bool registered = false;
    if (registered)
        return;
    registered = true;
    HINSTANCE instance = GetModuleHandleA(nullptr);
    struct Entry {
        const char* name;
        UINT style;
        LPCSTR cursor;
    };
    // All three classes use DefWindowProcA; they differ only in style and cursor: the border class
    // accepts double-clicks and the panel shows an I-beam.
    const Entry entries[] = {{kTestFrameClass, 0, IDC_ARROW},
                             {CFilePanelBorder::kClassName, CS_DBLCLKS, IDC_ARROW},
                             {CFilePanel::kClassName, 0, IDC_IBEAM}};
    for (const Entry& entry : entries) {
        WNDCLASSA windowClass{};
        windowClass.style = entry.style;
        windowClass.lpfnWndProc = DefWindowProcA;
        windowClass.hInstance = instance;
        windowClass.hCursor = LoadCursorA(nullptr, entry.cursor);
        // COLOR_BTNFACE + 1 is the Win32 convention for a system-colour brush, which is why the
        // tests expect GetSysColor(COLOR_BTNFACE) wherever nothing is drawn.
        windowClass.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
        windowClass.lpszClassName = entry.name;
        RegisterClassA(&windowClass);
    }
}

// Creates a visible child of zero size at the origin for the caller to move; the id travels in the
// HMENU argument, as Win32 requires for child control ids.
HWND CreateChild(const char* className, DWORD style, DWORD exStyle, HWND parent, int id)
{
    return CreateWindowExA(exStyle, className, "", WS_CHILD | WS_VISIBLE | style, 0, 0, 0, 0, parent,
                           reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)), GetModuleHandleA(nullptr), nullptr);
}

}  // namespace

PanelTestWindow::PanelTestWindow(int width, int height)
{
    RegisterClasses();
    // A plain pop-up: its client area is exactly the size asked for.
    frame_ = CreateWindowExA(0, kTestFrameClass, "Panel test", WS_POPUP | WS_CLIPCHILDREN, 0, 0, width, height, nullptr,
                             nullptr, GetModuleHandleA(nullptr), nullptr);
    // Two 8-pixel outer margins and a 48-pixel gap take 64 pixels, and the rest is split between
    // the sides; at 800 pixels each border is 368 wide and the second starts at 8 + 368 + 48 =
    // 424.
    int borderWidth = (width - 64) / 2;
    for (int side = 0; side < 2; ++side) {
        int left = side == 0 ? 8 : 8 + borderWidth + 48;
        // The 40-pixel line-number field sits at the border's left edge and the name field starts
        // 48 pixels in, running to the border's right edge.
        lineFields_[side] = CreateChild("EDIT", ES_AUTOHSCROLL, WS_EX_CLIENTEDGE, frame_, 1110 + side);
        MoveWindow(lineFields_[side], left, 8, 40, 22, FALSE);
        nameFields_[side] = CreateChild("EDIT", ES_AUTOHSCROLL, WS_EX_CLIENTEDGE, frame_, 1108 + side);
        MoveWindow(nameFields_[side], left + 48, 8, borderWidth - 48, 22, FALSE);

        borders_[side] = std::make_unique<CFilePanelBorder>(*this, side);
        borders_[side]->Create(frame_);
        HWND border = borders_[side]->Handle();
        // Borders start at row 38, below the 22-pixel fields, and end 8 pixels above the bottom:
        // 554 rows tall at the default height.
        MoveWindow(border, left, 38, borderWidth, height - 46, FALSE);
        // Both scroll bars are children of the border, not of the frame, and keep zero size until
        // the border lays them out.
        HWND vertical = CreateChild("SCROLLBAR", SBS_VERT, 0, border, 12 + side);
        HWND horizontal = CreateChild("SCROLLBAR", SBS_HORZ, 0, border, 10 + side);
        panels_[side] = std::make_unique<CFilePanel>(*this, side);
        panels_[side]->Create(border);
        previousButtons_[side] = std::make_unique<CNewFFRWButton>(IDS_PREVIOUS_CHANGE);
        // The button ids are paired crosswise: previous is 1000 on the first side and 1001 on the
        // second, while next is 1003 on the first and 1002 on the second.
        previousButtons_[side]->Create(border, side == 0 ? 1000 : 1001, RECT{0, 0, 0, 0});
        nextButtons_[side] = std::make_unique<CNewFFRWButton>(IDS_NEXT_CHANGE);
        nextButtons_[side]->Create(border, side == 0 ? 1003 : 1002, RECT{0, 0, 0, 0});
        borders_[side]->Attach(side, panels_[side].get(), horizontal, vertical, previousButtons_[side].get(),
                               nextButtons_[side].get());
    }
    // The frame is shown before the first layout and pump, so the pump processes its painting.
    ShowWindow(frame_, SW_SHOW);
    Relayout();
    Pump();
}

PanelTestWindow::~PanelTestWindow()
{
    // The panel, button and border objects are released first, panels before their borders, and
    // only then is the frame destroyed, which also destroys any child window that remains.
    for (int side = 0; side < 2; ++side) {
        panels_[side].reset();
        previousButtons_[side].reset();
        nextButtons_[side].reset();
        borders_[side].reset();
    }
    DestroyWindow(frame_);
    Pump();
}

void PanelTestWindow::SetTexts(const std::string& first, const std::string& second, int flags)
{
    // The compared bytes are kept in members, so the pointers handed to CompareTexts stay valid
    // for the window's lifetime.
    texts_[0] = first;
    texts_[1] = second;
    // Every call builds fresh results and discards the previous ones.
    results_ = std::make_unique<DiffResults>();
    results_->CompareTexts(DiffResults::Lines, flags, texts_[0].data(), static_cast<uint32_t>(texts_[0].size()),
                           texts_[1].data(), static_cast<uint32_t>(texts_[1].size()));
    for (int side = 0; side < 2; ++side)
        merge_.sides[side].assign(results_->GetBlockCount(), side == 0 ? 1 : 0);
    for (int side = 0; side < 2; ++side)
        panels_[side]->ResetView(true);
    Relayout();
    Pump();
}

void PanelTestWindow::ClearResults()
{
    results_.reset();
    // Resetting the merge selection along with the results keeps it from holding entries for
    // blocks that no longer exist.
    merge_ = {};
    for (int side = 0; side < 2; ++side)
        panels_[side]->ResetView(true);
    Relayout();
    Pump();
}

void PanelTestWindow::Relayout()
{
    for (int side = 0; side < 2; ++side)
        borders_[side]->Layout();
    // Until a border lays out its panel, keep the panel filling it.
    for (int side = 0; side < 2; ++side) {
        RECT panelRect;
        GetWindowRect(panels_[side]->Handle(), &panelRect);
        // A zero-width window rect means the border has not placed its panel yet; the panel is
        // then set 1 pixel inside the border's client area on every edge, clamped at zero, so a
        // 368 by 554 client gives a 366 by 552 panel at (1, 1).
        if (panelRect.right == panelRect.left) {
            RECT client = borders_[side]->ClientRect();
            MoveWindow(panels_[side]->Handle(), 1, 1, std::max(0L, client.right - 2), std::max(0L, client.bottom - 2),
                       TRUE);
        }
    }
}

// Dispatches every queued message for this thread without waiting and returns once the queue is
// empty.
void PanelTestWindow::Pump()
{
    MSG message;
    while (PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE)) {
        TranslateMessage(&message);
        DispatchMessageA(&message);
    }
}

void PanelTestWindow::RegisterIdleHandler(IdleHandler* handler)
{
    idleHandlers.push_back(handler);
}

void PanelTestWindow::UnregisterIdleHandler(IdleHandler* handler)
{
    // Erase-remove drops every copy of the pointer; a handler that was never registered leaves the
    // list unchanged.
    idleHandlers.erase(std::remove(idleHandlers.begin(), idleHandlers.end(), handler), idleHandlers.end());
}

// Nothing is shown: the text is recorded, the style is ignored, and IDOK is returned as if the
// user had confirmed.
int PanelTestWindow::ShowMessage(const std::string& text, UINT)
{
    messages.push_back(text);
    return IDOK;
}

int PanelTestWindow::ShowMessageWithHelp(const std::string& text, UINT, UINT helpContext)
{
    // The help context is recorded here and the text through ShowMessage, so messages holds both
    // kinds while messageHelpContexts holds only the ones offering help.
    messageHelpContexts.push_back(helpContext);
    return ShowMessage(text, MB_OK);
}

bool PanelTestWindow::SaveScreenshot(const std::string& path) const
{
    // Pending painting is pumped first, then the frame's on-screen rectangle is copied from the
    // screen DC.
    Pump();
    RECT rect;
    GetWindowRect(frame_, &rect);
    int width = rect.right - rect.left;
    int height = rect.bottom - rect.top;
    HDC screen = GetDC(nullptr);
    HDC memory = CreateCompatibleDC(screen);
    HBITMAP bitmap = CreateCompatibleBitmap(screen, width, height);
    HGDIOBJ old = SelectObject(memory, bitmap);
    BitBlt(memory, 0, 0, width, height, screen, rect.left, rect.top, SRCCOPY);
    // The bitmap is deselected before GetDIBits, which requires that the bitmap not be selected
    // into a device context.
    SelectObject(memory, old);

    BITMAPINFOHEADER info{};
    info.biSize = sizeof info;
    info.biWidth = width;
    // A positive height asks for bottom-up rows, the order a BMP file stores them in.
    info.biHeight = height;
    info.biPlanes = 1;
    info.biBitCount = 24;
    info.biCompression = BI_RGB;
    // Each row is rounded up to a multiple of 4 bytes; a width of 801 gives 2403 bytes, stored as
    // 2404.
    int stride = (width * 3 + 3) & ~3;
    std::vector<unsigned char> pixels(static_cast<size_t>(stride) * height);
    GetDIBits(memory, bitmap, 0, height, pixels.data(), reinterpret_cast<BITMAPINFO*>(&info), DIB_RGB_COLORS);
    DeleteObject(bitmap);
    DeleteDC(memory);
    ReleaseDC(nullptr, screen);

    BITMAPFILEHEADER header{};
    // This is the BMP file signature; the pixels follow both headers directly, since a 24-bit
    // image has no colour table.
    header.bfType = 0x4D42;
    header.bfOffBits = sizeof header + sizeof info;
    header.bfSize = header.bfOffBits + static_cast<DWORD>(pixels.size());
    FILE* file = std::fopen(path.c_str(), "wb");
    if (!file)
        return false;
    // written is true only if all three writes complete; the file is closed either way, and a
    // failed close also makes the result false.
    bool written = std::fwrite(&header, sizeof header, 1, file) == 1 && std::fwrite(&info, sizeof info, 1, file) == 1 &&
                   std::fwrite(pixels.data(), 1, pixels.size(), file) == pixels.size();
    return std::fclose(file) == 0 && written;
}
