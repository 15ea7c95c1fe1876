#pragma once
#include <string>
#include <vector>

// What Compare Selected does with each selected row of the folder list,
// worked out before any window is touched.

// A selected shown row, as the paths of its two sides: the folder joined
// with the item's relative path, empty where that side has no item.
struct SelectedPair {
    std::string first;
    std::string second;
};

// The file comparisons already open, as their two paths.
struct OpenComparison {
    std::string first;
    std::string second;
};

struct CompareStep {
    enum Action {
        SkipFolder,    // a folder row: deselected, nothing opened
        Refresh,       // the open comparison `comparison` is brought up and refreshed
        Open,          // a new comparison of the row's paths
        LeaveLimited,  // the open-window limit was reached: the row stays selected
        ScrollTo,      // the first file row after the limit: brought into view, the walk ends
    };
    Action action;
    size_t row;             // index into the selected pairs
    size_t comparison = 0;  // Refresh: index into the open comparisons
};

struct CompareSelectedPlan {
    std::vector<CompareStep> steps;
    size_t opened = 0;               // comparisons opened or refreshed
    bool bringsMainForward = false;  // some file row was handled
    bool limitReached = false;
};

constexpr size_t kNoOpenLimit = static_cast<size_t>(-1);

// limit: the most file comparisons open at once (kNoOpenLimit for none).
// Paths match without regard to case, in either order.
CompareSelectedPlan PlanCompareSelected(const std::vector<SelectedPair>& rows, const std::vector<OpenComparison>& open,
                                        size_t limit);
