#include "foundation/print_preview_layout.h"

#include <algorithm>

PreviewLayout LayoutPreviewPages(const PreviewLayoutInput& input)
{
    PreviewLayout layout;
    // The page count, page size and zoom are clamped, so the scale stays positive.
    const int pages = std::clamp(input.pagesShown, 1, 2);
    const int pageWidth = std::max(input.pageWidth, 1);
    const int pageHeight = std::max(input.pageHeight, 1);
    // At zoom 1 the pages fill the window's height or width, whichever is
    // tighter.
    const int roomWidth = std::max(input.clientWidth - kPreviewMargin * (pages + 1), 1);
    const int roomHeight = std::max(input.clientHeight - kPreviewMargin * 2, 1);
    // With a 632x832 client and one 850x1100 page, the room is 600x800. The width ratio, 0.706, is
    // the smaller one and wins, giving a 600x776 page.
    const double fit =
        std::min(static_cast<double>(roomWidth) / (pageWidth * pages), static_cast<double>(roomHeight) / pageHeight);
    const double scale = fit * std::clamp(input.zoom, 1, kMaximumPreviewZoom);
    const int width = std::max(static_cast<int>(pageWidth * scale), 1);
    const int height = std::max(static_cast<int>(pageHeight * scale), 1);

    // One margin on each outer side and one between the pages.
    layout.contentWidth = width * pages + kPreviewMargin * (pages + 1);
    layout.contentHeight = height + kPreviewMargin * 2;
    // Centred while the content fits, else placed by the scroll position.
    const int maxScrollX = std::max(layout.contentWidth - input.clientWidth, 0);
    const int maxScrollY = std::max(layout.contentHeight - input.clientHeight, 0);
    // scrollX is clamped to 0..maxScrollX, so a position beyond the current extent still shows the
    // last part of the content.
    const int left =
        maxScrollX > 0 ? -std::clamp(input.scrollX, 0, maxScrollX) : (input.clientWidth - layout.contentWidth) / 2;
    const int top =
        maxScrollY > 0 ? -std::clamp(input.scrollY, 0, maxScrollY) : (input.clientHeight - layout.contentHeight) / 2;
    for (int page = 0; page < pages; ++page) {
        // Each later page starts one page width plus one margin further right.
        const int x = left + kPreviewMargin + page * (width + kPreviewMargin);
        layout.pages.push_back(PrintRect{x, top + kPreviewMargin, x + width, top + kPreviewMargin + height});
    }
    return layout;
}
