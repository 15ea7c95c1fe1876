#include "foundation/dotted_line.h"

namespace {
struct DottedLineTools {
    bool ready = false;
    bool isNt = false;
    HPEN pen = nullptr;  // alternate pixels on NT, dots elsewhere
    HBITMAP pattern = nullptr;
    HBRUSH brush = nullptr;  // checkerboard of pattern
};
DottedLineTools tools;

bool IsPrinter(HDC dc)
{
    const int technology = GetDeviceCaps(dc, TECHNOLOGY);
    return technology == DT_RASPRINTER || technology == DT_PLOTTER;
}

// [from, to) along one axis, as LineTo covers it.
void Span(LONG from, LONG to, LONG& low, LONG& high)
{
    if (from <= to) {
        low = from;
        high = to;
    } else {
        low = to + 1;
        high = from + 1;
    }
}

void DrawWithPen(HDC dc, POINT from, POINT to)
{
    const HGDIOBJ oldPen = SelectObject(dc, tools.pen);
    POINT oldPosition{};
    MoveToEx(dc, from.x, from.y, &oldPosition);
    LineTo(dc, to.x, to.y);
    MoveToEx(dc, oldPosition.x, oldPosition.y, nullptr);
    SelectObject(dc, oldPen);
}

// The pattern brush is monochrome: it takes its colours from the dc.
void FillWithPattern(HDC dc, POINT from, POINT to)
{
    RECT line{};
    if (from.y == to.y) {
        Span(from.x, to.x, line.left, line.right);
        line.top = from.y;
        line.bottom = from.y + 1;
    } else {
        Span(from.y, to.y, line.top, line.bottom);
        line.left = from.x;
        line.right = from.x + 1;
    }
    const COLORREF oldText = SetTextColor(dc, GetSysColor(COLOR_WINDOWTEXT));
    const COLORREF oldBack = SetBkColor(dc, GetSysColor(COLOR_WINDOW));
    FillRect(dc, &line, tools.brush);
    SetBkColor(dc, oldBack);
    SetTextColor(dc, oldText);
}
}  // namespace

void InitDottedLines()
{
    if (tools.ready)
        return;
    tools.ready = true;
    // The top bit of GetVersion is clear on the NT family only.
    tools.isNt = (GetVersion() & 0x80000000u) == 0;
    const COLORREF colour = GetSysColor(COLOR_WINDOWTEXT);
    if (tools.isNt) {
        LOGBRUSH solid{BS_SOLID, colour, 0};
        tools.pen = ExtCreatePen(PS_COSMETIC | PS_ALTERNATE, 1, &solid, 0, nullptr);
    } else {
        tools.pen = CreatePen(PS_DOT, 1, colour);
    }
    // Rows are word-aligned; one bit per pixel, alternating rows 0x55 and 0xAA.
    static const WORD kCheckerboard[8] = {0x55, 0xAA, 0x55, 0xAA, 0x55, 0xAA, 0x55, 0xAA};
    tools.pattern = CreateBitmap(8, 8, 1, 1, kCheckerboard);
    if (tools.pattern)
        tools.brush = CreatePatternBrush(tools.pattern);
}

void ShutdownDottedLines()
{
    if (tools.brush)
        DeleteObject(tools.brush);
    if (tools.pattern)
        DeleteObject(tools.pattern);
    if (tools.pen)
        DeleteObject(tools.pen);
    tools = DottedLineTools();
}

void DrawDottedLine(HDC dc, POINT from, POINT to)
{
    if (tools.isNt || IsPrinter(dc)) {
        if (tools.pen)
            DrawWithPen(dc, from, to);
    } else if (tools.brush) {
        FillWithPattern(dc, from, to);
    }
}
