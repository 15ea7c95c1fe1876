/*
 * Paints the list rows from the model's top row down, each in two halves, using the images and the
 * geometry helpers. Every half gets its tree lines; a real item also gets an icon and a label, and
 * a timestamp when those are shown. OnPaint draws into the paint context and RedrawRow draws one
 * row straight into the window's context; both go through DrawRow.
 */
#include <string>

#include "folder_compare/folder_list_box.h"
#include "foundation/file_time_text.h"
#include "foundation/ui_text.h"

// Painting: the rows from the top row down, each half with its tree lines,
// icon, name and timestamp. Where things go is folder_list_geometry's
// decision; this file draws.

namespace {

using folder_list::kRowHeight;

int TextWidth(HDC dc, const std::wstring& text)
{
    SIZE size{};
    // Empty text or a failed measurement counts as zero width.
    if (text.empty() || !GetTextExtentPoint32W(dc, text.data(), static_cast<int>(text.size()), &size))
        return 0;
    return size.cx;
}

std::wstring TimeText(uint64_t time)
{
    FILETIME fileTime;
    // Splits the 64-bit time into the two 32-bit halves of a FILETIME, low half first.
    fileTime.dwLowDateTime = static_cast<DWORD>(time);
    fileTime.dwHighDateTime = static_cast<DWORD>(time >> 32);
    const KxString text = FormatFileTime(fileTime);
    return UiText(text.c_str(), text.Length());
}

void DrawSingleLine(HDC dc, const std::wstring& text, RECT rect, UINT alignment)
{
    DrawTextW(dc, text.data(), static_cast<int>(text.size()), &rect,
              alignment | DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX);
}

}  // namespace

void CFolderListBox::OnPaint()
{
    PAINTSTRUCT paint;
    HDC dc = BeginPaint(Handle(), &paint);
    // The whole invalidated area is cleared here because WM_ERASEBKGND is skipped, and rows
    // outside it are passed over. Example: a band from y 40 to 60 draws the rows at y 32 and 48.
    FillRect(dc, &paint.rcPaint, GetSysColorBrush(COLOR_WINDOW));
    int y = 0;
    for (CListNode* node = model_.GetTopRow(); node && y < height_; node = node->GetNextShown(), y += kRowHeight) {
        if (y + kRowHeight <= paint.rcPaint.top || y >= paint.rcPaint.bottom)
            continue;
        RECT rect{0, y, width_, y + kRowHeight};
        DrawRow(dc, FileNode::From(node), rect);
    }
    EndPaint(Handle(), &paint);
}

void CFolderListBox::RedrawRow(FileNode* row, int index)
{
    const int top = model_.GetTopIndex();
    // Like the search in the other RedrawRow, one row past a full page is still drawn, for a
    // partly shown last row.
    if (!Handle() || !row || index < top || index > top + GetRowsPerPage())
        return;
    const int y = (index - top) * kRowHeight;
    RECT rect{0, y, width_, y + kRowHeight};
    HDC dc = GetDC(Handle());
    // DrawRow fills only the label boxes, so the row's background is cleared here first.
    FillRect(dc, &rect, GetSysColorBrush(COLOR_WINDOW));
    DrawRow(dc, row, rect);
    ReleaseDC(Handle(), dc);
}

void CFolderListBox::DrawRow(HDC dc, FileNode* row, const RECT& rect) const
{
    // The restore undoes the font, background mode, clip and colours set for the row, leaving the
    // caller's context as it was.
    const int saved = SaveDC(dc);
    SelectObject(dc, Font());
    SetBkMode(dc, TRANSPARENT);
    // Both halves share the marks: the row is selected, or it has the focus.
    const bool selected = model_.IsRowSelected(row);
    const bool focused = focused_ && row == model_.GetFocusRow();
    for (int side = 0; side < 2; ++side)
        DrawHalf(dc, row, side, rect.top, selected, focused);
    RestoreDC(dc, saved);
}

void CFolderListBox::DrawHalf(HDC dc, const FileNode* row, int side, int top, bool selected, bool focused) const
{
    const EntryPair& pair = *row->GetPair();
    const FolderItem* item = side == 0 ? pair.first : pair.second;
    const bool real = side == 0 ? pair.FirstIsReal() : pair.SecondIsReal();
    const folder_list::HalfColumns columns = folder_list::ColumnsOf(width_, side, folder_list::ItemLevel(item));
    // A half too narrow for its level draws nothing.
    if (columns.right <= columns.left)
        return;
    // Deep rows stay inside their half.
    const int saved = SaveDC(dc);
    IntersectClipRect(dc, columns.left, top, columns.right, top + kRowHeight);
    // An anchor half gets only its tree lines, with no icon or label.
    for (const folder_list::PlacedImage& image : folder_list::TreeLineImages(item, !real, columns.treeX))
        images_.Draw(dc, image.image, image.x, top);
    if (real && item) {
        const int icon = folder_list::IconImage(*item, row->IsExpanded(), row->IsRevealed());
        images_.Draw(dc, icon, columns.iconX, top);
        DrawLabel(dc, *item, columns, top, selected, focused);
    }
    RestoreDC(dc, saved);
}

void CFolderListBox::DrawLabel(HDC dc, const FolderItem& item, const folder_list::HalfColumns& columns, int top,
                               bool selected, bool focused) const
{
    const std::wstring name = UiText(folder_list::LabelText(item.name));
    // The box is sized from the measured name; an empty box draws neither highlight nor focus
    // rectangle.
    const folder_list::Span box = folder_list::LabelBox(columns.labelX, TextWidth(dc, name), columns.right);
    const int bottom = top + kRowHeight;
    if (!box.IsEmpty()) {
        RECT boxRect{box.left, top, box.right, bottom};
        FillRect(dc, &boxRect, GetSysColorBrush(selected ? COLOR_HIGHLIGHT : COLOR_WINDOW));
        if (focused)
            DrawFocusRect(dc, &boxRect);
    }
    SetTextColor(dc, GetSysColor(selected ? COLOR_HIGHLIGHTTEXT : COLOR_WINDOWTEXT));
    DrawSingleLine(dc, name, RECT{columns.labelX, top, columns.right, bottom}, DT_LEFT);

    if (!showTimestamps_)
        return;
    // The time goes into the room left beside the box and is shortened by FitTimeText to the
    // area's width, measured in this context.
    const folder_list::Span area = folder_list::TimeArea(box, columns.right);
    if (area.IsEmpty())
        return;
    const std::wstring time = folder_list::FitTimeText(TimeText(item.time), area.right - area.left,
                                                       [dc](const std::wstring& text) { return TextWidth(dc, text); });
    // The time stands outside the highlight: window text even when selected.
    SetTextColor(dc, GetSysColor(COLOR_WINDOWTEXT));
    DrawSingleLine(dc, time, RECT{area.left, top, area.right, bottom}, DT_RIGHT);
}
