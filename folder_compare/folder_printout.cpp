/*
 * Prints a folder comparison. TakeFolderPrintRows copies the shown rows into plain FolderPrintRow
 * values, so pages are drawn from that copy, not the model. Begin must run before PrintPage. Begin
 * reads margins, flags and fonts from the settings, renders the state pictures into a pixel array,
 * measures the row height, and fixes rows per page and the page count. PrintPage then draws the
 * header and footer, the frame, and each row's number, tree lines, icon, name and fitted time. The
 * two fonts belong to the printout and are deleted in its destructor.
 */
#include "folder_compare/folder_printout.h"

#include <commctrl.h>

#include <algorithm>

#include "folder_compare/folder_list_images.h"
#include "folder_compare/folder_print_layout.h"
#include "folder_compare/folder_results_model.h"
#include "foundation/file_time_text.h"
#include "foundation/gdi_fonts.h"
#include "foundation/ui_text.h"
#include "options/settings_store.h"
#include "shell/common/printout_page.h"

namespace {

constexpr char kListFont[] = "8.Arial";
constexpr char kHeaderFont[] = "10.Arial";
constexpr char kHeaderIntroduction[] = "Lumaro folder comparison between:\n";
constexpr int kStateImages = 7;  // the two folders and the five file states
constexpr int kIcon = folder_list::kImageSize;

int TextWidth(HDC dc, const std::wstring& text)
{
    SIZE size{0, 0};
    // Empty text measures 0 without a call into GDI.
    if (!text.empty())
        GetTextExtentPoint32W(dc, text.c_str(), static_cast<int>(text.size()), &size);
    return size.cx;
}

void DrawLine(HDC dc, const std::wstring& text, RECT rect, UINT format)
{
    // DT_NOPREFIX makes an ampersand in a file name print as itself, not as an underline marker.
    DrawTextW(dc, text.c_str(), static_cast<int>(text.size()), &rect, format | DT_NOPREFIX);
}

std::wstring TimeText(uint64_t time)
{
    FILETIME fileTime;
    // The 64-bit time is split into the FILETIME's low and high 32-bit halves.
    fileTime.dwLowDateTime = static_cast<DWORD>(time);
    fileTime.dwHighDateTime = static_cast<DWORD>(time >> 32);
    const KxString text = FormatFileTime(fileTime);
    return UiText(text.c_str(), text.Length());
}

// The list's state pictures drawn on white, one 16 x 16 block each.
std::vector<uint32_t> RenderStateIcons(HDC screen, int& count)
{
    std::vector<uint32_t> pixels;
    count = 0;
    HIMAGELIST list = LoadFolderListImageList();
    if (!list)
        return pixels;
    // Only the first kStateImages pictures are copied, or fewer if the list holds fewer.
    const int images = std::min(ImageList_GetImageCount(list), kStateImages);
    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof info.bmiHeader;
    info.bmiHeader.biWidth = kIcon;
    // A negative height makes the bitmap top-down, so picture i starts at pixel i * 16 * 16 of the
    // array.
    info.bmiHeader.biHeight = -kIcon * images;  // top row first
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    info.bmiHeader.biCompression = BI_RGB;
    void* bits = nullptr;
    HBITMAP bitmap = CreateDIBSection(screen, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
    HDC memory = CreateCompatibleDC(screen);
    // Any failure here leaves the vector empty and count 0, so DrawIcon then draws nothing.
    if (bitmap && memory && bits) {
        HGDIOBJ old = SelectObject(memory, bitmap);
        RECT all{0, 0, kIcon, kIcon * images};
        FillRect(memory, &all, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
        for (int i = 0; i < images; ++i)
            ImageList_Draw(list, i, memory, 0, i * kIcon, ILD_TRANSPARENT);
        // GdiFlush makes sure the drawing has reached the DIB's bits before they are read.
        GdiFlush();
        const auto* first = static_cast<const uint32_t*>(bits);
        pixels.assign(first, first + kIcon * kIcon * images);
        count = images;
        SelectObject(memory, old);
    }
    if (memory)
        DeleteDC(memory);
    if (bitmap)
        DeleteObject(bitmap);
    // The image list is destroyed on every path once it has loaded; only the pixels are kept.
    ImageList_Destroy(list);
    return pixels;
}

}  // namespace

std::vector<FolderPrintRow> TakeFolderPrintRows(const FolderResultsModel& model)
{
    std::vector<FolderPrintRow> rows;
    // A negative shown count is clamped to 0 before reserving.
    rows.reserve(static_cast<size_t>(std::max(model.GetShownCount(), 0)));
    for (CListNode* node = model.GetFirstShown(); node; node = node->GetNextShown()) {
        const auto* row = FolderResultsModel::FileNode::From(node);
        const EntryPair* pair = row->GetPair();
        // Rows without a pair are skipped, so printed numbers count printed rows, not shown rows.
        if (!pair)
            continue;
        FolderPrintRow printed;
        for (int side = 0; side < 2; ++side) {
            const FolderItem* item = side == 0 ? pair->first : pair->second;
            FolderPrintRow::Half& half = printed.halves[side];
            // A half is real only when its side's flag says so and the item exists.
            half.real = (side == 0 ? pair->FirstIsReal() : pair->SecondIsReal()) && item;
            half.level = folder_list::ItemLevel(item);
            // Level and tree lines are filled for both halves. The icon, name and time are filled
            // only for real halves, and keep their defaults otherwise.
            half.lines = folder_list::TreeLineImages(item, !half.real, 0);
            if (half.real) {
                half.icon = folder_list::IconImage(*item, row->IsExpanded(), false);
                half.name = folder_list::LabelText(item->name);
                half.time = item->time;
            }
        }
        rows.push_back(std::move(printed));
    }
    return rows;
}

CFolderPrintout::CFolderPrintout(std::vector<FolderPrintRow> rows, const CSettingsStore& settings,
                                 std::string firstFolder, std::string secondFolder)
    : rows_(std::move(rows)), settings_(settings), folders_{std::move(firstFolder), std::move(secondFolder)}
{}

CFolderPrintout::~CFolderPrintout()
{
    if (listFont_)
        DeleteObject(listFont_);
    if (headerFont_)
        DeleteObject(headerFont_);
}

void CFolderPrintout::Begin(HDC printer, HDC screen)
{
    resolution_ = ReadPrintResolution(printer, screen);
    margins_.left = settings_.GetReal(RealSlot::FolderPrintLeftMargin);
    margins_.right = settings_.GetReal(RealSlot::FolderPrintRightMargin);
    margins_.top = settings_.GetReal(RealSlot::FolderPrintTopMargin);
    margins_.bottom = settings_.GetReal(RealSlot::FolderPrintBottomMargin);
    margins_.units = settings_.GetInteger(IntegerSlot::FolderPrintMarginUnits);
    lineNumbers_ = settings_.GetInteger(IntegerSlot::FolderPrintShowLineNumbers) != 0;
    timestamps_ = settings_.GetInteger(IntegerSlot::ShowFileTimestamps) != 0;
    // The list font scales with the print text-scale setting, while the header font is always at
    // 100.
    listFont_ = CreateFontFromDescription(screen, kListFont, settings_.GetInteger(IntegerSlot::FolderPrintTextScale));
    headerFont_ = CreateFontFromDescription(screen, kHeaderFont, 100);
    iconPixels_ = RenderStateIcons(screen, iconCount_);

    // The text is measured under the same mapping PrintPage uses, so heights come out in the same
    // units. The saved state is restored afterwards.
    const int saved = SaveDC(printer);
    PrepareDC(printer);
    HGDIOBJ old = SelectObject(printer, listFont_ ? listFont_ : GetStockObject(SYSTEM_FONT));
    TEXTMETRICA metrics{};
    // When metrics cannot be read, the text height is 0, and RowHeight falls back to the picture
    // size.
    const int textHeight = GetTextMetricsA(printer, &metrics) ? metrics.tmHeight + metrics.tmExternalLeading : 0;
    SelectObject(printer, old);
    RestoreDC(printer, saved);
    rowHeight_ = folder_print::RowHeight(textHeight);
    rowsPerPage_ = folder_print::RowsPerPage(Geometry().margins, rowHeight_);
    pageCount_ = folder_print::PageCount(static_cast<int>(rows_.size()), rowsPerPage_);
}

PrintPageGeometry CFolderPrintout::Geometry() const
{
    return ComputePrintPageGeometry(resolution_, margins_);
}

void CFolderPrintout::PrepareDC(HDC dc) const
{
    MapScreenOntoPrinter(dc, resolution_);
}

void CFolderPrintout::PrintPage(HDC dc, int page) const
{
    const int saved = SaveDC(dc);
    PrepareDC(dc);
    SetBkMode(dc, TRANSPARENT);
    const PrintPageGeometry geometry = Geometry();
    DrawHeaderAndFooter(dc, geometry, page);

    // The frame is drawn 1 inside the margins and the rows 3 inside. Clipping to the body keeps
    // long names and times off the frame.
    const PrintRect frame = geometry.margins.Inset(1);
    Rectangle(dc, frame.left, frame.top, frame.right, frame.bottom);
    const PrintRect body = geometry.margins.Inset(3);
    IntersectClipRect(dc, body.left, body.top, body.right, body.bottom);
    SelectObject(dc, listFont_ ? listFont_ : GetStockObject(SYSTEM_FONT));
    SetTextColor(dc, RGB(0, 0, 0));
    const folder_print::Columns columns = folder_print::ComputeColumns(body, lineNumbers_);
    // Tree lines dotted a screen pixel wide: a printer's own pixels would
    // make them too fine to see.
    LOGBRUSH brush{BS_SOLID, RGB(96, 96, 96), 0};
    HPEN dotted = ExtCreatePen(PS_GEOMETRIC | PS_DOT | PS_ENDCAP_FLAT, 1, &brush, 0, nullptr);
    HGDIOBJ oldPen = SelectObject(dc, dotted ? dotted : GetStockObject(BLACK_PEN));
    // Pages are numbered from 1; for example, page 2 at 50 rows per page starts at row 50. The
    // loop stops early on a short last page.
    const size_t first = static_cast<size_t>(page - 1) * static_cast<size_t>(rowsPerPage_);
    for (int k = 0; k < rowsPerPage_ && first + static_cast<size_t>(k) < rows_.size(); ++k) {
        const FolderPrintRow& row = rows_[first + static_cast<size_t>(k)];
        const int top = body.top + k * rowHeight_;
        if (lineNumbers_) {
            // Row numbers count from 1 over the whole printout, not per page.
            const std::wstring number = std::to_wstring(first + static_cast<size_t>(k) + 1);
            DrawLine(dc, number, RECT{columns.numberLeft, top, columns.numberRight, top + rowHeight_},
                     DT_RIGHT | DT_SINGLELINE | DT_VCENTER);
        }
        for (int side = 0; side < 2; ++side) {
            const FolderPrintRow::Half& half = row.halves[side];
            const int x = columns.IconX(side, half.level);
            for (const folder_print::Segment& segment :
                 folder_print::TreeSegments(half.lines, x - kIcon, top, rowHeight_)) {
                MoveToEx(dc, segment.x0, segment.y0, nullptr);
                LineTo(dc, segment.x1, segment.y1);
            }
            // Tree lines are drawn even for a half that is not real; only the icon and text are
            // skipped.
            if (!half.real)
                continue;
            // The icon is centred in the row; for example, a row 20 high puts it 2 pixels down.
            DrawIcon(dc, half.icon, x, top + (rowHeight_ - kIcon) / 2);
            // The label starts 24 pixels after the icon's left edge: the 16-pixel icon plus an
            // 8-pixel gap.
            const int labelX = x + 24;
            const int limit = columns.limit[side];
            const std::wstring name = UiText(half.name);
            DrawLine(dc, name, RECT{labelX, top, limit, top + rowHeight_}, DT_LEFT | DT_SINGLELINE | DT_VCENTER);
            if (!timestamps_)
                continue;
            // The time goes into the space left after the measured label, and is skipped when no
            // space remains.
            const folder_list::Span box = folder_list::LabelBox(labelX, TextWidth(dc, name), limit);
            const folder_list::Span area = folder_list::TimeArea(box, limit);
            if (area.IsEmpty())
                continue;
            const std::wstring time =
                folder_list::FitTimeText(TimeText(half.time), area.right - area.left,
                                         [dc](const std::wstring& text) { return TextWidth(dc, text); });
            DrawLine(dc, time, RECT{area.left, top, area.right, top + rowHeight_},
                     DT_RIGHT | DT_SINGLELINE | DT_VCENTER);
        }
    }
    // The pen is put back before it is deleted, so it is not selected in the DC at that point.
    // RestoreDC then undoes the font, clip and mapping.
    SelectObject(dc, oldPen);
    if (dotted)
        DeleteObject(dotted);
    RestoreDC(dc, saved);
}

void CFolderPrintout::DrawIcon(HDC dc, int image, int x, int y) const
{
    // An out-of-range picture draws nothing, and so does every picture when no icons could be
    // rendered.
    if (image < 0 || image >= iconCount_)
        return;
    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof info.bmiHeader;
    info.bmiHeader.biWidth = kIcon;
    info.bmiHeader.biHeight = -kIcon;
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    info.bmiHeader.biCompression = BI_RGB;
    // Picture image starts image * 16 * 16 pixels into the array, as it was laid out by
    // RenderStateIcons.
    StretchDIBits(dc, x, y, kIcon, kIcon, 0, 0, kIcon, kIcon, iconPixels_.data() + image * kIcon * kIcon, &info,
                  DIB_RGB_COLORS, SRCCOPY);
}

void CFolderPrintout::DrawHeaderAndFooter(HDC dc, const PrintPageGeometry& page, int pageNumber) const
{
    // The header font is selected only for the header and footer, then the previous font is
    // restored.
    HGDIOBJ oldFont = SelectObject(dc, headerFont_ ? headerFont_ : GetStockObject(SYSTEM_FONT));
    SetTextColor(dc, RGB(0, 0, 0));
    DrawPrintHeaderAndFooter(dc, page, kHeaderIntroduction, folders_, pageNumber, pageCount_);
    SelectObject(dc, oldFont);
}
