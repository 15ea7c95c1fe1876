/*
 * Lays out a two-column printout of a comparison. Paginate first wraps every shown line of each
 * side once into pieces, kept in one flat table per side. It then walks all rows in order and
 * records where each page's first row resumes, whether the page shows a difference, and each
 * block's first row and per-side row counts. ForEachRowOfPage replays rows from a page record
 * through the same walk, so Paginate must run first.
 */
#include "file_compare/print_pagination.h"

#include <algorithm>

PrintColumns ComputePrintColumns(const PrintRect& textArea, bool lineNumbers, int textScale)
{
    PrintColumns columns;
    columns.left = textArea.left;
    columns.right = textArea.right;
    // Each column gets half of what the 32-unit gutter leaves: left 0 and right 1000 give middle
    // 484, the second column from 516.
    columns.middle = textArea.left + (textArea.Width() - PrintColumns::kGutter) / 2;
    columns.numberRoom = lineNumbers ? 32 * textScale / 100 : 0;
    return columns;
}

// Fills in the lines of a pair and returns how many rows it takes: as many as
// the longer of its two lines has pieces.
uint32_t FilePrintPagination::RowsOfPair(const PrintBlock& block, uint32_t pair, PrintRow& row) const
{
    uint32_t rows = 0;
    for (int side = 0; side < 2; ++side) {
        // An inserted block has no lines on the first side and a removed block none on the second,
        // whatever their counts say.
        const bool shown = !(side == 0 && block.kind == PrintBlockKind::Inserted) &&
                           !(side == 1 && block.kind == PrintBlockKind::Removed);
        row.hasLine[side] = shown && pair < block.count[side];
        row.line[side] = block.start[side] + std::min(pair, block.count[side]);
        if (row.hasLine[side])
            rows = std::max(rows, PieceCount(side, row.line[side]));
    }
    return rows;
}

void FilePrintPagination::WalkRows(
    const PrintPageRecord& from,
    const std::function<bool(const PrintRow&, uint32_t pair, uint32_t rowInPair)>& visit) const
{
    for (uint32_t b = from.block; b < blocks_.size(); ++b) {
        const PrintBlock& block = blocks_[b];
        // As many pairs as the longer shown side: 3 lines left and 5 right give 5 pairs, the last
        // two with a right line only.
        const uint32_t pairs = std::max(block.kind == PrintBlockKind::Inserted ? 0 : block.count[0],
                                        block.kind == PrintBlockKind::Removed ? 0 : block.count[1]);
        // Only the block and pair the walk starts from resume part-way, at its pair and then its
        // rowInPair; every later one starts from its beginning.
        for (uint32_t pair = b == from.block ? from.pair : 0; pair < pairs; ++pair) {
            PrintRow row;
            row.block = b;
            row.kind = block.kind;
            const uint32_t rows = RowsOfPair(block, pair, row);
            const bool resume = b == from.block && pair == from.pair;
            for (uint32_t r = resume ? from.rowInPair : 0; r < rows; ++r) {
                for (int side = 0; side < 2; ++side) {
                    const uint32_t line = row.line[side];
                    const uint32_t pieces = row.hasLine[side] ? PieceCount(side, line) : 0;
                    // A side whose line has fewer pieces than the pair has rows is blank on the
                    // rows after its last piece.
                    row.hasPiece[side] = r < pieces;
                    row.piece[side] = row.hasPiece[side] ? r : 0;
                    row.pieceStart[side] = row.hasPiece[side] ? PieceStart(side, line, r) : 0;
                    row.pieceEnd[side] = !row.hasPiece[side] ? 0
                                         : r + 1 < pieces    ? PieceStart(side, line, r + 1)
                                                             : lineLengths_[side][line];
                }
                if (!visit(row, pair, r))
                    return;
            }
        }
    }
}

uint32_t FilePrintPagination::PieceCount(int side, uint32_t line) const
{
    const uint32_t at = wrapped_[side][line];
    // Index 0 of laterPieces_ is reserved, so a wrapped_ entry of 0 means one piece; any other
    // entry points at the count of later pieces.
    return at == 0 ? 1 : 1 + laterPieces_[side][at];
}

uint32_t FilePrintPagination::PieceStart(int side, uint32_t line, uint32_t piece) const
{
    const uint32_t at = wrapped_[side][line];
    // Starts {0, 40, 80} are stored as 2, 40, 80 from `at`, so piece 1 reads at + 1 and gives 40;
    // callers ask only for pieces below PieceCount.
    return piece == 0 || at == 0 ? 0 : laterPieces_[side][at + piece];
}

std::vector<uint32_t> FilePrintPagination::Pieces(int side, uint32_t line) const
{
    std::vector<uint32_t> starts;
    for (uint32_t piece = 0; piece < PieceCount(side, line); ++piece)
        starts.push_back(PieceStart(side, line, piece));
    return starts;
}

void FilePrintPagination::WrapLines(int side, const std::vector<PrintBlock>& blocks, uint32_t lineCount, int width,
                                    const PrintLineText& text, const PrintStyledFit& fit,
                                    const PrintWidthBound* certainFit)
{
    wrapped_[side].assign(lineCount + 1, 0);
    lineLengths_[side].assign(lineCount + 1, 0);
    laterPieces_[side].assign(1, 0);  // entry 0 stands for "one piece"
    const bool wraps = (wrapSetting_ & kPrintWrapLines) != 0;
    std::string lineText;
    for (const PrintBlock& block : blocks) {
        if ((side == 0 && block.kind == PrintBlockKind::Inserted) ||
            (side == 1 && block.kind == PrintBlockKind::Removed))
            continue;
        const int style = static_cast<int>(block.kind);
        for (uint32_t i = 0; i < block.count[side] && block.start[side] + i < lineCount; ++i) {
            const uint32_t line = block.start[side] + i;
            text(side, line, lineText);
            const auto length = static_cast<uint32_t>(lineText.size());
            // Stored even for one-piece lines, since the last piece of every line ends here.
            lineLengths_[side][line] = length;
            // Most lines fit whole.
            if (!wraps || (certainFit &&
                           certainFit->CertainFit(style, lineText.data(), length, width) == static_cast<int>(length)))
                continue;
            // Per piece the width bound answers first; only when it cannot tell does `fit` measure
            // with the font, over no more characters than the bound says are needed.
            const std::vector<uint32_t> starts =
                WrapPrintLine(lineText, wrapSetting_, [&](const std::string& t, uint32_t start) {
                    size_t measure = PrintMeasuredCount(t.size() - start, width);
                    const int certain =
                        certainFit ? certainFit->CertainFit(style, t.data() + start, t.size() - start, width, &measure)
                                   : -1;
                    return certain >= 0 ? certain : fit(block.kind, t, start, measure, width);
                });
            // A single start means the line needed no cutting, so it stays out of the table.
            if (starts.size() < 2)
                continue;
            std::vector<uint32_t>& table = laterPieces_[side];
            // The entry points at the count pushed next, followed by every start but the first,
            // which is always 0.
            wrapped_[side][line] = static_cast<uint32_t>(table.size());
            table.push_back(static_cast<uint32_t>(starts.size() - 1));
            table.insert(table.end(), starts.begin() + 1, starts.end());
        }
    }
}

void FilePrintPagination::Paginate(const std::vector<PrintBlock>& blocks, const uint32_t lineCount[2], int rowsPerPage,
                                   const PrintColumns& columns, int wrapSetting, const PrintLineText& text,
                                   const PrintStyledFit& fit, const PrintWidthBound* certainFit)
{
    blocks_ = blocks;
    rowsPerPage_ = std::max(rowsPerPage, 1);  // a page too small for a row still prints one
    wrapSetting_ = wrapSetting;
    pages_.clear();
    changedPages_ = 0;
    blockRows_.assign(blocks.size(), PrintBlockRows{});
    // Every line is wrapped once, in its block's style, before any row uses it.
    for (int side = 0; side < 2; ++side)
        WrapLines(side, blocks, lineCount[side], columns.TextWidth(side), text, fit, certainFit);

    // A page begins at every rowsPerPage_-th row; with 50 per page, rows 0, 50 and 100 each start
    // a record.
    uint32_t row = 0;
    uint32_t lastBlock = UINT32_MAX;
    WalkRows(PrintPageRecord{}, [&](const PrintRow& printed, uint32_t pair, uint32_t rowInPair) {
        if (row % static_cast<uint32_t>(rowsPerPage_) == 0) {
            PrintPageRecord page;
            page.block = printed.block;
            page.pair = pair;
            page.rowInPair = rowInPair;
            for (int side = 0; side < 2; ++side) {
                page.line[side] = printed.line[side];
                page.offset[side] = printed.pieceStart[side];
                page.piece[side] = printed.piece[side];
            }
            pages_.push_back(page);
        }
        // A block that prints no rows keeps start 0 and counts 0.
        if (printed.block != lastBlock) {
            blockRows_[printed.block].start = row;
            lastBlock = printed.block;
        }
        // Rows after a side's last piece still count while the pair has a line there: a left line
        // of 3 pieces beside a right line of 1 counts 3 on each side.
        for (int side = 0; side < 2; ++side)
            blockRows_[printed.block].count[side] += printed.hasLine[side] ? 1 : 0;
        // The row is on the page pushed last, so this marks the page showing it.
        if (printed.kind != PrintBlockKind::Unchanged)
            pages_.back().changes = true;
        ++row;
        return true;
    });
    if (pages_.empty()) {  // two empty files still print a page with the header
        PrintPageRecord page;
        page.block = static_cast<uint32_t>(blocks.size());
        pages_.push_back(page);
    }
    changedPages_ = static_cast<size_t>(
        std::count_if(pages_.begin(), pages_.end(), [](const PrintPageRecord& page) { return page.changes; }));
}

int FilePrintPagination::RecordForPage(int page, bool onlyPagesWithChanges) const
{
    if (page < 1)
        return -1;
    if (!onlyPagesWithChanges)
        return static_cast<size_t>(page) <= pages_.size() ? page - 1 : -1;
    // With no page showing changes, printing only those still gives page 1, the first record.
    if (changedPages_ == 0)
        return page == 1 ? 0 : -1;
    int seen = 0;
    for (size_t i = 0; i < pages_.size(); ++i) {
        // Change flags false, true, false, true: page 2 maps to record 3.
        if (pages_[i].changes && ++seen == page)
            return static_cast<int>(i);
    }
    return -1;
}

uint32_t FilePrintPagination::ForEachRowOfPage(size_t record,
                                               const std::function<void(const PrintRow&, int rowOnPage)>& draw) const
{
    if (record >= pages_.size())
        return 0;
    const PrintPageRecord& page = pages_[record];
    uint32_t lastBlock = page.block;
    int rowOnPage = 0;
    WalkRows(page, [&](const PrintRow& row, uint32_t, uint32_t) {
        if (rowOnPage >= rowsPerPage_)
            return false;
        draw(row, rowOnPage++);
        lastBlock = row.block;
        return true;
    });
    return lastBlock;
}

PrintLinkingFigure ComputePrintLinkingFigure(const PrintBlockRows& rows, uint32_t firstRow, int lineHeight,
                                             const PrintColumns& columns, int top)
{
    int y[2];
    int e[2];
    for (int side = 0; side < 2; ++side) {
        // The block's first row relative to the page's first; negative when the block began on an
        // earlier page.
        y[side] = (static_cast<int>(rows.start) - static_cast<int>(firstRow)) * lineHeight;
        // Last unit of the side's rows, or y itself with none: start 10, firstRow 8, lineHeight 20
        // and counts 3 and 1 give y 40, e 99 and 59.
        e[side] = y[side] + static_cast<int>(rows.count[side]) * lineHeight - (rows.count[side] ? 1 : 0);
    }
    const int m = columns.middle;
    PrintLinkingFigure figure;
    // Each bracket runs along its rows' top, in to the gutter, down and back out, turning at
    // middle + 4 or middle + 27, both within the gutter.
    figure.first[0] = {columns.left, top + y[0]};
    figure.first[1] = {m + 4, top + y[0]};
    figure.first[2] = {m + 4, top + e[0]};
    figure.first[3] = {columns.left - 1, top + e[0]};
    figure.second[0] = {columns.right - 1, top + y[1]};
    figure.second[1] = {m + 27, top + y[1]};
    figure.second[2] = {m + 27, top + e[1]};
    figure.second[3] = {columns.right, top + e[1]};
    // The join links the brackets at their midpoints, top + 69 and top + 49 in the example.
    figure.join[0] = {m + 4, top + (y[0] + e[0]) / 2};
    figure.join[1] = {m + 27, top + (y[1] + e[1]) / 2};
    return figure;
}
