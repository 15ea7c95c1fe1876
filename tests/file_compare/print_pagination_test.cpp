/*
 * Tests the printing side of the file comparison. The code under test wraps a line into pieces
 * that fit a column and makes a line's printed text match the panels' expanded text. It also maps
 * printer pages and margins to screen units, lays out preview pages, splits the text area into two
 * columns around a gutter, and flows comparison blocks over pages. FilePrintPaginationTest turns
 * each page back into "left|right" strings of the pieces it holds, so pages compare as text.
 * DeviceFont models a printer font whose measurements round. It checks that PrintWidthBound's
 * answers, and pagination that uses them, match measuring character by character.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/expanded_line.h"
#include "file_compare/print_line_text.h"
#include "file_compare/print_line_wrap.h"
#include "file_compare/print_pagination.h"
#include "file_compare/print_width_bound.h"
#include "foundation/print_page_geometry.h"
#include "foundation/print_preview_layout.h"

namespace {

// A font of one unit per character: `width` characters fit a column.
PrintTextFit FixedFit(int width)
{
    // Ignores the text's content: the count that fits is the column width, or the characters left
    // after start if fewer.
    return [width](const std::string& text, uint32_t start) {
        return std::min(width, static_cast<int>(text.size() - start));
    };
}

// wrap is a set of kPrintWrap flags, and starts holds the offset at which each piece begins.
struct WrapCase {
    const char* what;
    std::string text;
    int wrap;
    int width;
    std::vector<uint32_t> starts;
};

TEST(WrapPrintLine, CutsLinesIntoPieces)
{
    // Word wrapping is the flag alone; adding kPrintWrapByCharacter lets a piece end anywhere.
    const int word = kPrintWrapLines;
    const int character = kPrintWrapLines | kPrintWrapByCharacter;
    // "hello world  again" at width 10 puts "hello " in the first piece, then "world  " from 6
    // with both spaces, then "again" from 13. A word longer than the column runs on to just past
    // the next space (16), or is cut at the width when no space follows. A zero width still yields
    // one character per piece.
    const WrapCase cases[] = {
        {"a line exactly the column width", "abcdefghij", word, 10, {0}},
        {"wrapping off", "abcdefghijklmnop qrs", 0, 10, {0}},
        {"by character", "abcdefghijklmnopqrstuvw", character, 10, {0, 10, 20}},
        {"by word: after a space, at the next word", "hello world  again", word, 10, {0, 6, 13}},
        {"a word longer than the column runs to the next space", "abcdefghijklmno pq", word, 10, {0, 16}},
        {"a word longer than the column with no later space", "abcdefghijklmnop", word, 10, {0, 10}},
        {"only spaces before the break", "   abcdefghijklmn", word, 10, {0, 10}},
        {"a column narrower than a character", "abc", character, 0, {0, 1, 2}},
    };
    for (const WrapCase& c : cases)
        EXPECT_EQ(c.starts, WrapPrintLine(c.text, c.wrap, FixedFit(c.width))) << c.what;

    // A failed measurement leaves the rest of the line in one piece.
    EXPECT_EQ(std::vector<uint32_t>{0},
              WrapPrintLine("abcdefghijklmnop", word, [](const std::string&, uint32_t) { return -1; }));
}

// Tab expansion and tab width are chosen per case, while CR LF is always hidden.
class TabSettings : public ExpandedLineSettings {
public:
    TabSettings(bool expand, int32_t width) : expand_(expand), width_(width) {}
    bool ExpandTabs() const override { return expand_; }
    int32_t ExpandTabsTo() const override { return width_; }
    bool HideCRLF() const override { return true; }

private:
    bool expand_;
    int32_t width_;
};

TEST(MakePrintLineText, ShowsTheLineAsThePanelsDo)
{
    // Covers empty lines, lines without an end, lone CRs inside and at the end, runs of tabs, and
    // tabs at and past a tab stop.
    const std::string raws[] = {
        "",           "\r\n",          "plain\r\n",      "no end",           "\tlead\r\n",           "a\tb\t\tc\n",
        "1234567\tx", "12345678\ty\r", "tail tab\t\r\n", "cr\rinside\r\r\n", "\t\t\t\t\t\t\t\t\t\n", "\n\r",
    };
    // Starts non-empty and is reused across calls, so MakePrintLineText must replace the text
    // rather than append to it. The empty line only matches if the old contents are gone.
    std::string text = "left over";
    for (const bool expand : {true, false}) {
        // Zero, negative and very large widths must come out just as ExpandedLine treats them.
        for (const int32_t width : {8, 4, 1, 0, -3, 255}) {
            const TabSettings settings(expand, width);
            for (const std::string& raw : raws) {
                ExpandedLine expanded(settings);
                expanded.SetLine(0, raw.data(), static_cast<uint32_t>(raw.size()));
                MakePrintLineText(raw.data(), static_cast<uint32_t>(raw.size()), PrintTabs{expand, width}, text);
                // The panels' text up to the line end is the reference for the printed text.
                EXPECT_EQ(expanded.DisplayText(0, expanded.GetLengthWithoutEnd()), text)
                    << "'" << raw << "' expand " << expand << " width " << width;
            }
        }
    }
}

TEST(PrintPageGeometry, MapsThePrinterToScreenUnitsInsideTheMargins)
{
    PrintResolution resolution;
    resolution.printerWidth = 4800;  // 8 by 11 inches at 600 dots per inch
    resolution.printerHeight = 6600;
    // Fields run left, right, top and bottom, which follows from the expected values, then a unit
    // flag: 0 here, with 1 below for centimetres.
    PrintMargins inches{1.0, 0.5, 1.0, 2.0, 0};
    const PrintPageGeometry page = ComputePrintPageGeometry(resolution, inches);
    // 8 × 96 = 768 and 11 × 96 = 1056: the result is in units of 96 to the inch.
    EXPECT_EQ(768, page.width);
    EXPECT_EQ(1056, page.height);
    // Left and top lie their margin in from the edge. Right and bottom come back as positions: 768
    // - 0.5 × 96 = 720 and 1056 - 2 × 96 = 864.
    EXPECT_EQ(96, page.margins.left);
    EXPECT_EQ(720, page.margins.right);
    EXPECT_EQ(96, page.margins.top);
    EXPECT_EQ(864, page.margins.bottom);

    // The same margins in centimetres, 2.54 to the inch, must give the same positions.
    PrintMargins centimetres{2.54, 1.27, 2.54, 5.08, 1};
    const PrintPageGeometry same = ComputePrintPageGeometry(resolution, centimetres);
    EXPECT_EQ(page.margins.left, same.margins.left);
    EXPECT_EQ(page.margins.right, same.margins.right);
    EXPECT_EQ(page.margins.bottom, same.margins.bottom);
}

TEST(PrintPreviewLayout, FitsCentresAndScrollsThePages)
{
    PreviewLayoutInput input;
    input.clientWidth = 1000;
    input.clientHeight = 532;  // room for a page 500 high
    input.pageWidth = 850;
    input.pageHeight = 1100;
    const PreviewLayout one = LayoutPreviewPages(input);
    ASSERT_EQ(1u, one.pages.size());
    // The page is scaled to the 500 pixels left by a 16-pixel margin above and below. Its width
    // keeps the page's proportions: 850 × 500 / 1100 = 386.36, giving 386.
    EXPECT_EQ(500, one.pages[0].Height());
    EXPECT_EQ(386, one.pages[0].Width());
    EXPECT_EQ(16, one.pages[0].top);
    EXPECT_EQ((1000 - one.pages[0].Width()) / 2, one.pages[0].left);  // centred across

    input.pagesShown = 2;
    const PreviewLayout two = LayoutPreviewPages(input);
    ASSERT_EQ(2u, two.pages.size());
    // Pages side by side are one preview margin apart and share a top.
    EXPECT_EQ(two.pages[0].right + kPreviewMargin, two.pages[1].left);
    EXPECT_EQ(two.pages[0].top, two.pages[1].top);

    // Larger than the window: placed by the scroll position, which stops at
    // the content's end.
    input.pagesShown = 1;
    input.zoom = 2;
    // Far past the end, so the layout has to hold the scroll at the content's end.
    input.scrollY = 100000;
    const PreviewLayout zoomed = LayoutPreviewPages(input);
    EXPECT_EQ(1000, zoomed.pages[0].Height());
    // Once held, the zoomed page ends one margin above the window's bottom edge.
    EXPECT_EQ(input.clientHeight, zoomed.pages[0].bottom + kPreviewMargin);
    EXPECT_GT(zoomed.contentHeight, input.clientHeight);
}

TEST(PrintColumns, SplitTheTextAreaAroundTheGutter)
{
    // The text area runs from x 10 to 342. The middle is 10 + 150 = 160, and the second column
    // starts a gutter later at 192, leaving 342 - 192 = 150 for it.
    const PrintColumns plain = ComputePrintColumns(PrintRect{10, 0, 342, 100}, false, 150);
    EXPECT_EQ(160, plain.middle);
    EXPECT_EQ(192, plain.SecondLeft());
    EXPECT_EQ(150, plain.TextWidth(0));
    EXPECT_EQ(150, plain.TextWidth(1));
    // Line numbers take 48 of the first column's width: 150 - 48 = 102.
    const PrintColumns numbered = ComputePrintColumns(PrintRect{10, 0, 342, 100}, true, 150);
    EXPECT_EQ(48, numbered.numberRoom);
    EXPECT_EQ(102, numbered.TextWidth(0));
}

class FilePrintPaginationTest : public ::testing::Test {
protected:
    // Lines of each side, made by the blocks below.
    std::vector<std::string> lines[2];

    // Each side's column is width units wide with the gutter between them. The fit callback
    // charges one unit per character whatever the block kind, so a piece holds at most width
    // characters.
    void Paginate(const std::vector<PrintBlock>& blocks, int rowsPerPage, int width, int wrap)
    {
        // Each side's line count is the size of its test lines, so blocks must not reach past
        // them.
        const uint32_t counts[2] = {static_cast<uint32_t>(lines[0].size()), static_cast<uint32_t>(lines[1].size())};
        PrintColumns columns;
        columns.right = 2 * width + PrintColumns::kGutter;
        columns.middle = width;
        pagination.Paginate(
            blocks, counts, rowsPerPage, columns, wrap,
            [this](int side, uint32_t line, std::string& text) { text = lines[side][line]; },
            [](PrintBlockKind, const std::string&, uint32_t, size_t count, int w) {
                return std::min(w, static_cast<int>(count));
            });
    }

    std::vector<std::string> RowsOfPage(size_t record) { return RowsOf(pagination, record); }

    // Rebuilds each row of a record's page as "left|right" from the piece bounds. A side with no
    // piece in that row adds nothing, giving rows like "|y3".
    std::vector<std::string> RowsOf(const FilePrintPagination& pages, size_t record)
    {
        std::vector<std::string> rows;
        pages.ForEachRowOfPage(record, [&](const PrintRow& row, int) {
            std::string text;
            for (int side = 0; side < 2; ++side) {
                if (side)
                    text += "|";
                if (row.hasPiece[side])
                    text += lines[side][row.line[side]].substr(row.pieceStart[side],
                                                               row.pieceEnd[side] - row.pieceStart[side]);
            }
            rows.push_back(text);
        });
        return rows;
    }

    FilePrintPagination pagination;
};

TEST_F(FilePrintPaginationTest, BlocksFlowOverPagesAndOnlyChangedPagesCount)
{
    lines[0] = {"a", "b", "c", "x1", "x2", "d", "e", "f", "g"};
    lines[1] = {"a", "b", "c", "y1", "y2", "y3", "new", "d", "e", "f", "g"};
    // Each block gives each side's first line, each side's line count and a kind. The changed
    // block takes max(2, 3) = 3 rows, so the 11 rows fill pages of 4, 4 and 3. The last page holds
    // only unchanged lines and does not count as changed.
    const std::vector<PrintBlock> blocks = {
        {{0, 0}, {3, 3}, PrintBlockKind::Unchanged},
        {{3, 3}, {2, 3}, PrintBlockKind::Changed},
        {{5, 6}, {0, 1}, PrintBlockKind::Inserted},
        {{5, 7}, {4, 4}, PrintBlockKind::Unchanged},
    };
    Paginate(blocks, 4, 10, kPrintWrapLines);

    ASSERT_EQ(3u, pagination.PageCount());
    EXPECT_EQ(2u, pagination.ChangedPageCount());
    EXPECT_EQ((std::vector<std::string>{"a|a", "b|b", "c|c", "x1|y1"}), RowsOfPage(0));
    // The changed block crosses the page: the shorter side leaves its column empty.
    EXPECT_EQ((std::vector<std::string>{"x2|y2", "|y3", "|new", "d|d"}), RowsOfPage(1));
    EXPECT_EQ((std::vector<std::string>{"e|e", "f|f", "g|g"}), RowsOfPage(2));

    const PrintPageRecord& second = pagination.Pages()[1];
    EXPECT_EQ(1u, second.block);
    EXPECT_EQ(1u, second.pair);
    EXPECT_EQ(4u, second.line[0]);
    EXPECT_EQ(4u, second.line[1]);

    // The changed block's bracket covers only the rows of its own lines.
    const PrintBlockRows& changed = pagination.BlockRows()[1];
    // Rows are counted from the first: 3 unchanged rows come before the changed block, whose sides
    // take 2 and 3 rows.
    EXPECT_EQ(3u, changed.start);
    EXPECT_EQ(2u, changed.count[0]);
    EXPECT_EQ(3u, changed.count[1]);
    const PrintBlockRows& inserted = pagination.BlockRows()[2];
    // The inserted block follows the changed block's 3 rows at row 6 and has no rows on the left.
    EXPECT_EQ(6u, inserted.start);
    EXPECT_EQ(0u, inserted.count[0]);
    EXPECT_EQ(1u, inserted.count[1]);

    // Pages with changes only: numbered over the pages that show a change.
    EXPECT_EQ(0, pagination.RecordForPage(1, true));
    EXPECT_EQ(1, pagination.RecordForPage(2, true));
    // Page numbers start at 1. Only two pages show a change, so a third changed page has no
    // record, while among all pages, page 3 is record 2.
    EXPECT_EQ(-1, pagination.RecordForPage(3, true));
    EXPECT_EQ(2, pagination.RecordForPage(3, false));
}

TEST_F(FilePrintPaginationTest, AWrappedLineContinuesOnTheNextPageWhereItBroke)
{
    lines[0] = {"0123456789abcdefghijKLMNO"};
    lines[1] = {"short"};
    // Wrapping by character at width 10 breaks the left line at 0, 10 and 20, and two rows per
    // page push its third piece onto the second page.
    Paginate({{{0, 0}, {1, 1}, PrintBlockKind::Changed}}, 2, 10, kPrintWrapLines | kPrintWrapByCharacter);

    ASSERT_EQ(2u, pagination.PageCount());
    const PrintPageRecord& second = pagination.Pages()[1];
    // The record tells where to resume: row 2 of the pair, with the left side at piece 2, offset
    // 20, and the right side at its start.
    EXPECT_EQ(2u, second.rowInPair);
    EXPECT_EQ(2u, second.piece[0]);
    EXPECT_EQ(20u, second.offset[0]);
    EXPECT_EQ(0u, second.piece[1]);  // only the first side continues
    EXPECT_EQ(0u, second.offset[1]);
    EXPECT_EQ((std::vector<std::string>{"0123456789|short", "abcdefghij|"}), RowsOfPage(0));
    EXPECT_EQ((std::vector<std::string>{"KLMNO|"}), RowsOfPage(1));
    EXPECT_EQ(3u, pagination.BlockRows()[0].count[1]);  // the pair's rows all carry the second line
}

TEST_F(FilePrintPaginationTest, TwoEmptyFilesStillPrintOnePage)
{
    // No blocks at all still yield one page, and asking for changed page 1 finds record 0.
    Paginate({}, 10, 10, 0);
    EXPECT_EQ(1u, pagination.PageCount());
    EXPECT_EQ(0u, pagination.ChangedPageCount());
    EXPECT_EQ(0, pagination.RecordForPage(1, true));
    EXPECT_TRUE(RowsOfPage(0).empty());
}

// A proportional font as a printer realises it: whole device units per
// character, the sum scaled to logical units and rounded, as the system's
// extent measurement does. Bold (style 2) is a unit wider.
struct DeviceFont {
    // Device units are turned into logical ones at 96 per 600 unless a test sets another scale.
    double scale = 96.0 / 600.0;

    int Advance(int style, unsigned char c) const
    {
        // Narrow i and space, wide W and @, and bytes past ASCII in between; style 2 adds one
        // device unit to each.
        const int base = c == 'i' || c == ' ' ? 3 : c == 'W' || c == '@' ? 11 : c >= 0x80 ? 9 : 7;
        return base + (style == 2 ? 1 : 0);
    }
    int Extent(int style, const char* text, size_t length) const
    {
        long device = 0;
        for (size_t i = 0; i < length; ++i)
            device += Advance(style, static_cast<unsigned char>(text[i]));
        // Rounding the whole sum, not each character, makes a prefix's width differ from the sum
        // of its characters' widths. "WWWW" is 44 device units, 7.04, rounded to 7, while each W
        // alone is 1.76, rounded to 2, and 8 in sum.
        return static_cast<int>(std::lround(static_cast<double>(device) * scale));
    }
    // How many characters from `start` fit: each prefix measured as a whole,
    // no more of them than the printer's measurement takes, or `count`.
    int Fit(int style, const std::string& text, uint32_t start, int width, size_t count = SIZE_MAX) const
    {
        // Caps the prefixes tried at PrintMeasuredCount of the remaining length and the width,
        // then at count. The prefix then grows while its whole extent fits.
        count = std::min(count, PrintMeasuredCount(text.size() - start, width));
        size_t fits = 0;
        while (fits < count && Extent(style, text.data() + start, fits + 1) <= width)
            ++fits;
        return static_cast<int>(fits);
    }
    PrintWidthBound Bound() const
    {
        PrintWidthBound bound;
        // Gives the bound, for each style and byte it asks about, the extent of kCopies copies of
        // that byte in that style.
        bound.Measure([this](int style, unsigned char byte) {
            const std::string copies(PrintWidthBound::kCopies, static_cast<char>(byte));
            return Extent(style, copies.data(), copies.size());
        });
        return bound;
    }
};

// Lines of every kind of width: short, near a column's edge, long, with wide
// and narrow characters and bytes past ASCII.
std::vector<std::string> MixedLines(int count)
{
    const char* words[] = {"int", "value", "=", "compute(i);", "WWWW", "iiiiiiii", "@home", "\xE9t\xE9", "x"};
    std::vector<std::string> lines;
    // A fixed linear congruential sequence from this seed makes the same lines on every run. Each
    // line has 0 to 13 words from the list, separated by one space or, when (seed >> 8) % 5 is 0,
    // by two.
    unsigned seed = 12345;
    for (int i = 0; i < count; ++i) {
        seed = seed * 1103515245u + 12345u;
        const unsigned wordCount = (seed >> 16) % 14;
        std::string line;
        for (unsigned w = 0; w < wordCount; ++w) {
            seed = seed * 1103515245u + 12345u;
            line += words[(seed >> 16) % 9];
            line += (seed >> 8) % 5 == 0 ? "  " : " ";
        }
        lines.push_back(line);
    }
    return lines;
}

TEST(PrintWidthBound, TellsHowMuchFitsOnlyWhereTheMeasurementWouldAgree)
{
    // Each scale makes the summed extents round differently, so the bound is checked against
    // several roundings.
    for (double scale : {96.0 / 600.0, 96.0 / 300.0, 1.0, 0.37}) {
        DeviceFont font;
        font.scale = scale;
        const PrintWidthBound bound = font.Bound();
        int told = 0;
        int asked = 0;
        for (const std::string& line : MixedLines(150)) {
            for (int style = 0; style < 4; ++style) {
                for (int width : {0, 1, 7, 20, 37, 40, 41, 60, 99}) {
                    // Starts every 5 bytes, and start 0 even for an empty line.
                    for (uint32_t start = 0; start < line.size() || start == 0; start += 5) {
                        size_t measure = 0;
                        // A negative answer means measuring is needed, and measure then tells how
                        // many characters to measure. Otherwise the answer is the count that fits.
                        const int certain =
                            bound.CertainFit(style, line.data() + start, line.size() - start, width, &measure);
                        ++asked;
                        if (certain < 0) {
                            // Measuring no further than it says finds the same.
                            EXPECT_EQ(font.Fit(style, line, start, width), font.Fit(style, line, start, width, measure))
                                << "'" << line << "' from " << start << " style " << style << " width " << width;
                            continue;
                        }
                        ++told;
                        // Where the bound answers, it must give exactly what measuring would.
                        EXPECT_EQ(font.Fit(style, line, start, width), certain)
                            << "'" << line << "' from " << start << " style " << style << " width " << width
                            << " scale " << scale;
                    }
                }
            }
        }
        EXPECT_GT(told, asked / 2) << scale;  // measuring is the exception
    }

    // A style whose characters could not be measured is always measured.
    const DeviceFont font;
    PrintWidthBound failed;
    // Style 1 fails to measure only the byte q.
    failed.Measure([&](int style, unsigned char byte) {
        const std::string copies(PrintWidthBound::kCopies, static_cast<char>(byte));
        return style == 1 && byte == 'q' ? -1 : font.Extent(style, copies.data(), copies.size());
    });
    EXPECT_EQ(2, failed.CertainFit(0, "ab", 2, 50));
    // That one failure stops style 1 from answering even for "ab", which holds no q, while style 0
    // still answers.
    EXPECT_EQ(-1, failed.CertainFit(1, "ab", 2, 50));
}

TEST_F(FilePrintPaginationTest, WhatTheFontBoundsTellPrintsAsIfMeasured)
{
    const DeviceFont font;
    const PrintWidthBound bound = font.Bound();
    lines[0] = MixedLines(300);
    lines[1] = MixedLines(310);
    // The right side drops the first 10 of 310 lines so both sides have 300, and every seventh
    // right line gains a tail, so changed pairs wrap differently.
    lines[1].erase(lines[1].begin(), lines[1].begin() + 10);
    for (size_t i = 0; i < lines[1].size(); i += 7)
        lines[1][i] += " and some more";
    // The blocks cover all 300 lines of each side: 100 + 0 + 30 + 170 on the left and 100 + 20 + 0
    // + 180 on the right.
    const std::vector<PrintBlock> blocks = {
        {{0, 0}, {100, 100}, PrintBlockKind::Changed},
        {{100, 100}, {0, 20}, PrintBlockKind::Inserted},
        {{100, 120}, {30, 0}, PrintBlockKind::Removed},
        {{130, 120}, {170, 180}, PrintBlockKind::Unchanged},
    };
    const uint32_t counts[2] = {300, 300};
    for (int wrap : {kPrintWrapLines, kPrintWrapLines | kPrintWrapByCharacter, 0}) {
        for (int width : {30, 45, 80}) {
            PrintColumns columns;
            columns.middle = width;
            columns.right = 2 * width + PrintColumns::kGutter;
            const PrintLineText text = [this](int side, uint32_t line, std::string& text) { text = lines[side][line]; };
            int measured = 0;
            // Counts each measurement and fits with the block kind as the font style, limited to
            // count characters.
            const PrintStyledFit fit = [&](PrintBlockKind style, const std::string& t, uint32_t start, size_t count,
                                           int w) {
                ++measured;
                return font.Fit(static_cast<int>(style), t, start, w, count);
            };
            FilePrintPagination every;
            // Pagination without a bound measures every piece and serves as the reference.
            every.Paginate(blocks, counts, 9, columns, wrap, text, fit);
            const int measuredEvery = measured;
            measured = 0;
            pagination.Paginate(blocks, counts, 9, columns, wrap, text, fit, &bound);
            // With wrapping off, the number of measurements is not compared.
            if (wrap) {
                EXPECT_LT(measured, measuredEvery / 2) << width;
            }

            // Pages, each line's pieces and each page's rows must match the reference exactly.
            ASSERT_EQ(every.PageCount(), pagination.PageCount()) << wrap << " " << width;
            for (int side = 0; side < 2; ++side) {
                for (uint32_t line = 0; line < 300; ++line)
                    EXPECT_EQ(every.Pieces(side, line), pagination.Pieces(side, line)) << side << ":" << line;
            }
            for (size_t page = 0; page < every.PageCount(); ++page)
                EXPECT_EQ(RowsOf(every, page), RowsOfPage(page)) << "page " << page;
        }
    }
}

TEST(PrintLinkingFigure, BoxesEachSideAndJoinsThemAcrossTheGutter)
{
    PrintColumns columns;
    columns.left = 10;
    columns.middle = 100;
    columns.right = 200;
    PrintBlockRows rows;
    rows.start = 12;
    rows.count[0] = 2;
    rows.count[1] = 0;  // inserted on the other side: a tick
    // The expected values agree with a top of 50 + (12 - 10) × 20 = 90 and a bottom of 90 + 2 × 20
    // - 1 = 129 for the left side's two rows. The join leaves x 104 at y 109, about midway between
    // them.
    const PrintLinkingFigure figure = ComputePrintLinkingFigure(rows, 10, 20, columns, 50);
    EXPECT_EQ(10, figure.first[0].x);
    EXPECT_EQ(90, figure.first[0].y);
    EXPECT_EQ(104, figure.first[1].x);
    EXPECT_EQ(129, figure.first[2].y);
    EXPECT_EQ(9, figure.first[3].x);
    // The right side has no rows, so its box shrinks to a tick: its first and third points share y
    // 90.
    EXPECT_EQ(90, figure.second[0].y);
    EXPECT_EQ(90, figure.second[2].y);
    EXPECT_EQ(127, figure.second[1].x);
    EXPECT_EQ(104, figure.join[0].x);
    EXPECT_EQ(109, figure.join[0].y);
    EXPECT_EQ(90, figure.join[1].y);
}

}  // namespace
