/*
 * Paints the linking-lines window from the host's current results, panels and settings. Each paint
 * gathers both panels' vertical positions and the first panel's line height into a frame, asks
 * ComputeLinkingLines for the figures, and draws them with a one-pixel pen in the configured
 * colour. The window keeps only its client size, taken from WM_SIZE, and answers WM_ERASEBKGND
 * itself, so the paint is the only drawing.
 */
#include "file_compare/lines_window.h"

#include "engine/diff_results.h"
#include "file_compare/file_panel.h"
#include "file_compare/file_panel_host.h"
#include "file_compare/linking_figures.h"
#include "options/settings_slots.h"
#include "options/settings_store.h"

namespace {

constexpr char kLinesClass[] = "Lumaro::LinesClass";

// No background brush: the paint covers every pixel, and erasing first
// would flicker on every scroll step.
bool RegisterLinesClass()
{
    HINSTANCE instance = GetModuleHandleA(nullptr);
    WNDCLASSA existing{};
    // The class is registered once per process; later windows find it and reuse it.
    if (GetClassInfoA(instance, kLinesClass, &existing))
        return true;
    WNDCLASSA windowClass{};
    windowClass.lpfnWndProc = DefWindowProcA;
    windowClass.hInstance = instance;
    windowClass.hCursor = LoadCursorA(nullptr, IDC_ARROW);
    windowClass.lpszClassName = kLinesClass;
    return RegisterClassA(&windowClass) != 0;
}

void DrawPicture(HDC dc, const LinkingLinesPicture& picture, COLORREF colour)
{
    // The pen is made per paint, and the old pen is selected back before deleting it, since a GDI
    // object still selected into a context must not be deleted.
    HPEN pen = CreatePen(PS_SOLID, 1, colour);
    HGDIOBJ oldPen = SelectObject(dc, pen);
    for (const BlockLinkFigure& figure : picture.figures) {
        POINT first[4];
        POINT second[4];
        for (int i = 0; i < 4; ++i) {
            first[i] = POINT{figure.firstBracket[i].x, figure.firstBracket[i].y};
            second[i] = POINT{figure.secondBracket[i].x, figure.secondBracket[i].y};
        }
        Polyline(dc, first, 4);
        Polyline(dc, second, 4);
        // The join runs between the middles of the two brackets; LineTo leaves out its end point.
        MoveToEx(dc, figure.joinFrom.x, figure.joinFrom.y, nullptr);
        LineTo(dc, figure.joinTo.x, figure.joinTo.y);
    }
    if (picture.hasCentreMarker) {
        MoveToEx(dc, picture.centreFrom.x, picture.centreFrom.y, nullptr);
        LineTo(dc, picture.centreTo.x, picture.centreTo.y);
    }
    SelectObject(dc, oldPen);
    DeleteObject(pen);
}

}  // namespace

bool CLinesWin::Create(HWND view)
{
    if (!RegisterLinesClass())
        return false;
    return Window::Create(0, kLinesClass, "", WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS, 0, 0, 0, 0, view, nullptr);
}

void CLinesWin::OnPaint()
{
    PAINTSTRUCT paint;
    HDC dc = BeginPaint(Handle(), &paint);
    // Before the first WM_SIZE the size is zero; EndPaint is still called so the update region is
    // validated and WM_PAINT is not sent again.
    if (width_ <= 0 || height_ <= 0) {
        EndPaint(Handle(), &paint);
        return;
    }
    // Painted off screen and copied in one go: the window repaints on every
    // scroll step of either panel.
    HDC memory = CreateCompatibleDC(dc);
    // When the memory context or bitmap cannot be made, the picture is drawn straight onto the
    // window's context instead.
    HBITMAP bitmap = memory ? CreateCompatibleBitmap(dc, width_, height_) : nullptr;
    HDC target = bitmap ? memory : dc;
    HGDIOBJ oldBitmap = bitmap ? SelectObject(memory, bitmap) : nullptr;

    RECT whole{0, 0, width_, height_};
    FillRect(target, &whole, GetSysColorBrush(COLOR_BTNFACE));
    const DiffResults* results = host_.Results();
    CFilePanel* first = host_.Panel(0);
    CFilePanel* second = host_.Panel(1);
    // With no blocks, or a missing panel, only the button face shows.
    if (results && first && second && results->GetBlockCount() > 0) {
        const CSettingsStore& settings = host_.Settings();
        LinkingLinesFrame frame{};
        frame.width = width_;
        frame.height = height_;
        // Only the first panel's line height is read; the frame takes it as common to both panels.
        frame.lineHeight = first->LineHeight();
        frame.panels[0] = PanelVerticalRange{first->VerticalPosition(), first->ClientHeight()};
        frame.panels[1] = PanelVerticalRange{second->VerticalPosition(), second->ClientHeight()};
        frame.showCentre = settings.GetInteger(IntegerSlot::ShowLinkingCentre) != 0;
        const LinkingLinesPicture picture = ComputeLinkingLines(ComparisonBlocks::Of(*results), frame);
        DrawPicture(target, picture, static_cast<COLORREF>(settings.GetInteger(IntegerSlot::LinkingLinesFgnd)));
    }

    if (bitmap) {
        BitBlt(dc, 0, 0, width_, height_, memory, 0, 0, SRCCOPY);
        // The old bitmap goes back into the memory context before the bitmap is deleted.
        SelectObject(memory, oldBitmap);
        DeleteObject(bitmap);
    }
    if (memory)
        DeleteDC(memory);
    EndPaint(Handle(), &paint);
}

LRESULT CLinesWin::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_SIZE:
        // Other size types, such as minimising, keep the previous size.
        if (wParam == SIZE_RESTORED || wParam == SIZE_MAXIMIZED) {
            width_ = LOWORD(lParam);
            height_ = HIWORD(lParam);
        }
        return 0;
    // Returning nonzero reports the background as erased, so nothing is painted beneath the
    // picture.
    case WM_ERASEBKGND: return 1;
    case WM_PAINT: OnPaint(); return 0;
    default: return Window::WindowProc(message, wParam, lParam);
    }
}
