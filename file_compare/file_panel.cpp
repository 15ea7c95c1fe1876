/*
 * Draws one side of the comparison, taking the lines and their states from the host's results.
 * Creation and ResetView build one font for each of the four line states from the settings. They
 * then measure the line height and the line-number width from those fonts. PaintLines picks each
 * line's font and colour by its state and draws only the visible part of the line. It goes through
 * the shared expandedLine_ cache and splits a selected line into three pieces. DrawMergeOverlay
 * refills mergeBoxes_ each time it draws, so the list always holds exactly the boxes last painted.
 */
#include "file_compare/file_panel.h"

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "engine/diff_results.h"
#include "file_compare/file_panel_border.h"
#include "file_compare/file_panel_host.h"
#include "file_compare/merge_boxes.h"
#include "file_compare/panel_painting.h"
#include "file_compare/panel_text_measure.h"
#include "foundation/file_text_glyphs.h"
#include "foundation/gdi_fonts.h"
#include "options/settings_slots.h"
#include "options/settings_store.h"

// Creation, the style fonts and the line height, and painting: the lines in
// their styles with the selection, then the merge boxes and the extension of
// the linking lines on top. Which lines, rows and columns are drawn is decided
// by panel_painting; this file only draws.

namespace {

// There are four states, matching a line state masked with & 3.
constexpr int kStateCount = 4;
constexpr int kCheckMarkStrokes = 3;

StringSlot StyleFontSlot(int state)
{
    // This relies on the font slots for the states being consecutive from UnchangedFont; for
    // example, state 2 gives UnchangedFont + 2.
    return static_cast<StringSlot>(static_cast<int>(StringSlot::UnchangedFont) + state);
}

IntegerSlot StyleColourSlot(int state)
{
    return static_cast<IntegerSlot>(static_cast<int>(IntegerSlot::UnchangedFgnd) + state);
}

// A description that could not be read leaves its style in the system font.
HGDIOBJ FontOrSystem(HFONT font)
{
    return font ? static_cast<HGDIOBJ>(font) : GetStockObject(SYSTEM_FONT);
}

// Draws a run's text; with an advance every character is placed that far
// from the last, as the layout that placed the caret counted.
void DrawRun(HDC dc, int x, int y, const std::string& text, int32_t advance)
{
    if (text.empty())
        return;
    std::vector<INT> advances;
    // With an advance of 0, no widths are passed and characters take their natural widths. An
    // advance of 8 for "abc" gives three entries of 8.
    if (advance > 0)
        advances.assign(text.size(), advance);
    // One character per byte, as the system's code page shows the file.
    const std::wstring glyphs = FileTextGlyphs(text.data(), static_cast<int>(text.size()));
    ExtTextOutW(dc, x, y, 0, nullptr, glyphs.data(), static_cast<UINT>(glyphs.size()),
                advances.empty() ? nullptr : advances.data());
}

// A one-pixel frame: top and left edges in one colour, bottom and right edges
// in the other (the bottom-right corner belongs to the second).
void Draw3dRect(HDC dc, const RECT& box, int topLeftColour, int bottomRightColour)
{
    HBRUSH topLeft = GetSysColorBrush(topLeftColour);
    HBRUSH bottomRight = GetSysColorBrush(bottomRightColour);
    // Take a box from 0 to 10. The top covers x 0 to 8 on row 0, the left covers y 0 to 8 on
    // column 0, and the right and bottom take the full column 9 and row 9.
    const RECT top{box.left, box.top, box.right - 1, box.top + 1};
    const RECT left{box.left, box.top, box.left + 1, box.bottom - 1};
    const RECT right{box.right - 1, box.top, box.right, box.bottom};
    const RECT bottom{box.left, box.bottom - 1, box.right, box.bottom};
    FillRect(dc, &top, topLeft);
    FillRect(dc, &left, topLeft);
    FillRect(dc, &right, bottomRight);
    FillRect(dc, &bottom, bottomRight);
}

void DrawCheckMark(HDC dc, const RECT& box)
{
    const int left = box.left + 3;
    const int top = box.top + 2;
    // Each stroke runs down-right two pixels and then up-right five. The three strokes are stacked
    // one pixel apart to thicken the mark, drawn with the pen already in the DC.
    for (int k = 0; k < kCheckMarkStrokes; ++k) {
        MoveToEx(dc, left, top + 3 + k, nullptr);
        LineTo(dc, left + 2, top + 5 + k);
        LineTo(dc, left + 7, top + k);
    }
}

void DrawHorizontalLine(HDC dc, int y, int right)
{
    MoveToEx(dc, 0, y, nullptr);
    LineTo(dc, right, y);
}

// Unchanged blocks have lines on both sides, the first of them unchanged.
bool IsUnchangedBlock(const DiffResults& results, const DiffBlock& block)
{
    // An empty side is never unchanged. Otherwise, the state of the first line on the first side
    // decides: state 0 means unchanged.
    return block.firstCount > 0 && block.secondCount > 0 && results.GetLineState(0, block.firstStart) == 0;
}

}  // namespace

bool CFilePanel::LineSettings::ExpandTabs() const
{
    // Each call reads the host's settings anew, so option changes take effect without a cache.
    return host_.Settings().GetInteger(IntegerSlot::ExpandTabs) != 0;
}

int32_t CFilePanel::LineSettings::ExpandTabsTo() const
{
    return host_.Settings().GetInteger(IntegerSlot::ExpandTabsTo);
}

bool CFilePanel::LineSettings::HideCRLF() const
{
    return host_.Settings().GetInteger(IntegerSlot::HideCRLF) != 0;
}

bool CFilePanel::HasLines() const
{
    return LineCount() > 0;
}

int CFilePanel::LineCount() const
{
    const DiffResults* results = host_.Results();
    // Without results the count is 0, so HasLines is false.
    return results ? static_cast<int>(results->GetLineCount(side_)) : 0;
}

bool CFilePanel::OptionOn(int integerSlot) const
{
    return host_.Settings().GetInteger(static_cast<IntegerSlot>(integerSlot)) != 0;
}

int CFilePanel::OnCreate()
{
    // The fonts come first because the line height is measured with them.
    CreateStyleFonts();
    MeasureLineHeight();
    return 0;
}

void CFilePanel::OnDestroy()
{
    // A panel destroyed during a drag unregisters from the host's idle handlers, so no handler is
    // left pointing at it.
    if (dragging_)
        host_.UnregisterIdleHandler(this);
    dragging_ = false;
    DeleteStyleFonts();
}

void CFilePanel::OnSize(int width, int height)
{
    // The merge boxes and linking-line extensions follow the right edge:
    // what was drawn before the resize is no longer where it belongs.
    if (width != clientWidth_)
        InvalidateRect(Handle(), nullptr, TRUE);
    // The sizes are stored before UpdateScrollBars, which works from them.
    clientWidth_ = width;
    clientHeight_ = height;
    UpdateScrollBars();
}

void CFilePanel::ResetView(bool resetPositions)
{
    // Passing false keeps the scroll and caret positions while the fonts and metrics are rebuilt.
    if (resetPositions) {
        verticalPosition_ = horizontalPosition_ = 0;
        documentHeight_ = documentWidth_ = 0;
        caretLine_ = caretColumn_ = 0;
        anchorLine_ = anchorColumn_ = 0;
        desiredColumn_ = 0;
    }
    // Before anything measures a line: the tab options may have changed while
    // the cached line's key stayed the same.
    expandedLine_.Reset();
    // Without a window only the stored values are reset. Otherwise the fonts and height are
    // rebuilt before the invalidation and scroll bars that depend on them.
    if (!Handle())
        return;
    CreateStyleFonts();
    MeasureLineHeight();
    MeasureLineNumberWidth();
    Invalidate(true);
    UpdateScrollBars();
    PlaceCaret();
    WriteLineNumberField();
    // The border's scroll bars and change buttons are refreshed as well.
    if (CFilePanelBorder* border = host_.Border(side_)) {
        for (HWND bar : {border->VerticalBar(), border->HorizontalBar()})
            if (bar)
                InvalidateRect(bar, nullptr, TRUE);
        border->UpdateChangeButtons();
    }
}

void CFilePanel::MeasureLineNumberWidth()
{
    const DiffResults* results = host_.Results();
    // The digit count takes both files' line counts, so both panels get the same width; without
    // results it is one digit.
    const int digits = results ? panel_painting::LineNumberDigits(static_cast<int32_t>(results->GetLineCount(0)),
                                                                  static_cast<int32_t>(results->GetLineCount(1)))
                               : 1;
    // Digits are as wide as each other in the fonts that panels use.
    const std::string widest(static_cast<size_t>(digits), '0');
    int widestWidth = 0;
    HDC dc = GetDC(Handle());
    // The widest measurement over all the style fonts is used, and missing fonts are skipped. With
    // 4 digits the text measured is "0000".
    for (HFONT font : styleFonts_) {
        if (!font)
            continue;
        HGDIOBJ old = SelectObject(dc, font);
        SIZE size{};
        if (GetTextExtentPoint32A(dc, widest.c_str(), digits, &size))
            widestWidth = std::max(widestWidth, static_cast<int>(size.cx));
        SelectObject(dc, old);
    }
    ReleaseDC(Handle(), dc);
    lineNumberWidth_ = panel_painting::LineNumberColumnWidth(widestWidth);
}

void CFilePanel::CreateStyleFonts()
{
    HDC dc = GetDC(Handle());
    for (int state = 0; state < kStateCount; ++state) {
        // The old font is deleted before it is replaced, so repeated calls from ResetView do not
        // pile up fonts.
        if (styleFonts_[state])
            DeleteObject(styleFonts_[state]);
        const KxString description = host_.Settings().GetString(StyleFontSlot(state));
        styleFonts_[state] = CreateFontFromDescription(dc, description.c_str(), 100);
        stylePitches_[state] = panel_input::MeasureFontPitch(dc, styleFonts_[state]);
    }
    ReleaseDC(Handle(), dc);
}

void CFilePanel::DeleteStyleFonts()
{
    for (HFONT& font : styleFonts_) {
        if (font)
            DeleteObject(font);
        font = nullptr;
    }
}

void CFilePanel::MeasureLineHeight()
{
    HDC dc = GetDC(Handle());
    // Without a DC, the previous line height stays.
    if (!dc)
        return;
    const std::string text = panel_painting::MeasuringText();
    HGDIOBJ oldFont = GetCurrentObject(dc, OBJ_FONT);
    std::array<int32_t, kStateCount> heights{};
    for (int state = 0; state < kStateCount; ++state) {
        // A missing font is measured as the system font, which is also the font PaintLines draws
        // with.
        SelectObject(dc, FontOrSystem(styleFonts_[state]));
        RECT rect{0, 0, panel_painting::kMeasuringRectSize, panel_painting::kMeasuringRectSize};
        DrawTextA(dc, text.data(), static_cast<int>(text.size()), &rect, DT_CALCRECT | DT_NOPREFIX | DT_SINGLELINE);
        heights[state] = rect.bottom - rect.top;
    }
    SelectObject(dc, oldFont);
    ReleaseDC(Handle(), dc);
    // The four measured heights are combined into one line height by LineHeightFromStyleHeights.
    lineHeight_ = panel_painting::LineHeightFromStyleHeights(heights);
}

void CFilePanel::OnPaint()
{
    PAINTSTRUCT paint;
    HDC dc = BeginPaint(Handle(), &paint);
    if (HasLines()) {
        PaintLines(dc, paint.rcPaint);
        DrawMergeOverlay(dc);
    } else {
        // No boxes are drawn, so none may stay clickable from earlier results.
        mergeBoxes_.clear();
    }
    EndPaint(Handle(), &paint);
}

void CFilePanel::PaintLines(HDC dc, const RECT& update)
{
    using namespace panel_painting;
    const DiffResults* results = host_.Results();
    const VisibleLines lines = VisibleLineRange(LineCount(), lineHeight_, verticalPosition_, clientHeight_);
    // Nothing is drawn when there are no results or no line falls in the client area.
    if (!results || lines.IsEmpty())
        return;

    const int originX = TextOriginX(horizontalPosition_);
    const bool showNumbers = OptionOn(static_cast<int>(IntegerSlot::ShowLineNumbers));
    const int textX = TextStartX(originX, showNumbers, lineNumberWidth_);
    // Only what lies in the update area is looked at, in text coordinates.
    const int32_t left = update.left - textX;
    const int32_t right = update.right - textX;
    // Numbers are drawn only when their column, from originX up to textX, overlaps the update
    // area.
    const bool numbersShow = showNumbers && originX < update.right && textX > update.left;
    // The selection runs from whichever of anchor and caret comes first.
    const bool caretFirst = caretLine_ < anchorLine_ || (caretLine_ == anchorLine_ && caretColumn_ < anchorColumn_);
    const int startLine = caretFirst ? caretLine_ : anchorLine_;
    const int startColumn = caretFirst ? caretColumn_ : anchorColumn_;
    const int endLine = caretFirst ? anchorLine_ : caretLine_;
    const int endColumn = caretFirst ? anchorColumn_ : caretColumn_;

    SetTextAlign(dc, TA_LEFT | TA_TOP | TA_NOUPDATECP);
    const int oldMode = SetBkMode(dc, TRANSPARENT);
    // colour tracks the DC's current text colour, so SetTextColor is called only when a line's
    // colour differs.
    COLORREF colour = RGB(0, 0, 0);
    const COLORREF oldColour = SetTextColor(dc, colour);
    HGDIOBJ font = nullptr;
    HGDIOBJ oldFont = GetCurrentObject(dc, OBJ_FONT);
    // The text layout shares expandedLine_ with the rest of the panel, so a line expanded once is
    // reused.
    panel_input::PanelText text(Handle(), results, side_, styleFonts_, stylePitches_, expandedLine_);
    panel_input::ExpandedPanelLayout& layout = text.layout;

    // Draws display columns [begin, end) of the line where they show.
    auto drawColumns = [&](int line, int y, int32_t begin, int32_t end, bool selected) {
        for (const panel_input::TextRun& run :
             layout.VisibleRuns(line, static_cast<uint32_t>(begin), static_cast<uint32_t>(end), left, right)) {
            const int x = textX + run.x;
            // A selected run first fills the highlight behind it, then draws in the highlight text
            // colour, and then goes back to the line's colour.
            if (selected) {
                const RECT highlight{x, y, x + run.width, y + lineHeight_};
                FillRect(dc, &highlight, GetSysColorBrush(COLOR_HIGHLIGHT));
                SetTextColor(dc, GetSysColor(COLOR_HIGHLIGHTTEXT));
            }
            DrawRun(dc, x, y, expandedLine_.DisplayText(run.begin, run.end - run.begin), run.advance);
            if (selected)
                SetTextColor(dc, colour);
        }
    };

    int y = FirstRowTop(lines, lineHeight_, verticalPosition_);
    for (int line = lines.first; line <= lines.last; ++line, y += lineHeight_) {
        // The state masked to two bits indexes both the four fonts and the four colour slots.
        const int state = results->GetLineState(side_, static_cast<uint32_t>(line)) & 3;
        HGDIOBJ lineFont = FontOrSystem(styleFonts_[state]);
        if (lineFont != font) {
            SelectObject(dc, lineFont);
            font = lineFont;
        }
        const COLORREF lineColour = static_cast<COLORREF>(host_.Settings().GetInteger(StyleColourSlot(state)));
        if (lineColour != colour) {
            SetTextColor(dc, lineColour);
            colour = lineColour;
        }
        if (numbersShow)
            DrawRun(dc, originX, y, LineNumberText(line), 0);
        if (!layout.Prepare(line))
            continue;  // too long to expand or out of memory: shown as empty

        // The line's end is looked for only as far as the update area reaches.
        const uint32_t limit = layout.ShownColumnLimit(line, right);
        const uint32_t lineEnd = expandedLine_.GetSourceDisplayLength();
        const int32_t shownLength = static_cast<int32_t>(layout.DisplayColumnWithin(line, lineEnd, limit));
        // When DrawsSelectionPieces, which takes the focus flag, finds no selection on this line,
        // the shown part is drawn in one unselected call.
        if (!DrawsSelectionPieces(line, focused_, startLine, endLine)) {
            drawColumns(line, y, 0, UnselectedDrawLength(shownLength), false);
            continue;
        }
        // The selected source columns are turned into display columns within the shown limit, then
        // split into before, selected and after pieces, drawn left to right.
        const ColumnRange source =
            SelectedSourceColumns(line, startLine, startColumn, endLine, endColumn, static_cast<int32_t>(lineEnd));
        const SelectionPieces pieces = SplitSelectedLine(
            static_cast<int32_t>(layout.DisplayColumnWithin(line, static_cast<uint32_t>(source.begin), limit)),
            static_cast<int32_t>(layout.DisplayColumnWithin(line, static_cast<uint32_t>(source.end), limit)),
            shownLength);
        drawColumns(line, y, pieces.before.begin, pieces.before.end, false);
        drawColumns(line, y, pieces.selected.begin, pieces.selected.end, true);
        drawColumns(line, y, pieces.after.begin, pieces.after.end, false);
    }

    SetBkMode(dc, oldMode);
    SelectObject(dc, oldFont);
    SetTextColor(dc, oldColour);
}

void CFilePanel::DrawMergeOverlay(HDC dc)
{
    using namespace panel_input;
    // The list is cleared first, so it stays empty when the early return below is taken.
    mergeBoxes_.clear();
    const bool extendLines = OptionOn(static_cast<int>(IntegerSlot::ExtendLinkingLines));
    const bool merging = OptionOn(static_cast<int>(IntegerSlot::EnableMerging));
    const DiffResults* results = host_.Results();
    // A line height of 0 would make the division below fail, so it is checked here.
    if ((!extendLines && !merging) || !results || results->GetBlockCount() == 0 || lineHeight_ <= 0)
        return;
    const DiffBlock* blocks = results->GetBlocks();
    const uint32_t blockCount = results->GetBlockCount();
    const std::vector<uint8_t>& chosen = host_.MergeSelection().sides[side_];

    HPEN linkingPen =
        CreatePen(PS_SOLID, 1, static_cast<COLORREF>(host_.Settings().GetInteger(IntegerSlot::LinkingLinesFgnd)));
    HPEN checkPen = CreatePen(PS_SOLID, 1, GetSysColor(COLOR_BTNTEXT));
    HBRUSH windowBrush = GetSysColorBrush(COLOR_WINDOW);
    HGDIOBJ oldPen = SelectObject(dc, linkingPen);

    // From the block just above the first visible line: its end may still
    // show, and an insertion point there lies on the boundary.
    const int32_t firstVisible = BlockContainingLine(blocks, blockCount, side_, verticalPosition_ / lineHeight_);
    const uint32_t first = firstVisible >= 1 ? static_cast<uint32_t>(firstVisible - 1) : 0;
    // Block tops are worked out in 64 bits, since lineHeight_ times a block start can exceed an
    // int.
    const int64_t bottomRow = static_cast<int64_t>(verticalPosition_) + clientHeight_;
    for (uint32_t index = first; index < blockCount; ++index) {
        const DiffBlock& block = blocks[index];
        const int64_t top = static_cast<int64_t>(lineHeight_) * BlockStart(block, side_);
        if (top > bottomRow)
            break;
        const int64_t count = BlockCount(block, side_);
        const int topC = static_cast<int>(top - verticalPosition_);
        // This is the block's last pixel row, or topC for an empty block. For example, top 100
        // with height 16 and count 3 gives 147, while count 0 gives 100.
        const int bottomC = static_cast<int>(top - verticalPosition_ + lineHeight_ * count - (count > 0 ? 1 : 0));

        // Extensions are drawn only for changed blocks that do not lie wholly above the view.
        if (extendLines && !IsUnchangedBlock(*results, block) && bottomC >= 0) {
            DrawHorizontalLine(dc, topC, clientWidth_ + 1);
            DrawHorizontalLine(dc, bottomC, clientWidth_ + 1);
        }
        // Only a block with no lines is guaranteed to have bottomC equal to topC, so such blocks
        // always get no box.
        if (!merging || bottomC == topC)
            continue;
        RECT box;
        // The box sits in a column kMergeBoxColumn wide at the right edge, centred vertically on
        // the block's first line.
        box.left = clientWidth_ - kMergeBoxColumn;
        box.top = topC + (lineHeight_ - kMergeBoxSize) / 2;
        box.right = clientWidth_ - 1;
        box.bottom = box.top + kMergeBoxSize;
        // The rectangle is recorded before drawing, in block order, one for each box drawn.
        mergeBoxes_.push_back(box);
        RECT frame = box;
        // The two nested frames, with the window-colour fill inside them, form a sunken box.
        Draw3dRect(dc, frame, COLOR_BTNSHADOW, COLOR_BTNHIGHLIGHT);
        InflateRect(&frame, -1, -1);
        Draw3dRect(dc, frame, COLOR_3DDKSHADOW, COLOR_3DLIGHT);
        InflateRect(&frame, -1, -1);
        FillRect(dc, &frame, windowBrush);
        // A block counts as chosen only when its entry exists and is nonzero. The linking pen is
        // selected again afterwards for the next block.
        if (index < chosen.size() && chosen[index]) {
            SelectObject(dc, checkPen);
            DrawCheckMark(dc, box);
            SelectObject(dc, linkingPen);
        }
    }

    SelectObject(dc, oldPen);
    DeleteObject(linkingPen);
    DeleteObject(checkPen);
}

void CFilePanel::RedrawMergeOverlay()
{
    // Without a window or lines there is no overlay to draw.
    if (!Handle() || !HasLines())
        return;
    HDC dc = GetDC(Handle());
    // The overlay is drawn outside WM_PAINT on a window DC, with the caret hidden meanwhile so its
    // image is not mixed into the drawing.
    HideCaret(Handle());
    DrawMergeOverlay(dc);
    ShowCaret(Handle());
    ReleaseDC(Handle(), dc);
}
