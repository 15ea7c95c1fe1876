#include "overview_strip_bitmaps.h"

// Stubs until the strip images are written.
OverviewStripBitmaps::~OverviewStripBitmaps() = default;
void OverviewStripBitmaps::Build(HWND, const DiffResults*, const OverviewStripPlacement[2], int, COLORREF) {}
void OverviewStripBitmaps::Clear() {}
bool OverviewStripBitmaps::BothExist() const { return false; }
void OverviewStripBitmaps::Draw(HDC) const {}
RECT OverviewStripBitmaps::StripRect(int) const { return RECT{0, 0, 0, 0}; }
std::optional<OverviewStripClick> OverviewStripBitmaps::HitTest(POINT, const DiffResults*) const { return {}; }
