#pragma once
#include <windows.h>

#include <string>

#include "foundation/print_page_geometry.h"

// What every printout of the program shares: its coordinate system (one
// logical unit is one screen pixel) and the header and footer of a page.

// The screen's and the printer's resolutions and the printer's page.
PrintResolution ReadPrintResolution(HDC printer, HDC screen);
// Maps the screen's resolution onto the page's device context.
void MapScreenOntoPrinter(HDC dc, const PrintResolution& resolution);

// Above the top margin, its last line at the margin: the introduction, then
// both names shortened in their middle to half the margins' width each ("?"
// for an empty one). Below the bottom margin: "Page n of m". Both centred in
// the font selected into dc.
void DrawPrintHeaderAndFooter(HDC dc, const PrintPageGeometry& page, const std::string& introduction,
                              const std::string names[2], int pageNumber, int pageCount);
