/*
 * Computes the list's pixel layout: the columns of each half, state icons, tree-line images, label
 * and time text, and which row, half and expand box a point hits. The functions keep no state;
 * HitTest reads the model's shown count, top index and rows.
 */
#include "folder_compare/folder_list_geometry.h"

#include <algorithm>

namespace folder_list {

namespace {

bool IsSeparator(char c)
{
    return c == '\\' || c == '/';
}

int FloorDivide(int value, int divisor)
{
    // Rounds toward negative infinity: -1 / 16 gives -1, so a point just above the client area
    // maps to the row above the top row.
    return value >= 0 ? value / divisor : -((-value + divisor - 1) / divisor);
}

int RowLevel(const CListNode* row)
{
    int level = 0;
    for (const CListNode* parent = row->GetParentNode(); parent; parent = parent->GetParentNode())
        ++level;
    return level;
}

}  // namespace

int FirstHalfRight(int width)
{
    // A width of 424 gives 200, and the second half starts at 224.
    return (width - kHalfGap) / 2;
}

int SecondHalfLeft(int width)
{
    return FirstHalfRight(width) + kHalfGap;
}

HalfColumns ColumnsOf(int width, int side, int level)
{
    HalfColumns columns;
    columns.left = side == 0 ? 0 : SecondHalfLeft(width);
    columns.right = side == 0 ? FirstHalfRight(width) : width;
    columns.treeX = columns.left + kImageSize * level;
    columns.iconX = columns.treeX + kImageSize;
    // With width 424, side 1 and level 2: left 224, treeX 256, iconX 272, labelX 296.
    columns.labelX = columns.iconX + kImageSize + 8;
    return columns;
}

int ItemLevel(const FolderItem* item)
{
    int level = 0;
    // The root has no parent; items directly under it are at level 0.
    for (const FolderItem* parent = item ? item->parent : nullptr; parent && parent->parent; parent = parent->parent)
        ++level;
    return level;
}

bool HasVisibleChild(const FolderItem& item)
{
    for (const FolderItem* child = item.firstChild; child; child = child->nextSibling) {
        if (!child->IsHidden())
            return true;
    }
    return false;
}

bool HasVisibleNextSibling(const FolderItem& item)
{
    for (const FolderItem* sibling = item.nextSibling; sibling; sibling = sibling->nextSibling) {
        if (!sibling->IsHidden())
            return true;
    }
    return false;
}

int IconImage(const FolderItem& item, bool rowExpanded, bool revealed)
{
    int image = -1;
    switch (item.state) {
    // The open folder image appears only when the row is expanded and the folder has a child that
    // is not hidden.
    case FolderItemState::Folder: image = rowExpanded && HasVisibleChild(item) ? kOpenFolder : kClosedFolder; break;
    case FolderItemState::Unchanged:
    case FolderItemState::Changed:
    case FolderItemState::Inserted:
    case FolderItemState::Removed:
    // These states serve directly as their image numbers.
    case FolderItemState::ChangedNewer: image = item.state; break;
    case FolderItemState::Error: return revealed ? kUnreadableFaint : kUnreadable;
    default: return -1;
    }
    // Faint images lie kFaintOffset after their normal ones.
    return revealed ? image + kFaintOffset : image;
}

bool operator==(const PlacedImage& a, const PlacedImage& b)
{
    return a.image == b.image && a.x == b.x;
}

std::vector<PlacedImage> TreeLineImages(const FolderItem* item, bool isAnchor, int x)
{
    std::vector<PlacedImage> images;
    if (!item)
        return images;
    // An anchor that is the folder the missing entry lies in: its contents
    // continue below this row, one column to the right of the anchor.
    if (isAnchor && item->IsExpanded() && HasVisibleChild(*item))
        images.push_back({kVerticalLine, x + kImageSize});
    bool first = true;
    // Walks up the ancestors that have a parent, moving one column left per level; the root itself
    // draws nothing.
    for (const FolderItem* node = item; node && node->parent; node = node->parent, x -= kImageSize, first = false) {
        const bool sibling = HasVisibleNextSibling(*node);
        // Only the item's own column gets a branch or box, and only when it is not an anchor;
        // ancestor columns get a vertical line only where a later visible sibling follows.
        if (first && !isAnchor) {
            if (!HasVisibleChild(*node))
                images.push_back({sibling ? kBranchWithSibling : kBranchLast, x});
            else if (node->IsExpanded())
                images.push_back({sibling ? kExpandedWithSibling : kExpandedLast, x});
            else
                images.push_back({sibling ? kCollapsedWithSibling : kCollapsedLast, x});
        } else if (sibling) {
            images.push_back({kVerticalLine, x});
        }
    }
    return images;
}

std::string LabelText(const std::string& path)
{
    size_t end = path.size();
    // Trailing separators are dropped first, so "a/b/" yields "b".
    while (end > 0 && IsSeparator(path[end - 1]))
        --end;
    size_t start = end;
    while (start > 0 && !IsSeparator(path[start - 1]))
        --start;
    return path.substr(start, end - start);
}

Span LabelBox(int labelX, int textWidth, int halfRight)
{
    return {labelX - 2, std::min(labelX + textWidth + 2, halfRight)};
}

Span TimeArea(const Span& labelBox, int halfRight)
{
    return {labelBox.right + 2, halfRight - 2};
}

std::wstring FitTimeText(const std::wstring& text, int width, const std::function<int(const std::wstring&)>& measure)
{
    if (measure(text) <= width)
        return text;
    static const std::wstring kEllipsis = L"...";
    // Starts at 3 so that "..." replaces the first three characters; "12:34:56" is tried as
    // "...34:56", then "...4:56", and so on.
    for (size_t drop = 3; drop < text.size(); ++drop) {
        std::wstring shortened = kEllipsis + text.substr(drop);
        if (measure(shortened) <= width)
            return shortened;
    }
    return kEllipsis;
}

ListHit HitTest(const FolderResultsModel& model, int width, int x, int y, bool clamp)
{
    ListHit hit;
    const int count = model.GetShownCount();
    if (count == 0)
        return hit;
    // A negative top index counts as 0.
    int index = FloorDivide(y, kRowHeight) + std::max(0, model.GetTopIndex());
    const bool inside = index >= 0 && index < count;
    if (!inside && !clamp)
        return hit;
    // Reached only when the point is inside the rows or clamping is asked for.
    index = std::max(0, std::min(index, count - 1));
    hit.row = model.GetRowAtIndex(index);
    if (!hit.row)
        return hit;
    hit.index = index;
    hit.flags = kHitRow;
    // The halves are split at width / 2, so the gap between the halves is shared by both sides.
    const int side = x >= width / 2 ? 1 : 0;
    if (side == 1)
        hit.flags |= kHitSecondHalf;
    // A clamped hit lies outside the row's band and never reports the expand box.
    if (inside && hit.row->GetFirstVisibleChild()) {
        const int boxX = ColumnsOf(width, side, RowLevel(hit.row)).treeX;
        if (x >= boxX && x < boxX + kImageSize)
            hit.flags |= kHitExpandBox;
    }
    return hit;
}

}  // namespace folder_list
