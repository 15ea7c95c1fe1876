/*
 * Prints a comparison of two files side by side, with a header, a footer, and figures joining
 * changed blocks. Begin must run first: it reads the print settings, creates the fonts, and
 * measures the line height and columns on the printer. It then turns each DiffBlock into a
 * PrintBlock and hands them to the pagination, with callbacks for line text and for how many
 * characters fit a width. MaximumPage and PrintPage read only what Begin stored. PrintPage draws a
 * page's header and footer, then the rows and linking figures of its pagination record. The
 * destructor frees the fonts Begin made.
 */
#include "file_compare/file_printout.h"

#include <algorithm>
#include <vector>

#include "engine/diff_results.h"
#include "foundation/file_text_glyphs.h"
#include "foundation/gdi_fonts.h"
#include "options/settings_store.h"
#include "shell/common/printout_page.h"

namespace {

constexpr char kHeaderFont[] = "10.Arial";
constexpr char kHeaderIntroduction[] = "Lumaro file comparison between:\n";

// A block empty on the first side is Inserted, and one empty on the second is Removed. Otherwise a
// state of 1 on the block's first line in the first file gives Changed, and any other state gives
// Unchanged.
PrintBlockKind KindOf(const DiffResults& results, const DiffBlock& block)
{
    if (block.firstCount == 0)
        return PrintBlockKind::Inserted;
    if (block.secondCount == 0)
        return PrintBlockKind::Removed;
    return results.GetLineState(0, block.firstStart) == 1 ? PrintBlockKind::Changed : PrintBlockKind::Unchanged;
}

}  // namespace

CFilePrintout::CFilePrintout(const DiffResults& results, const CSettingsStore& settings, std::string firstName,
                             std::string secondName)
    : results_(results), settings_(settings), names_{std::move(firstName), std::move(secondName)}
{}

CFilePrintout::~CFilePrintout()
{
    if (headerFont_)
        DeleteObject(headerFont_);
    for (HFONT font : styleFonts_) {
        if (font)
            DeleteObject(font);
    }
}

void CFilePrintout::Begin(HDC printer, HDC screen)
{
    resolution_ = ReadPrintResolution(printer, screen);
    margins_.left = settings_.GetReal(RealSlot::FilePrintLeftMargin);
    margins_.right = settings_.GetReal(RealSlot::FilePrintRightMargin);
    margins_.top = settings_.GetReal(RealSlot::FilePrintTopMargin);
    margins_.bottom = settings_.GetReal(RealSlot::FilePrintBottomMargin);
    margins_.units = settings_.GetInteger(IntegerSlot::FilePrintMarginUnits);
    lineNumbers_ = settings_.GetInteger(IntegerSlot::FilePrintShowLineNumbers) != 0;
    onlyPagesWithChanges_ = settings_.GetInteger(IntegerSlot::PrintOnlyPagesWithChanges) != 0;
    textScale_ = settings_.GetInteger(IntegerSlot::FilePrintTextScale);
    tabs_.expand = settings_.GetInteger(IntegerSlot::ExpandTabs) != 0;
    tabs_.width = settings_.GetInteger(IntegerSlot::ExpandTabsTo);

    headerFont_ = CreateFontFromDescription(screen, kHeaderFont, 100);
    // The four style fonts come from consecutive string slots starting at UnchangedFont. A
    // PrintBlockKind value then indexes this array, and also the colour slots in DrawBody. Style
    // fonts are scaled by the text scale; the header font is always at 100.
    for (int style = 0; style < 4; ++style) {
        const auto slot = static_cast<StringSlot>(static_cast<int>(StringSlot::UnchangedFont) + style);
        styleFonts_[style] = CreateFontFromDescription(screen, settings_.GetString(slot).c_str(), textScale_);
    }

    // Measuring happens under the same mapping PrintPage uses, so widths and heights match what is
    // drawn.
    const int saved = SaveDC(printer);
    PrepareDC(printer);
    // Starts at 1 so the rows-per-page division below never divides by zero, even if every metrics
    // call fails.
    lineHeight_ = 1;
    for (HFONT font : styleFonts_) {
        HGDIOBJ old = SelectObject(printer, font ? font : GetStockObject(SYSTEM_FONT));
        TEXTMETRICA metrics{};
        if (GetTextMetricsA(printer, &metrics))
            lineHeight_ = std::max(lineHeight_, static_cast<int>(metrics.tmHeight + metrics.tmExternalLeading));
        SelectObject(printer, old);
    }
    // The same inset-3 area that DrawBody draws text into.
    const PrintRect textArea = Geometry().margins.Inset(3);
    columns_ = ComputePrintColumns(textArea, lineNumbers_, textScale_);

    std::vector<PrintBlock> blocks;
    const DiffBlock* diffBlocks = results_.GetBlocks();
    for (uint32_t b = 0; b < results_.GetBlockCount(); ++b) {
        PrintBlock block;
        block.start[0] = diffBlocks[b].firstStart;
        block.start[1] = diffBlocks[b].secondStart;
        block.count[0] = diffBlocks[b].firstCount;
        block.count[1] = diffBlocks[b].secondCount;
        block.kind = KindOf(results_, diffBlocks[b]);
        blocks.push_back(block);
    }
    const uint32_t lineCounts[2] = {results_.GetLineCount(0), results_.GetLineCount(1)};
    // A null cache makes the first SelectMeasuringFont select a font into the printer context.
    measuringFont_ = nullptr;  // restored with the context below
    const int wrapSetting = settings_.GetInteger(IntegerSlot::FilePrintWordWrap);
    PrintWidthBound certainFit;
    if (wrapSetting & kPrintWrapLines) {  // without wrapping nothing is measured
        certainFit.Measure([this, printer](int style, unsigned char byte) {
            return MeasureCopies(printer, static_cast<PrintBlockKind>(style), byte);
        });
    }
    // Rows per page is the text area height over the line height. For example, 3000 over 50 gives
    // 60.
    pagination_.Paginate(
        blocks, lineCounts, textArea.Height() / lineHeight_, columns_, wrapSetting,
        [this](int side, uint32_t line, std::string& text) { LineText(side, line, text); },
        [this, printer](PrintBlockKind style, const std::string& text, uint32_t start, size_t count, int width) {
            return Fit(printer, style, text.data() + start, count, width);
        },
        &certainFit);
    RestoreDC(printer, saved);
}

// When only pages with changes are printed, at least one page is reported, so a comparison without
// changes still has something to print.
int CFilePrintout::MaximumPage() const
{
    return static_cast<int>(onlyPagesWithChanges_ ? std::max<size_t>(pagination_.ChangedPageCount(), 1)
                                                  : pagination_.PageCount());
}

PrintPageGeometry CFilePrintout::Geometry() const
{
    return ComputePrintPageGeometry(resolution_, margins_);
}

void CFilePrintout::PrepareDC(HDC dc) const
{
    MapScreenOntoPrinter(dc, resolution_);
}

void CFilePrintout::LineText(int side, uint32_t line, std::string& text) const
{
    MakePrintLineText(results_.GetLineText(side, line), results_.GetLineLength(side, line), tabs_, text);
}

void CFilePrintout::SelectMeasuringFont(HDC dc, PrintBlockKind style) const
{
    // Selecting a font into a printer's context is slow; lines come a block,
    // and so a style, at a time.
    HFONT font = styleFonts_[static_cast<int>(style)];
    // The cache compares the object itself, with the system font standing in for a style font that
    // could not be created.
    HGDIOBJ wanted = font ? font : GetStockObject(SYSTEM_FONT);
    if (wanted != measuringFont_) {
        SelectObject(dc, wanted);
        measuringFont_ = wanted;
    }
}

// Returns how many glyphs of the converted text fit in width, or -1 if the measurement failed.
int CFilePrintout::Fit(HDC dc, PrintBlockKind style, const char* text, size_t count, int width) const
{
    const std::wstring glyphs = FileTextGlyphs(text, static_cast<int>(count));
    SelectMeasuringFont(dc, style);
    // Wine's character placement leaves the fit count unset, so the count
    // comes from the extent call that every system fills in.
    int fits = 0;
    SIZE size{0, 0};
    const BOOL measured =
        GetTextExtentExPointW(dc, glyphs.c_str(), static_cast<int>(glyphs.size()), width, &fits, nullptr, &size);
    return measured ? fits : -1;
}

// Returns the pixel width of kCopies repeats of one byte in a style's font, or -1. This feeds
// PrintWidthBound.
int CFilePrintout::MeasureCopies(HDC dc, PrintBlockKind style, unsigned char byte) const
{
    const std::string copies(PrintWidthBound::kCopies, static_cast<char>(byte));
    const std::wstring glyphs = FileTextGlyphs(copies.data(), static_cast<int>(copies.size()));
    SelectMeasuringFont(dc, style);
    SIZE size{0, 0};
    const BOOL measured =
        GetTextExtentExPointW(dc, glyphs.c_str(), static_cast<int>(glyphs.size()), 0, nullptr, nullptr, &size);
    return measured ? static_cast<int>(size.cx) : -1;
}

void CFilePrintout::PrintPage(HDC dc, int page) const
{
    const int saved = SaveDC(dc);
    PrepareDC(dc);
    SetBkMode(dc, TRANSPARENT);
    const PrintPageGeometry geometry = Geometry();
    DrawHeaderAndFooter(dc, geometry, page);
    // A negative record leaves the page with only its header and footer.
    const int record = pagination_.RecordForPage(page, onlyPagesWithChanges_);
    if (record >= 0)
        DrawBody(dc, geometry.margins, static_cast<size_t>(record));
    RestoreDC(dc, saved);
}

void CFilePrintout::DrawHeaderAndFooter(HDC dc, const PrintPageGeometry& page, int pageNumber) const
{
    HGDIOBJ oldFont = SelectObject(dc, headerFont_ ? headerFont_ : GetStockObject(SYSTEM_FONT));
    SetTextColor(dc, RGB(0, 0, 0));
    DrawPrintHeaderAndFooter(dc, page, kHeaderIntroduction, names_, pageNumber, MaximumPage());
    SelectObject(dc, oldFont);
}

void CFilePrintout::DrawBody(HDC dc, const PrintRect& margins, size_t record) const
{
    // The frame is drawn at inset 1 and the text at inset 3, and drawing is clipped to whole rows
    // so a part row never spills past the last one.
    const PrintRect frame = margins.Inset(1);
    Rectangle(dc, frame.left, frame.top, frame.right, frame.bottom);
    const PrintRect area = margins.Inset(3);
    const int rows = pagination_.RowsPerPage();
    IntersectClipRect(dc, area.left, area.top, area.right, area.top + rows * lineHeight_);

    HPEN pen = CreatePen(PS_SOLID, 1, static_cast<COLORREF>(settings_.GetInteger(IntegerSlot::LinkingLinesFgnd)));
    HGDIOBJ oldPen = SelectObject(dc, pen);
    HGDIOBJ oldFont = SelectObject(dc, GetStockObject(SYSTEM_FONT));
    std::string text;
    // The callback draws one row. The call returns the last block the page reached, which limits
    // the linking figures below.
    const uint32_t lastBlock = pagination_.ForEachRowOfPage(record, [&](const PrintRow& row, int rowOnPage) {
        const int style = static_cast<int>(row.kind);
        SelectObject(dc, styleFonts_[style] ? styleFonts_[style] : GetStockObject(SYSTEM_FONT));
        const auto colourSlot = static_cast<IntegerSlot>(static_cast<int>(IntegerSlot::UnchangedFgnd) + style);
        SetTextColor(dc, static_cast<COLORREF>(settings_.GetInteger(colourSlot)));
        const int top = area.top + rowOnPage * lineHeight_;
        for (int side = 0; side < 2; ++side) {
            if (!row.hasPiece[side])
                continue;
            const int columnLeft = side == 0 ? columns_.left : columns_.SecondLeft();
            const int columnRight = side == 0 ? columns_.middle : columns_.right;
            const UINT format = DT_NOPREFIX | DT_SINGLELINE | DT_VCENTER;
            // The line number is printed only beside a line's first piece, not beside its wrapped
            // continuations.
            if (lineNumbers_ && row.piece[side] == 0) {
                const std::wstring number = std::to_wstring(row.line[side] + 1);
                RECT numberRect{columnLeft, top, columnRight, top + lineHeight_};
                DrawTextW(dc, number.c_str(), static_cast<int>(number.size()), &numberRect, format);
            }
            LineText(side, row.line[side], text);
            // Drawn no further than the column can show.
            const uint32_t length = std::min<uint32_t>(row.pieceEnd[side] - row.pieceStart[side],
                                                       static_cast<uint32_t>(columns_.TextWidth(side) + 1));
            const std::wstring glyphs = FileTextGlyphs(text.data() + row.pieceStart[side], static_cast<int>(length));
            RECT rect{columnLeft + columns_.numberRoom, top, columnRight, top + lineHeight_};
            DrawTextW(dc, glyphs.c_str(), static_cast<int>(glyphs.size()), &rect, format);
        }
    });

    const PrintPageRecord& page = pagination_.Pages()[record];
    // Rows are numbered across the whole printout. For example, record 2 with 60 rows per page
    // starts at row 120.
    const uint32_t firstRow = static_cast<uint32_t>(record) * static_cast<uint32_t>(rows);
    // Covers the blocks from the page's first through the last one drawn. Unchanged blocks get no
    // figure.
    for (uint32_t b = page.block; b <= lastBlock && b < pagination_.BlockRows().size(); ++b) {
        const DiffBlock& block = results_.GetBlocks()[b];
        if (KindOf(results_, block) == PrintBlockKind::Unchanged)
            continue;
        const PrintLinkingFigure figure =
            ComputePrintLinkingFigure(pagination_.BlockRows()[b], firstRow, lineHeight_, columns_, area.top);
        POINT first[4];
        POINT second[4];
        for (int i = 0; i < 4; ++i) {
            first[i] = {figure.first[i].x, figure.first[i].y};
            second[i] = {figure.second[i].x, figure.second[i].y};
        }
        Polyline(dc, first, 4);
        Polyline(dc, second, 4);
        MoveToEx(dc, figure.join[0].x, figure.join[0].y, nullptr);
        LineTo(dc, figure.join[1].x, figure.join[1].y);
    }
    // The old font and pen are put back before the pen is deleted, since a selected object must
    // not be deleted.
    SelectObject(dc, oldFont);
    SelectObject(dc, oldPen);
    DeleteObject(pen);
}
