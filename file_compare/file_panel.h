#pragma once
#include <windows.h>

#include <cstdint>
#include <string>
#include <vector>

#include "engine/expanded_line.h"
#include "file_compare/panel_text_layout.h"
#include "find/find_text_sink.h"
#include "framework/window.h"
#include "shell/common/idle_handler.h"

class FilePanelHost;

// One compared file shown in its border: every line in the font and colour of
// its state, optional line numbers, a caret and a text selection, the merge
// boxes and the extension of the linking lines. It scrolls in pixels of a
// document plane (line i occupies rows i*h ... (i+1)*h - 1) and keeps the
// other panel in step after it moves.
//
// The arithmetic lives in panel_scrolling, panel_painting and panel_input;
// this class only carries out what they decide.
class CFilePanel : public Window, public IdleHandler, public CFindTextSink {
public:
    static constexpr char kClassName[] = "Lumaro::PanelClass";

    CFilePanel(FilePanelHost& host, int side);
    ~CFilePanel() override;

    // A visible child of its border, without a border of its own.
    bool Create(HWND border);

    int Side() const { return side_; }
    int VerticalPosition() const { return verticalPosition_; }
    int HorizontalPosition() const { return horizontalPosition_; }
    int ClientWidth() const { return clientWidth_; }
    int ClientHeight() const { return clientHeight_; }
    int LineHeight() const { return lineHeight_; }
    int LineNumberWidth() const { return lineNumberWidth_; }
    int DocumentHeight() const { return documentHeight_; }
    int DocumentWidth() const { return documentWidth_; }
    int VerticalScrollUnit() const { return verticalUnit_; }
    bool IsFocused() const { return focused_; }
    int CaretLine() const { return caretLine_; }
    int CaretColumn() const { return caretColumn_; }
    int AnchorLine() const { return anchorLine_; }
    int AnchorColumn() const { return anchorColumn_; }
    bool HasSelection() const { return caretLine_ != anchorLine_ || caretColumn_ != anchorColumn_; }
    // Results exist and this side has at least one line.
    bool HasLines() const;
    int LineCount() const;

    // Re-reads fonts and options, recomputes the line height and the scroll
    // bars; with resetPositions also returns positions, sizes, caret and
    // anchor to 0.
    void ResetView(bool resetPositions);
    // Document sizes and scroll bar ranges from the results and client size.
    void UpdateScrollBars();
    // Scroll bar notifications forwarded by the border (SB_* codes).
    void OnVerticalScroll(int code, int thumb);
    void OnHorizontalScroll(int code, int thumb);
    // The other panel's request to follow it; never links back.
    void ScrollToLinked(int horizontalPosition, int centreY);
    // Brings the other panel to the place matching this panel's centre row.
    void LinkOtherPanel();

    void SetSelection(int anchorLine, int anchorColumn, int caretLine, int caretColumn, bool makeVisible,
                      bool caretOnly);
    // Caret and anchor to (line, 0) without redrawing or scrolling: the other
    // panel following this one.
    void PlaceCaretQuietly(int line);
    // Centres the line and puts the caret at its start.
    void GoToLine(int line);
    // To the previous (-1) or next (+1) block; whether it moved (or would).
    bool MoveToBlock(int direction, bool fromCentre, bool testOnly);
    // Toggles the merge selection of the block containing the line.
    bool ToggleMergeBox(int line, bool hitTest, int x, int y);
    // Redraws the merge box column on a window device context (after the
    // view changed the merge selection).
    void RedrawMergeOverlay();
    // Copies the selection as CF_TEXT and CF_UNICODETEXT.
    void Copy();
    // The panel's context menu ("First File Menu" / "Second File Menu").
    void ShowContextMenu(POINT screenPoint);

    bool OnIdleTick() override;

    // Searching (file_panel_find.cpp). Find from the dialog: forward from the
    // caret, message 3008 when nothing is found.
    bool Find(CFindTextDialog& dialog) override;
    // Find (57636) opens the dialog; Find Next (33026) and Find Previous
    // (33034) search the last search text with the stored options.
    void OnFindCommand(UINT id);
    bool IsFindCommandEnabled(UINT id) const;

protected:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

private:
    // ExpandedLine reads its options from the settings store.
    class LineSettings : public ExpandedLineSettings {
    public:
        explicit LineSettings(const FilePanelHost& host) : host_(host) {}
        bool ExpandTabs() const override;
        int32_t ExpandTabsTo() const override;
        bool HideCRLF() const override;

    private:
        const FilePanelHost& host_;
    };

    // --- file_panel.cpp: creation, fonts, painting ---
    int OnCreate();
    void OnDestroy();
    void OnSize(int width, int height);
    void OnPaint();
    void CreateStyleFonts();
    void DeleteStyleFonts();
    void MeasureLineHeight();
    // The number column's width for the current results and fonts.
    void MeasureLineNumberWidth();
    // The lines, as far as they lie in the update area.
    void PaintLines(HDC dc, const RECT& update);
    void DrawMergeOverlay(HDC dc);
    bool OptionOn(int integerSlot) const;

    // --- file_panel_scrolling.cpp: scroll bars, scrolling, wheel, linking ---
    void OnMouseWheel(int delta);
    // Moves the contents by (dx, dy) pixels (old position - new position),
    // or repaints everything and re-places the caret when either distance
    // exceeds what the platform scrolls; then updates the window.
    void ScrollContents(int dx, int dy);
    void SetVerticalBarPosition();
    void SetHorizontalBarPosition();
    void InvalidateMergeBoxColumn();

    // --- file_panel_find.cpp: searching ---
    static constexpr DWORD kFlashMilliseconds = 50;
    // Selects the match and tells the outcome in the status bar.
    bool SearchAndSelect(const std::string& text, bool matchCase, bool wholeWord, bool backward);
    void FlashPanel();

    // --- file_panel_input.cpp: caret, selection, keys, mouse, focus ---
    void OnKeyDown(WPARAM key);
    void OnLeftButtonDown(int x, int y);
    void OnMouseMove(int x, int y);
    void OnLeftButtonUp();
    bool OnSetCursor();
    void OnSetFocus();
    void OnKillFocus();
    // Puts the system caret where the caret line and column are drawn.
    void PlaceCaret();
    void MakeSelectionVisible(bool caretOnly);
    void HitTest(int x, int y, bool extend);
    void InvalidateSelection();
    void WriteLineNumberField();

    FilePanelHost& host_;
    int side_;
    int documentHeight_ = 0;
    int verticalPosition_ = 0;
    int documentWidth_ = 0;
    int horizontalPosition_ = 0;
    int clientWidth_ = 0;
    int clientHeight_ = 0;
    int lineHeight_ = 16;
    int lineNumberWidth_ = 32;
    int verticalUnit_ = 1;
    int arrowStep_ = 8;
    HFONT styleFonts_[4] = {nullptr, nullptr, nullptr, nullptr};
    panel_input::FontPitch stylePitches_[4];
    int caretLine_ = 0;
    int caretColumn_ = 0;
    int anchorLine_ = 0;
    int anchorColumn_ = 0;
    int desiredColumn_ = 0;
    bool caretCreated_ = false;
    bool focused_ = false;
    bool dragging_ = false;  // registered with the idle ticker
    std::vector<RECT> mergeBoxes_;
    LineSettings lineSettings_;
    ExpandedLine expandedLine_;
    int wheelAccumulator_ = 0;
};
