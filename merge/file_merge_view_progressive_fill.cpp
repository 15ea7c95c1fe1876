// Filling the merge editor with a long text: the first part at once, the
// rest in slices appended from the message loop. Wine's rich-edit control
// needs many seconds for a text of 100,000 lines; in slices of tens of
// milliseconds the window keeps answering input and painting meanwhile.
#include <string>

#include "framework/app_base.h"
#include "framework/frame_window.h"
#include "merge/file_merge_doc.h"
#include "merge/file_merge_view.h"
#include "merge/merge_fill_slices.h"
#include "merge/merge_rtf_stream.h"
#include "merge/merge_source_snapshot.h"

namespace {

// What one slice should take, in milliseconds: short enough that a key or
// a click waits for at most about this long.
constexpr double kSliceTargetMs = 80.0;
constexpr long kHintSettingsChanged = 2;
constexpr LONG kPastTheEnd = 0x7FFFFFFF;
constexpr WPARAM kUndoLimit = 100;  // the control's own default

double MillisecondsSince(LARGE_INTEGER start)
{
    LARGE_INTEGER now, frequency;
    QueryPerformanceCounter(&now);
    QueryPerformanceFrequency(&frequency);
    return static_cast<double>(now.QuadPart - start.QuadPart) * 1000.0 / static_cast<double>(frequency.QuadPart);
}

// 12345 as "12,345".
std::string GroupedNumber(uint32_t value)
{
    std::string digits = std::to_string(value);
    for (int at = static_cast<int>(digits.size()) - 3; at > 0; at -= 3)
        digits.insert(static_cast<size_t>(at), ",");
    return digits;
}

// The frame whose status bar tells of the fill: the editor's own, or in a
// window inside the main frame, the main frame's.
FrameWindow* StatusFrame(FrameWindow* own)
{
    if (own && own->GetStatusBar())
        return own;
    AppBase* app = AppBase::Current();
    return app && app->MainWindow() ? app->MainWindow() : own;
}

bool SameRange(const CHARRANGE& a, const CHARRANGE& b)
{
    return a.cpMin == b.cpMin && a.cpMax == b.cpMax;
}

}  // namespace

struct CFileMergeView::PendingFill {
    std::unique_ptr<MergeSourceSnapshot> lines;
    std::unique_ptr<MergeRtfStream> stream;
    uint32_t totalLines = 0;
    uint32_t linesDone = 0;
    // The last piece's size and time, which pace the next slice.
    uint32_t lastLines = 0;
    double lastMs = 0;
    // The first style change lay beyond the first part: it is selected once
    // the text is complete, unless the user moved meanwhile.
    bool selectFirstChangeLater = false;
    CHARRANGE shownSelection{0, 0};
    int shownFirstLine = 0;
    // Where the first character is when nothing is scrolled.
    POINT unscrolledOrigin{0, 0};
};

CFileMergeView::CFileMergeView() = default;

CFileMergeView::~CFileMergeView() = default;

void CFileMergeView::StartProgressiveFill(std::unique_ptr<MergeSourceSnapshot> lines,
                                          const MergeRtfStyle (&styles)[kMergeStyleCount], uint32_t totalLines,
                                          uint32_t firstLines, bool selectFirstChange)
{
    fill_ = std::make_unique<PendingFill>();
    fill_->lines = std::move(lines);
    fill_->stream = std::make_unique<MergeRtfStream>(*fill_->lines, styles);
    fill_->stream->State().tabWidth = tabWidth_;
    fill_->totalLines = totalLines;

    LARGE_INTEGER start;
    QueryPerformanceCounter(&start);
    fill_->stream->LimitLines(firstLines);
    edit_.StreamInRtf(*fill_->stream, false);
    fill_->linesDone = firstLines;
    fill_->lastLines = firstLines;
    fill_->lastMs = MillisecondsSince(start);

    edit_.SetSelection(0, 0);
    fill_->unscrolledOrigin = edit_.TextOrigin();
    ShowWindow(edit_.Handle(), SW_SHOW);
    InvalidateRect(edit_.Handle(), nullptr, TRUE);
    UpdateWindow(edit_.Handle());
    // Where the first part already holds the first style change, the caret
    // goes there now, as for a short text.
    fill_->selectFirstChangeLater = selectFirstChange && !MoveToStyleChange(+1);
    fill_->shownSelection = edit_.Selection();
    fill_->shownFirstLine = edit_.FirstVisibleLine();

    // The user reads and scrolls the first part; edits wait for the rest.
    SendMessageA(edit_.Handle(), EM_SETREADONLY, TRUE, 0);
    // A slice into the selection would be recorded for undo, line by line.
    SendMessageA(edit_.Handle(), EM_SETUNDOLIMIT, 0, 0);
    edit_.SetBusy(true);
    if (CFileMergeDoc* document = GetMergeDocument())
        document->SetModified(false);
    SendMessageA(edit_.Handle(), EM_EMPTYUNDOBUFFER, 0, 0);
    ShowFillProgress();
    // A timer's message comes after input and painting: the slices never
    // hold those up by more than one slice.
    SetTimer(Handle(), kFillTimer, USER_TIMER_MINIMUM, nullptr);
}

void CFileMergeView::StreamSlice(uint32_t lineCount)
{
    LARGE_INTEGER start;
    QueryPerformanceCounter(&start);
    HWND edit = edit_.Handle();
    const CHARRANGE selection = edit_.Selection();
    const POINT origin = edit_.TextOrigin();
    const POINT scrolled{fill_->unscrolledOrigin.x - origin.x, fill_->unscrolledOrigin.y - origin.y};
    // The new lines show only where the text's end is in view.
    RECT client;
    GetClientRect(edit, &client);
    const bool endShown = edit_.CharacterTop(kPastTheEnd) < client.bottom;
    // The control scrolls to the caret at the end and back, and paints
    // each time; unpainted, a slice costs a third of that.
    SendMessageA(edit, WM_SETREDRAW, FALSE, 0);
    // Past the end: the control puts the caret at the end without counting
    // its way there.
    edit_.SetSelection(kPastTheEnd, kPastTheEnd);
    fill_->stream->BeginSlice(lineCount);
    edit_.StreamInRtf(*fill_->stream, true);
    edit_.SetSelection(selection.cpMin, selection.cpMax);
    edit_.SetScrollPosition(scrolled);
    SendMessageA(edit, WM_SETREDRAW, TRUE, 0);
    // The scroll bar has a new range; the lines painted stay as they were.
    const RECT nothing{0, 0, 0, 0};
    RedrawWindow(edit, endShown ? nullptr : &nothing, nullptr, RDW_INVALIDATE | RDW_FRAME);
    // The slices are not the user's to undo.
    SendMessageA(edit, EM_EMPTYUNDOBUFFER, 0, 0);
    fill_->linesDone += lineCount;
    fill_->lastLines = lineCount;
    fill_->lastMs = MillisecondsSince(start);
}

void CFileMergeView::OnFillTimer()
{
    if (!fill_) {
        KillTimer(Handle(), kFillTimer);
        return;
    }
    const uint32_t remaining = fill_->totalLines - fill_->linesDone;
    StreamSlice(MergeNextSliceLines(fill_->lastLines, fill_->lastMs, kSliceTargetMs, remaining));
    if (fill_->linesDone >= fill_->totalLines)
        CompleteFill();
    else
        ShowFillProgress();
}

void CFileMergeView::FinishFill()
{
    if (!fill_)
        return;
    HCURSOR previousCursor = SetCursor(LoadCursorA(nullptr, IDC_WAIT));
    // One stream for the rest costs less than slices of it.
    StreamSlice(fill_->totalLines - fill_->linesDone);
    CompleteFill();
    SetCursor(previousCursor);
}

void CFileMergeView::CompleteFill()
{
    KillTimer(Handle(), kFillTimer);
    const bool untouched =
        SameRange(edit_.Selection(), fill_->shownSelection) && edit_.FirstVisibleLine() == fill_->shownFirstLine;
    const bool selectFirstChange = fill_->selectFirstChangeLater && untouched;
    fill_.reset();
    SendMessageA(edit_.Handle(), EM_EXLIMITTEXT, 0, kTextLimit);
    SendMessageA(edit_.Handle(), EM_SETREADONLY, FALSE, 0);
    SendMessageA(edit_.Handle(), EM_SETUNDOLIMIT, kUndoLimit, 0);
    edit_.SetBusy(false);
    if (selectFirstChange)
        MoveToStyleChange(+1);
    filling_ = false;
    if (CFileMergeDoc* document = GetMergeDocument())
        document->SetModified(false);
    SendMessageA(edit_.Handle(), EM_EMPTYUNDOBUFFER, 0, 0);
    if (FrameWindow* frame = StatusFrame(ParentFrame()))
        frame->SetMessageText(std::string());
    if (settingsChangedWhileFilling_) {
        settingsChangedWhileFilling_ = false;
        OnUpdate(nullptr, kHintSettingsChanged);
    }
}

void CFileMergeView::CancelFill()
{
    settingsChangedWhileFilling_ = false;
    if (!fill_)
        return;
    if (Handle())
        KillTimer(Handle(), kFillTimer);
    fill_.reset();
    filling_ = false;
    if (FrameWindow* frame = StatusFrame(ParentFrame()))
        frame->SetMessageText(std::string());
    if (edit_.Handle()) {
        SendMessageA(edit_.Handle(), EM_SETREADONLY, FALSE, 0);
        SendMessageA(edit_.Handle(), EM_SETUNDOLIMIT, kUndoLimit, 0);
        edit_.SetBusy(false);
    }
}

void CFileMergeView::ShowFillProgress()
{
    if (FrameWindow* status = StatusFrame(ParentFrame())) {
        status->SetMessageText("Loading the merged text: " + GroupedNumber(fill_->linesDone) + " of " +
                               GroupedNumber(fill_->totalLines) + " lines...");
        // The slices leave the message loop no idle time: the panes are
        // brought up to date from here.
        status->UpdateControlBars();
    }
}
