#pragma once
#include <windows.h>

#include <memory>
#include <string>

#include "find/find_text_sink.h"
#include "framework/view.h"
#include "merge/merge_edit_ctrl.h"
#include "merge/merge_rtf_styles.h"

class CFileMergeDoc;
class CSettingsStore;
class MergeEditorSource;
class MergeRtfStream;
class MergeSourceSnapshot;

// The merge editor's view: the merged lines of a file comparison in a
// rich-edit control, each in the style of its file and state, edited freely
// and saved with CR LF or LF line ends. Find and Replace search its text.
class CFileMergeView : public View, public CFindTextSink {
public:
    CFileMergeView();
    ~CFileMergeView() override;

    CFileMergeDoc* GetMergeDocument() const;

    // Fills the editor with the comparison's chosen lines; the text is then
    // unmodified and cannot be undone. A long text shows its first part at
    // once and arrives in slices from the message loop; until it is all
    // there the editor is read-only and the commands that read or change
    // the whole text wait.
    virtual void FillFromComparison(const MergeEditorSource& source);
    // Whether slices of the text are still to come.
    bool IsFilling() const { return fill_ != nullptr; }
    // Streams the rest of the text at once.
    void FinishFill();
    // Writes the text to path through a temporary file beside it; true only
    // when every step succeeded. Failures are shown in message boxes.
    virtual bool SaveTo(const std::string& path, bool useCrLf);
    // The Save command: asks for a name, then saves there.
    bool SaveAs();

    CMergeEditCtrl& EditControl() { return edit_; }
    // Moves the caret to the next (+1) or previous (-1) line whose style
    // differs from the caret's; false when there is none.
    bool MoveToStyleChange(int direction);
    // The last fill's tab stop distance, in twips.
    int TabWidth() const { return tabWidth_; }
    bool UsesTwoByteLineEnds(int side) const { return twoByteLineEnds_[side]; }

    void OnInitialUpdate() override {}
    void OnUpdate(View* sender, long hint) override;
    bool OnCommand(UINT id) override;
    bool OnUpdateCommand(CommandState& state) override;

    // CFindTextSink
    bool Find(CFindTextDialog& dialog) override;
    bool Replace(CFindTextDialog& dialog) override;
    bool ReplaceAll(CFindTextDialog& dialog) override;

    // Searches for text from the selection's end, then from the start;
    // selects and shows a match. False when there is none.
    bool FindInText(const std::string& text, bool matchCase, bool wholeWord);

protected:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

private:
    // --- file_merge_view_fill.cpp ---
    void ReadStyles(HDC dc, MergeRtfStyle (&styles)[kMergeStyleCount]) const;
    int MeasureTabWidth(HDC dc) const;
    void SetTabStops();

    // --- file_merge_view_progressive_fill.cpp ---
    struct PendingFill;
    static constexpr UINT_PTR kFillTimer = 0x4D46;
    // Far above the control's default, which would cut a long text short.
    static constexpr LPARAM kTextLimit = 0x40000000;
    // Streams the first lineCount lines as the whole text, and keeps the
    // rest for the message loop.
    void StartProgressiveFill(std::unique_ptr<MergeSourceSnapshot> lines,
                              const MergeRtfStyle (&styles)[kMergeStyleCount], uint32_t totalLines, uint32_t firstLines,
                              bool selectFirstChange);
    // Appends the next slice (lineCount lines at most) at the end of the
    // text, keeping the user's selection and scroll position.
    void StreamSlice(uint32_t lineCount);
    void OnFillTimer();
    void CompleteFill();
    void CancelFill();
    void ShowFillProgress();

    // --- file_merge_view_restyle.cpp ---
    // After an options change: every line takes the new font and colour of
    // its style, and the tab stops the new tab width; the text, selection,
    // scroll position and modified state stay.
    void ApplyStylesFromSettings();

    // --- file_merge_view_commands.cpp ---
    void SaveToSide(int side);
    void ShowContextMenu(POINT screenPoint);
    void FindNextStored();

    CSettingsStore* Settings() const;

    CMergeEditCtrl edit_;
    bool twoByteLineEnds_[2] = {true, true};
    int tabWidth_ = 0;
    bool filling_ = false;  // changes while filling are not the user's
    // The styles the lines are drawn in, once filled: a line's format tells
    // its style.
    MergeRtfStyle styles_[kMergeStyleCount];
    bool styled_ = false;
    std::unique_ptr<PendingFill> fill_;
    // An options change that arrived while the text was still filling.
    bool settingsChangedWhileFilling_ = false;
};
