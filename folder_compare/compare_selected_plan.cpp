/*
 * Plans what Compare Selected does with each selected row, as a list of steps, without touching
 * any window. PlanCompareSelected walks the rows in order against a working copy of the open
 * comparisons. A comparison it plans to open therefore counts toward the limit, and a later row
 * with the same paths refreshes it. Folder rows are skipped, rows matching a comparison refresh
 * it, and other rows open a new one until the limit stops the walk.
 */
#include "folder_compare/compare_selected_plan.h"

#include <algorithm>
#include <cctype>

namespace {

bool SameIgnoringCase(const std::string& a, const std::string& b)
{
    // The sizes are compared first because std::equal reads as many characters of b as a has.
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               // The cast to unsigned char keeps tolower defined for bytes above 127, such as
               // UTF-8 bytes; folding is done byte by byte.
               return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
           });
}

bool EndsWithSeparator(const std::string& path)
{
    // An empty path, a side with no item, never counts as a folder.
    return !path.empty() && (path.back() == '\\' || path.back() == '/');
}

bool Matches(const OpenComparison& open, const SelectedPair& row)
{
    // A row matches an open comparison with the same two paths in either order.
    return (SameIgnoringCase(open.first, row.first) && SameIgnoringCase(open.second, row.second)) ||
           (SameIgnoringCase(open.first, row.second) && SameIgnoringCase(open.second, row.first));
}

}  // namespace

CompareSelectedPlan PlanCompareSelected(const std::vector<SelectedPair>& rows, const std::vector<OpenComparison>& open,
                                        size_t limit)
{
    CompareSelectedPlan plan;
    std::vector<OpenComparison> comparisons = open;
    for (size_t i = 0; i < rows.size(); ++i) {
        const SelectedPair& row = rows[i];
        // The folder test comes before the limit test, so folder rows are still skipped after the
        // limit is reached, up to the row that ends the walk.
        if (EndsWithSeparator(row.first) || EndsWithSeparator(row.second)) {
            plan.steps.push_back({CompareStep::SkipFolder, i});
            continue;
        }
        // Only the first file row after a LeaveLimited step gets here; it is scrolled to and the
        // walk stops, so later rows get no step. Example: with limit 2, nothing open and file rows
        // A, B, C, D, the steps are Open, Open, LeaveLimited, ScrollTo.
        if (plan.limitReached) {
            plan.steps.push_back({CompareStep::ScrollTo, i});
            break;
        }
        plan.bringsMainForward = true;
        const auto match = std::find_if(comparisons.begin(), comparisons.end(),
                                        [&row](const OpenComparison& c) { return Matches(c, row); });
        if (match != comparisons.end()) {
            // The index is into the working list, so it can point past the caller's open
            // comparisons at one this plan opens earlier.
            plan.steps.push_back({CompareStep::Refresh, i, static_cast<size_t>(match - comparisons.begin())});
            ++plan.opened;
            continue;
        }
        // A row that matches is refreshed even at the limit, because that check comes first; with
        // kNoOpenLimit this test never holds.
        if (comparisons.size() >= limit) {
            plan.limitReached = true;
            plan.steps.push_back({CompareStep::LeaveLimited, i});
            continue;
        }
        // Recorded so a later row with the same paths gets a Refresh rather than a second Open.
        comparisons.push_back({row.first, row.second});
        plan.steps.push_back({CompareStep::Open, i});
        ++plan.opened;
    }
    return plan;
}
