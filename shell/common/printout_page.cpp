/*
 * Sets up a printout's coordinate system and draws each page's header and footer.
 * ReadPrintResolution gathers the device capabilities that MapScreenOntoPrinter turns into a
 * scaling from screen pixels to printer pixels. DrawPrintHeaderAndFooter then draws in those
 * logical units around the page's margins.
 */
#include "shell/common/printout_page.h"

#include "foundation/text_shortening.h"
#include "foundation/ui_text.h"

namespace {

constexpr char kNameSeparator[] = " and ";

// DT_NOPREFIX makes an "&" in a file name print as itself instead of marking an underline.
void DrawProgramText(HDC dc, const std::string& text, RECT rect, UINT format)
{
    const std::wstring wide = UiText(text);
    DrawTextW(dc, wide.c_str(), static_cast<int>(wide.size()), &rect, format | DT_NOPREFIX);
}

}  // namespace

PrintResolution ReadPrintResolution(HDC printer, HDC screen)
{
    PrintResolution resolution;
    resolution.screenDpiX = GetDeviceCaps(screen, LOGPIXELSX);
    resolution.screenDpiY = GetDeviceCaps(screen, LOGPIXELSY);
    resolution.printerDpiX = GetDeviceCaps(printer, LOGPIXELSX);
    resolution.printerDpiY = GetDeviceCaps(printer, LOGPIXELSY);
    resolution.printerWidth = GetDeviceCaps(printer, HORZRES);
    resolution.printerHeight = GetDeviceCaps(printer, VERTRES);
    return resolution;
}

void MapScreenOntoPrinter(HDC dc, const PrintResolution& resolution)
{
    SetMapMode(dc, MM_ANISOTROPIC);
    // The window extent is in screen dots per inch and the viewport in printer dots per inch. At
    // 96 and 600, one logical unit is 6.25 printer pixels.
    SetWindowExtEx(dc, resolution.screenDpiX, resolution.screenDpiY, nullptr);
    SetViewportExtEx(dc, resolution.printerDpiX, resolution.printerDpiY, nullptr);
}

void DrawPrintHeaderAndFooter(HDC dc, const PrintPageGeometry& page, const std::string& introduction,
                              const std::string names[2], int pageNumber, int pageCount)
{
    const std::wstring separator = UiText(kNameSeparator);
    SIZE separatorSize{0, 0};
    GetTextExtentPoint32W(dc, separator.c_str(), static_cast<int>(separator.size()), &separatorSize);
    // Each name gets half of the margin width left after the separator. A 1000-wide margin with a
    // 60-wide separator gives 470 per name.
    const int nameWidth = (page.margins.Width() - separatorSize.cx) / 2;
    std::string shown[2];
    for (int side = 0; side < 2; ++side)
        shown[side] = names[side].empty() ? "?" : FitTextToWidth(dc, names[side].c_str(), nameWidth).c_str();
    const std::string header = introduction + shown[0] + kNameSeparator + shown[1];

    // Measured first, so that its last line ends at the top margin.
    const std::wstring wide = UiText(header);
    // DT_CALCRECT only measures the text. The wrapped height then places the drawn rectangle so
    // that its bottom sits on the top margin.
    RECT measured{0, 0, page.width, page.margins.top};
    DrawTextW(dc, wide.c_str(), static_cast<int>(wide.size()), &measured,
              DT_CALCRECT | DT_NOPREFIX | DT_WORDBREAK | DT_BOTTOM | DT_CENTER);
    const int height = measured.bottom - measured.top;
    DrawProgramText(dc, header, RECT{0, page.margins.top - height, page.width, page.margins.top},
                    DT_WORDBREAK | DT_CENTER);

    const std::string footer = "Page " + std::to_string(pageNumber) + " of " + std::to_string(pageCount);
    // The footer spans from the bottom margin to the page's bottom edge, starting at its top.
    DrawProgramText(dc, footer, RECT{0, page.margins.bottom, page.width, page.height},
                    DT_WORDBREAK | DT_CENTER | DT_TOP);
}
