/*
 * Converts the printer's page size and margins into screen-pixel logical units. The margins
 * rectangle holds edge coordinates, not margin widths.
 */
#include "foundation/print_page_geometry.h"

namespace {

// A margin in inches; centimetres are converted, other numbers kept.
double Inches(double margin, int units)
{
    return units == 1 ? margin / 2.54 : margin;
}

}  // namespace

PrintPageGeometry ComputePrintPageGeometry(const PrintResolution& resolution, const PrintMargins& margins)
{
    PrintPageGeometry page;
    // A zero or negative printer DPI becomes 1, so the division below cannot divide by zero.
    const int printerDpiX = resolution.printerDpiX > 0 ? resolution.printerDpiX : 1;
    const int printerDpiY = resolution.printerDpiY > 0 ? resolution.printerDpiY : 1;
    // For example, 4800 device pixels at 600 DPI with 96 screen DPI gives 4800*96/600 = 768. The
    // 64-bit product keeps the multiplication from overflowing int.
    page.width =
        static_cast<int>(static_cast<long long>(resolution.printerWidth) * resolution.screenDpiX / printerDpiX);
    page.height =
        static_cast<int>(static_cast<long long>(resolution.printerHeight) * resolution.screenDpiY / printerDpiY);
    page.margins.left = static_cast<int>(resolution.screenDpiX * Inches(margins.left, margins.units));
    page.margins.top = static_cast<int>(resolution.screenDpiY * Inches(margins.top, margins.units));
    // Measured from the far edge: a 0.5-inch margin at 96 DPI on a 768-wide page puts right at
    // 720.
    page.margins.right = page.width - static_cast<int>(resolution.screenDpiX * Inches(margins.right, margins.units));
    page.margins.bottom = page.height - static_cast<int>(resolution.screenDpiY * Inches(margins.bottom, margins.units));
    return page;
}
