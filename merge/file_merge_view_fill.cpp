// Filling the merge editor: the chosen lines as RTF, streamed into the control.
#include <memory>
#include <string>

#include "engine/diff_results.h"
#include "foundation/gdi_fonts.h"
#include "framework/frame_window.h"
#include "merge/file_merge_doc.h"
#include "merge/file_merge_view.h"
#include "merge/merge_editor_source.h"
#include "merge/merge_fill_slices.h"
#include "merge/merge_rtf_stream.h"
#include "merge/merge_source_snapshot.h"
#include "merge/merge_stream_source.h"
#include "options/settings_store.h"

namespace {

// The settings slots that give one style its font and colour, and the file (0 or 1) whose option
// is read.
struct StyleSettings {
    StringSlot font;
    IntegerSlot colour;
    int side;
};

// Font-table order: unchanged, changed, removed / inserted; first file, second.
constexpr StyleSettings kStyleSettings[kMergeStyleCount] = {
    {StringSlot::UnchangedMergeFont, IntegerSlot::UnchangedMergeFgnd, 0},
    {StringSlot::UnchangedMergeFont, IntegerSlot::UnchangedMergeFgnd, 1},
    {StringSlot::ChangedMergeFont, IntegerSlot::ChangedMergeFgnd, 0},
    {StringSlot::ChangedMergeFont, IntegerSlot::ChangedMergeFgnd, 1},
    {StringSlot::InsertedRemovedMergeFont, IntegerSlot::InsertedRemovedMergeFgnd, 0},
    {StringSlot::InsertedRemovedMergeFont, IntegerSlot::InsertedRemovedMergeFgnd, 1},
};

// Used for every style, and for measuring tabs, when there is no settings store.
constexpr char kDefaultMergeFont[] = "-11,0,0,0,400,0,0,0,0,3,2,1,49,Courier New";

// The height in pixels that every line has at least: the smallest style's
// font.
long long SmallestLineHeight(const MergeRtfStyle (&styles)[kMergeStyleCount], int dpi)
{
    // Sizes are in half-points, so pixels = halfPoints / 2 / 72 × dpi; for example, 20 half-points
    // at 96 dpi gives 20 × 96 / 144 = 13 after truncation.
    int halfPoints = styles[0].size;
    for (const MergeRtfStyle& style : styles)
        halfPoints = style.size < halfPoints ? style.size : halfPoints;
    return static_cast<long long>(halfPoints) * dpi / 144;
}

// Whether a text of this many lines certainly needs the vertical scroll bar.
bool CertainlyTallerThanClient(uint32_t lines, long long lineHeight, int clientHeight)
{
    // A line height of zero never counts as taller. For example, 47 lines × 13 px = 611 > a 600-px
    // client, but 46 lines (598 px) do not.
    return lineHeight > 0 && static_cast<long long>(lines) * lineHeight > clientHeight;
}

// The most lines a client area of this height can show.
uint32_t MostLinesShown(long long lineHeight, int clientHeight)
{
    // One more than the number of whole lines that fit, to cover a partly shown last line: a
    // 600-px client at 13 px gives 600 / 13 + 1 = 47.
    return lineHeight > 0 && clientHeight > 0 ? static_cast<uint32_t>(clientHeight / lineHeight + 1) : 0;
}

bool BothSidesUsed(const MergeStreamSource& source)
{
    bool used[2] = {false, false};
    // True only when each file has some chosen block with lines in it; this decides whether the
    // caret is moved to the first style change after filling.
    for (uint32_t b = 0; b < source.BlockCount(); ++b) {
        const DiffBlock block = source.Block(b);
        used[0] = used[0] || (source.IsChosen(0, b) && block.firstCount > 0);
        used[1] = used[1] || (source.IsChosen(1, b) && block.secondCount > 0);
    }
    return used[0] && used[1];
}

}  // namespace

void CFileMergeView::ReadStyles(HDC dc, MergeRtfStyle (&styles)[kMergeStyleCount]) const
{
    CSettingsStore* settings = Settings();
    const int dpi = GetDeviceCaps(dc, LOGPIXELSY);
    for (int style = 0; style < kMergeStyleCount; ++style) {
        const StyleSettings& s = kStyleSettings[style];
        // Without a settings store, every style takes the default font and colour 0.
        const std::string font =
            settings ? settings->GetString(MergeOption(s.font, s.side)).c_str() : std::string(kDefaultMergeFont);
        const uint32_t colour =
            settings ? static_cast<uint32_t>(settings->GetInteger(MergeOption(s.colour, s.side))) : 0;
        styles[style] = MakeMergeRtfStyle(style, MergeFontFields(font.c_str(), dpi), colour, dpi);
    }
}

int CFileMergeView::MeasureTabWidth(HDC dc) const
{
    CSettingsStore* settings = Settings();
    const std::string font =
        settings ? settings->GetString(MergeOption(StringSlot::UnchangedMergeFont, 0)).c_str() : kDefaultMergeFont;
    int spaces = settings ? settings->GetInteger(IntegerSlot::ExpandTabsTo) : 4;
    // A setting below one is raised to one space.
    spaces = spaces < 1 ? 1 : spaces;
    HFONT handle = CreateFontFromDescription(dc, font.c_str(), 100);
    HGDIOBJ previous = handle ? SelectObject(dc, handle) : nullptr;
    SIZE extent{0, 0};
    const std::string blanks(static_cast<size_t>(spaces), ' ');
    // If the font could not be created, the extent is measured in the DC's current font.
    GetTextExtentPoint32A(dc, blanks.c_str(), spaces, &extent);
    if (handle) {
        SelectObject(dc, previous);
        DeleteObject(handle);
    }
    // Converts pixels to twips at 1440 per inch; for example, 32 px at 96 dpi gives 480 twips.
    return MulDiv(extent.cx, 1440, GetDeviceCaps(dc, LOGPIXELSX));
}

void CFileMergeView::SetTabStops()
{
    PARAFORMAT format{};
    format.cbSize = sizeof format;
    format.dwMask = PFM_TABSTOPS;
    format.cTabCount = kMergeTabStopCount;
    // The stops fall at each multiple of the tab width, from 1× up to kMergeTabStopCount×.
    for (int i = 0; i < kMergeTabStopCount; ++i)
        format.rgxTabs[i] = (i + 1) * tabWidth_;
    // Selecting everything applies the stops to every paragraph; the caller resets the selection
    // afterwards.
    edit_.SetSelection(0, -1);
    SendMessageA(edit_.Handle(), EM_SETPARAFORMAT, 0, reinterpret_cast<LPARAM>(&format));
}

void CFileMergeView::FillFromComparison(const MergeEditorSource& source)
{
    // Any unfinished fill is dropped first, so its slices can't append to the new text.
    CancelFill();
    HCURSOR previousCursor = SetCursor(LoadCursorA(nullptr, IDC_WAIT));
    // Painting now lets the window show, with the wait cursor, before a long stream begins.
    if (FrameWindow* frame = ParentFrame())
        UpdateWindow(frame->Handle());
    UpdateWindow(Handle());

    const DiffResults* results = source.MergeResults();
    for (int side = 0; side < 2; ++side)
        twoByteLineEnds_[side] = !results || results->UsesTwoByteLineEnds(side);
    if (CFileMergeDoc* document = GetMergeDocument()) {
        document->SetFiles(source.MergePath(0), source.MergePath(1), source.MergeDisplayName(0),
                           source.MergeDisplayName(1));
    }

    HDC dc = GetDC(edit_.Handle());
    MergeRtfStyle styles[kMergeStyleCount];
    ReadStyles(dc, styles);
    tabWidth_ = MeasureTabWidth(dc);
    const int dpi = GetDeviceCaps(dc, LOGPIXELSY);
    ReleaseDC(edit_.Handle(), dc);
    // The styles are copied into styles_ and marked valid by styled_, for code that later maps a
    // line's format back to its style.
    for (int style = 0; style < kMergeStyleCount; ++style)
        styles_[style] = styles[style];
    styled_ = true;

    // From here on, EN_CHANGE notices raised by streaming don't mark the document modified; a
    // progressive fill keeps this set until it completes or is cancelled.
    filling_ = true;
    // Raised before the text arrives: the control's default limit would cut
    // a long merged file short.
    SendMessageA(edit_.Handle(), EM_EXLIMITTEXT, 0, kTextLimit);
    bool bothUsed = false;
    bool anyUsed = false;
    if (results) {
        ComparisonStreamSource lines(*results, source.ChosenBlocks());
        // The total line count and the smallest line height decide both the scroll bar and the
        // size of the first part.
        const uint32_t totalLines = ChosenLineCount(lines);
        const long long lineHeight = SmallestLineHeight(styles, dpi);
        RECT client;
        GetClientRect(edit_.Handle(), &client);
        // Only where the bar is certain: the control would not hide it
        // again for a text that fits.
        if (CertainlyTallerThanClient(totalLines, lineHeight, client.bottom))
            edit_.ShowVerticalScrollBarAhead();
        // The first part's size comes from the lines the client can show and the line of the first
        // style change; when it covers every line, the text streams in at once below.
        const uint32_t firstLines =
            MergeFirstPartLines(totalLines, MostLinesShown(lineHeight, client.bottom), FirstStyleChangeLine(lines));
        if (firstLines < totalLines) {
            // The comparison may change or go before the last slice is in.
            StartProgressiveFill(std::make_unique<MergeSourceSnapshot>(lines), styles, totalLines, firstLines,
                                 BothSidesUsed(lines));
            SetCursor(previousCursor);
            return;
        }
        MergeRtfStream stream(lines, styles);
        stream.State().tabWidth = tabWidth_;
        edit_.StreamInRtf(stream, false);
        // The stream reports whether it wrote lines from each file.
        bothUsed = stream.State().firstUsed && stream.State().secondUsed;
        anyUsed = stream.State().firstUsed || stream.State().secondUsed;
    }
    SendMessageA(edit_.Handle(), EM_EXLIMITTEXT, 0, kTextLimit);
    // The stream's first line brought the tab stops for every paragraph;
    // text without lines has none yet.
    if (!anyUsed)
        SetTabStops();
    edit_.SetSelection(0, 0);
    ShowWindow(edit_.Handle(), SW_SHOW);
    InvalidateRect(edit_.Handle(), nullptr, TRUE);
    UpdateWindow(edit_.Handle());
    // The caret jumps to the first style change only when both files contributed lines.
    if (bothUsed)
        MoveToStyleChange(+1);
    // filling_ is cleared only after the caret move; the modified flag and the undo buffer are
    // then reset, so the filled text counts as unchanged and can't be undone.
    filling_ = false;

    if (CFileMergeDoc* document = GetMergeDocument())
        document->SetModified(false);
    SendMessageA(edit_.Handle(), EM_EMPTYUNDOBUFFER, 0, 0);
    SetCursor(previousCursor);
}
