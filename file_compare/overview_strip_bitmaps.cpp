/*
 * Turns a comparison's results into two small strip bitmaps, copies them beside the panels on
 * paint, and maps clicks on them back to lines. Build frees the old bitmaps, stores the placements
 * and gets each side's marks and height from BuildOverviewStrips over ComparisonBlocks. It then
 * paints each existing side into a bitmap. Draw only copies those bitmaps, and HitTest pairs the
 * stored placements with the results' line counts before asking HitTestOverviewStrips. images_ and
 * imageHeights_ are shared state that Build and Clear keep paired.
 */
#include "file_compare/overview_strip_bitmaps.h"

#include "engine/diff_results.h"
#include "file_compare/linking_figures.h"

namespace {

// A strip image: button face with the difference marks across its width,
// compatible with the view's screen so that painting is a plain copy.
HBITMAP PaintStripImage(HDC screen, const OverviewStripImage& image, COLORREF markColour)
{
    // On failure this returns null, and Build then leaves that side's height at 0, so BothExist is
    // false and Draw paints nothing.
    HBITMAP bitmap = CreateCompatibleBitmap(screen, kOverviewStripWidth, image.height);
    if (!bitmap)
        return nullptr;
    HDC memory = CreateCompatibleDC(screen);
    if (!memory) {
        DeleteObject(bitmap);
        return nullptr;
    }
    // The memory DC's original object is put back before DeleteDC, so the bitmap is not left
    // selected in a DC being deleted and can be selected again in Draw.
    HGDIOBJ old = SelectObject(memory, bitmap);
    RECT whole{0, 0, kOverviewStripWidth, image.height};
    // The whole image gets the button face first, so rows outside every mark keep it and the marks
    // paint over it.
    FillRect(memory, &whole, GetSysColorBrush(COLOR_BTNFACE));
    HBRUSH mark = CreateSolidBrush(markColour);
    for (const OverviewStripMark& stripMark : image.marks) {
        RECT rows{0, stripMark.top, kOverviewStripWidth, stripMark.bottom};
        FillRect(memory, &rows, mark);
    }
    // The brush lives only for this image and is deleted after the last mark is filled.
    DeleteObject(mark);
    SelectObject(memory, old);
    DeleteDC(memory);
    return bitmap;
}

}  // namespace

OverviewStripBitmaps::~OverviewStripBitmaps()
{
    // Frees the GDI bitmaps; copying is deleted, so each handle has a single owner.
    Clear();
}

void OverviewStripBitmaps::Build(HWND view, const DiffResults* results, const OverviewStripPlacement placements[2],
                                 int lineHeight, COLORREF markColour)
{
    // Clearing first means a rebuild never keeps an earlier handle, and a side with no image this
    // time shows nothing.
    Clear();
    for (int side = 0; side < 2; ++side)
        placements_[side] = placements[side];
    if (!results)
        return;
    const ComparisonBlocks comparison = ComparisonBlocks::Of(*results);
    const int available[2] = {placements[0].availableHeight, placements[1].availableHeight};
    const OverviewStrips strips = BuildOverviewStrips(comparison, available, lineHeight);
    // The screen DC is needed only to create compatible bitmaps and is released after both sides.
    HDC screen = GetDC(view);
    for (int side = 0; side < 2; ++side) {
        const OverviewStripImage& image = strips.side[side];
        if (!image.exists)
            continue;
        images_[side] = PaintStripImage(screen, image, markColour);
        if (images_[side])
            imageHeights_[side] = image.height;
    }
    ReleaseDC(view, screen);
}

void OverviewStripBitmaps::Clear()
{
    for (int side = 0; side < 2; ++side) {
        if (images_[side])
            DeleteObject(images_[side]);
        images_[side] = nullptr;
        imageHeights_[side] = 0;
    }
}

bool OverviewStripBitmaps::BothExist() const
{
    // Tests the handles, not the stored heights.
    return images_[0] && images_[1];
}

void OverviewStripBitmaps::Draw(HDC dc) const
{
    if (!BothExist())
        return;
    HDC memory = CreateCompatibleDC(dc);
    if (!memory)
        return;
    // Selecting side 0 first captures the DC's original object for restoring; the loop then
    // selects each side in turn.
    HGDIOBJ old = SelectObject(memory, images_[0]);
    for (int side = 0; side < 2; ++side) {
        SelectObject(memory, images_[side]);
        // Only the image's own height is copied. When the image is shorter than the available
        // height, the rest is left as it was, yet StripRect and HitTest still cover the whole
        // available height.
        BitBlt(dc, placements_[side].x, placements_[side].y, kOverviewStripWidth, imageHeights_[side], memory, 0, 0,
               SRCCOPY);
    }
    SelectObject(memory, old);
    DeleteDC(memory);
}

RECT OverviewStripBitmaps::StripRect(int side) const
{
    const OverviewStripPlacement& placement = placements_[side];
    // Uses the available height rather than the image height, matching the click area that
    // HitTestOverviewStrips answers over.
    return RECT{placement.x, placement.y, placement.x + kOverviewStripWidth, placement.y + placement.availableHeight};
}

std::optional<OverviewStripClick> OverviewStripBitmaps::HitTest(POINT point, const DiffResults* results) const
{
    // Without results there are no line counts, so no click reaches a line.
    if (!results)
        return std::nullopt;
    OverviewStripArea areas[2];
    for (int side = 0; side < 2; ++side) {
        const OverviewStripPlacement& placement = placements_[side];
        // The line count is read per side, because the two files can differ in length.
        areas[side] = OverviewStripArea{images_[side] != nullptr, placement.x, placement.y, placement.availableHeight,
                                        results->GetLineCount(side)};
    }
    return HitTestOverviewStrips(areas, PixelPoint{point.x, point.y});
}
