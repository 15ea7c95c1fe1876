#pragma once
#include <functional>
#include <string>
#include <vector>

#include "folder_compare/folder_item.h"
#include "folder_compare/folder_results_model.h"

// Where the folder list draws what, and what a point hits. Every row is 16
// pixels high and split in two halves 24 pixels apart, the first folder's
// entry on the left and the second's on the right; inside a half each level
// of the tree indents the row by one 16-pixel column.
namespace folder_list {

constexpr int kRowHeight = 16;
constexpr int kImageSize = 16;
constexpr int kHalfGap = 24;

// Images of the list's strip.
enum Image : int {
    kClosedFolder = 0,
    kOpenFolder = 1,
    // 2-6: the file states Unchanged, Changed, Inserted, Removed, ChangedNewer
    kFaintOffset = 7,  // the same seven, faint, for revealed rows
    kCollapsedLast = 14,
    kExpandedLast = 15,
    kCollapsedWithSibling = 16,
    kExpandedWithSibling = 17,
    kVerticalLine = 18,
    kBranchWithSibling = 19,
    kBranchLast = 20,
    kUnreadable = 21,  // an entry that could not be read
    kUnreadableFaint = 22,
    kImageCount = 23,
};

// The columns of one half for an item at a level (0 for an entry directly
// in a compared folder).
struct HalfColumns {
    int left = 0;   // the half's left edge
    int right = 0;  // the half's right edge (exclusive)
    int treeX = 0;  // the tree-line column of the item (its expand box)
    int iconX = 0;
    int labelX = 0;
};
HalfColumns ColumnsOf(int width, int side, int level);
// (width - 24) / 2: the first half's right edge.
int FirstHalfRight(int width);
int SecondHalfLeft(int width);

// Folders between the item and its side's root; 0 for an item without a parent.
int ItemLevel(const FolderItem* item);
// A child item that the rules do not hide.
bool HasVisibleChild(const FolderItem& item);
bool HasVisibleNextSibling(const FolderItem& item);

// The state icon of a real item, or -1 for an item without a drawable state.
int IconImage(const FolderItem& item, bool rowExpanded, bool revealed);

struct PlacedImage {
    int image;
    int x;
};
bool operator==(const PlacedImage& a, const PlacedImage& b);
// The tree lines of one half: the item's (or the anchor's) own column at x,
// then one column further left per ancestor below the root. A null anchor
// (nothing yet on that side at the top level) draws nothing.
std::vector<PlacedImage> TreeLineImages(const FolderItem* item, bool isAnchor, int x);

// The last component of a relative path, without a folder's separator.
std::string LabelText(const std::string& path);

// The highlighted box behind a label of the given width at labelX: two
// pixels either side, cut at the half's right edge.
struct Span {
    int left = 0;
    int right = 0;
    bool IsEmpty() const { return right <= left; }
};
Span LabelBox(int labelX, int textWidth, int halfRight);
// Where the timestamp goes, right-aligned: from the label box to the half's
// right edge, two pixels off each.
Span TimeArea(const Span& labelBox, int halfRight);
// The time text shortened until it fits: "..." and its tail, dropping one
// more leading character each time, down to "..." alone.
std::wstring FitTimeText(const std::wstring& text, int width, const std::function<int(const std::wstring&)>& measure);

// What a point of the client area hits.
enum HitFlags : int {
    kHitRow = 1,
    kHitSecondHalf = 2,
    kHitExpandBox = 4,  // the row's expand box (only a row with visible children)
};
struct ListHit {
    int flags = 0;
    FolderResultsModel::FileNode* row = nullptr;
    int index = -1;
};
// index = y / 16 + top index. Without clamp a point beyond the shown rows
// hits nothing; with clamp it hits the first or the last row (but never
// that row's expand box).
ListHit HitTest(const FolderResultsModel& model, int width, int x, int y, bool clamp);

}  // namespace folder_list
