#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "file_compare/print_line_wrap.h"
#include "file_compare/print_width_bound.h"
#include "foundation/print_page_geometry.h"

// The pages of a printed file comparison: two columns, the first file's
// lines on the left and the second's on the right, corresponding lines side
// by side, each line cut into pieces of one row. Window-free: the view
// measures text and draws, this decides what goes where.

// A block as it prints; the kind is also the style (font and colour) its
// lines print in: 0 unchanged, 1 changed, 2 inserted, 3 removed.
enum class PrintBlockKind { Unchanged = 0, Changed = 1, Inserted = 2, Removed = 3 };

struct PrintBlock {
    uint32_t start[2] = {0, 0};
    uint32_t count[2] = {0, 0};
    PrintBlockKind kind = PrintBlockKind::Unchanged;
};

// The two columns within the text area, with the gutter between them.
struct PrintColumns {
    int left = 0;        // first column from here
    int middle = 0;      // to here; the gutter runs 32 units from here
    int right = 0;       // second column to here
    int numberRoom = 0;  // before each column's text, for the line numbers

    int SecondLeft() const { return middle + kGutter; }
    int TextWidth(int side) const { return (side == 0 ? middle - left : right - SecondLeft()) - numberRoom; }
    static constexpr int kGutter = 32;
};
PrintColumns ComputePrintColumns(const PrintRect& textArea, bool lineNumbers, int textScale);

// One printed row: what each column shows.
struct PrintRow {
    uint32_t block = 0;
    PrintBlockKind kind = PrintBlockKind::Unchanged;
    bool hasLine[2] = {false, false};  // the row belongs to a line of that side
    uint32_t line[2] = {0, 0};
    bool hasPiece[2] = {false, false};  // and shows a piece of it (a wrapped line may end sooner)
    uint32_t piece[2] = {0, 0};
    uint32_t pieceStart[2] = {0, 0};  // characters [start, end) of the line's text
    uint32_t pieceEnd[2] = {0, 0};
};

// Where each block's rows are, rows counted over the whole printout.
struct PrintBlockRows {
    uint32_t start = 0;
    uint32_t count[2] = {0, 0};  // rows that carry a line of each side
};

struct PrintPageRecord {
    uint32_t block = 0;
    uint32_t pair = 0;  // the block's pair of lines (line i of each side)
    uint32_t rowInPair = 0;
    uint32_t line[2] = {0, 0};  // where each side continues
    uint32_t offset[2] = {0, 0};
    uint32_t piece[2] = {0, 0};
    bool changes = false;  // shows part of a difference
};

// A line's display text, by side and line number, into `text`.
using PrintLineText = std::function<void(int side, uint32_t line, std::string& text)>;
// How many of the `count` characters of the text from `start` fit into
// `width` in the style's font; -1 when the measurement failed. The count
// reaches at least one character that does not fit, when there is one.
using PrintStyledFit =
    std::function<int(PrintBlockKind style, const std::string& text, uint32_t start, size_t count, int width)>;

class FilePrintPagination {
public:
    // What `certainFit` can tell is not measured; without it every line that
    // may wrap is.
    void Paginate(const std::vector<PrintBlock>& blocks, const uint32_t lineCount[2], int rowsPerPage,
                  const PrintColumns& columns, int wrapSetting, const PrintLineText& text, const PrintStyledFit& fit,
                  const PrintWidthBound* certainFit = nullptr);

    int RowsPerPage() const { return rowsPerPage_; }
    size_t PageCount() const { return pages_.size(); }
    size_t ChangedPageCount() const { return changedPages_; }
    const std::vector<PrintPageRecord>& Pages() const { return pages_; }
    const std::vector<PrintBlockRows>& BlockRows() const { return blockRows_; }
    // The offsets at which the pieces of a line begin.
    std::vector<uint32_t> Pieces(int side, uint32_t line) const;
    uint32_t PieceCount(int side, uint32_t line) const;
    uint32_t PieceStart(int side, uint32_t line, uint32_t piece) const;

    // The record printed as page `page` (from 1): with only the pages that
    // show changes, the page-th of those (the first record when there is
    // none); -1 past the end.
    int RecordForPage(int page, bool onlyPagesWithChanges) const;
    // The rows of a record's page, in order; returns the last block drawn.
    uint32_t ForEachRowOfPage(size_t record, const std::function<void(const PrintRow&, int rowOnPage)>& draw) const;

private:
    // Walks the rows from a position; `row` returns false to stop.
    void WalkRows(const PrintPageRecord& from,
                  const std::function<bool(const PrintRow&, uint32_t pair, uint32_t rowInPair)>& row) const;
    uint32_t RowsOfPair(const PrintBlock& block, uint32_t pair, PrintRow& row) const;
    void WrapLines(int side, const std::vector<PrintBlock>& blocks, uint32_t lineCount, int width,
                   const PrintLineText& text, const PrintStyledFit& fit, const PrintWidthBound* certainFit);

    std::vector<PrintBlock> blocks_;
    int rowsPerPage_ = 1;
    int wrapSetting_ = 0;
    std::vector<PrintPageRecord> pages_;
    size_t changedPages_ = 0;
    std::vector<PrintBlockRows> blockRows_;
    // Most lines print in one piece: a line's entry in wrapped_ is 0 for
    // those; for the others it is where in laterPieces_ its count of later
    // pieces is kept, followed by their starts. One flat table for all lines,
    // not a vector per line.
    std::vector<uint32_t> wrapped_[2];
    std::vector<uint32_t> laterPieces_[2];
    std::vector<uint32_t> lineLengths_[2];
};

// The bracket that boxes a difference on each side of the gutter and the
// line that joins the two, for a page whose first row is row `firstRow` of
// the printout. Relative to the text area's top; lineHeight per row.
struct PrintPoint {
    int x = 0;
    int y = 0;
};
struct PrintLinkingFigure {
    PrintPoint first[4];
    PrintPoint second[4];
    PrintPoint join[2];
};
PrintLinkingFigure ComputePrintLinkingFigure(const PrintBlockRows& rows, uint32_t firstRow, int lineHeight,
                                             const PrintColumns& columns, int top);
