#pragma once

// Where a printed page's parts go. While printing, one logical unit is one
// screen pixel: the printer's device context maps the screen's resolution
// onto its own, so that text measured for the screen keeps its proportions.

struct PrintMargins {
    double left = 0.5;
    double right = 0.5;
    double top = 0.5;
    double bottom = 0.5;
    int units = 0;  // 0 inches, 1 centimetres
};

struct PrintResolution {
    int screenDpiX = 96;
    int screenDpiY = 96;
    int printerDpiX = 600;
    int printerDpiY = 600;
    int printerWidth = 0;  // device pixels of the printable area
    int printerHeight = 0;
};

struct PrintRect {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;
    int Width() const { return right - left; }
    int Height() const { return bottom - top; }
    PrintRect Inset(int by) const { return {left + by, top + by, right - by, bottom - by}; }
};

struct PrintPageGeometry {
    int width = 0;  // the page in logical units
    int height = 0;
    PrintRect margins;  // inside the margins
};

PrintPageGeometry ComputePrintPageGeometry(const PrintResolution& resolution, const PrintMargins& margins);
