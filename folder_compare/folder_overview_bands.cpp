/*
 * Finds which shown rows differ and maps the runs of those rows onto pixel bands of the overview
 * strip, which is at most 16 pixels per row high. It also maps a click on the strip back to a top
 * row. Products of rows and pixels are done in 64 bits.
 */
#include "folder_compare/folder_overview_bands.h"

#include <algorithm>
#include <cstdint>

bool RowDiffers(const EntryPair& pair)
{
    // States are compared by their numeric order, and the two sides use different thresholds.
    if (pair.FirstIsReal() && pair.first && pair.first->state > FolderItemState::Unchanged)
        return true;
    return pair.SecondIsReal() && pair.second && pair.second->state >= FolderItemState::Changed;
}

int OverviewStripHeight(int available, int shownCount)
{
    if (available <= 0 || shownCount <= 0)
        return 0;
    const int64_t rowsHeight = int64_t{16} * shownCount;
    return static_cast<int>(std::min<int64_t>(available, rowsHeight));
}

std::vector<OverviewBand> OverviewBands(const std::vector<bool>& differs, int height)
{
    std::vector<OverviewBand> bands;
    const int64_t count = static_cast<int64_t>(differs.size());
    if (count == 0 || height <= 0)
        return bands;
    for (int64_t start = 0; start < count; ++start) {
        if (!differs[static_cast<size_t>(start)])
            continue;
        int64_t end = start;
        while (end + 1 < count && differs[static_cast<size_t>(end + 1)])
            ++end;
        // For 100 rows on a 50-pixel strip, a run of rows 10 to 12 gives top 5. Its bottom is 13 *
        // 50 / 100 = 6, which the max keeps at least top + 1.
        const int top = static_cast<int>(start * height / count);
        const int bottom = std::max(top + 1, static_cast<int>((end + 1) * height / count));
        bands.push_back({top, bottom});
        // The loop continues after the run, so each run makes exactly one band.
        start = end;
    }
    return bands;
}

int StripClickTopIndex(int shownCount, int y, int height, int rowsPerPage)
{
    if (height <= 0 || shownCount <= 0)
        return 0;
    // For 1000 rows, a click at y 25 on a 100-pixel strip hits row 250. With 40 rows per page, row
    // 230 comes to the top.
    const int64_t row = int64_t{shownCount} * y / height;
    return static_cast<int>(std::max<int64_t>(0, row - rowsPerPage / 2));
}
