#pragma once
#include <windows.h>

// Dotted one-pixel lines, as focus rectangles and tree lines use them.
// The pen and brush are made once: call InitDottedLines at start-up and
// ShutdownDottedLines at exit (a repeated call of either does nothing). Without them DrawDottedLine draws nothing.
void InitDottedLines();
void ShutdownDottedLines();

// A horizontal or vertical line from from up to, but not including, to, in
// the window text colour. On Windows NT every other pixel is drawn. Older
// systems lack alternating pens: their printers get a dotted pen, their
// screens a checkerboard on the window colour (there a line that is not
// horizontal is taken as vertical).
void DrawDottedLine(HDC dc, POINT from, POINT to);
