// Options changed while a merge editor is open: its lines take the new
// styles. A line's style is told by the format of its first character, so
// the lines the user typed keep the style they were typed in.
#include <windows.h>

#include <richedit.h>

#include "merge/file_merge_doc.h"
#include "merge/file_merge_view.h"

namespace {

constexpr DWORD kStyleEffects = CFE_BOLD | CFE_ITALIC | CFE_UNDERLINE | CFE_STRIKEOUT;

CHARFORMATA CharFormatOf(const MergeRtfStyle& style)
{
    CHARFORMATA format{};
    format.cbSize = sizeof format;
    format.dwMask = CFM_FACE | CFM_SIZE | CFM_COLOR | CFM_BOLD | CFM_ITALIC | CFM_UNDERLINE | CFM_STRIKEOUT;
    format.yHeight = style.size * 10;  // half points to twips
    format.crTextColor = style.colour;
    const auto has = [&style](const char* control) {
        // "\\i" must not be taken for the start of another control word.
        for (size_t at = style.switchOn.find(control); at != std::string::npos;
             at = style.switchOn.find(control, at + 1)) {
            const size_t end = at + std::char_traits<char>::length(control);
            if (end == style.switchOn.size() || style.switchOn[end] == '\\')
                return true;
        }
        return false;
    };
    format.dwEffects = (has("\\b") ? CFE_BOLD : 0) | (has("\\i") ? CFE_ITALIC : 0) | (has("\\ul") ? CFE_UNDERLINE : 0) |
                       (has("\\strike") ? CFE_STRIKEOUT : 0);
    lstrcpynA(format.szFaceName, style.faceName.c_str(), LF_FACESIZE);
    return format;
}

bool SameLook(const CHARFORMATA& a, const CHARFORMATA& b)
{
    return a.crTextColor == b.crTextColor && (a.dwEffects & kStyleEffects) == (b.dwEffects & kStyleEffects) &&
           a.yHeight == b.yHeight;
}

bool SameStyle(const MergeRtfStyle& a, const MergeRtfStyle& b)
{
    const CHARFORMATA first = CharFormatOf(a), second = CharFormatOf(b);
    return SameLook(first, second) && lstrcmpiA(first.szFaceName, second.szFaceName) == 0;
}

// The style whose look a format has; -1 for none.
int StyleOfFormat(const CHARFORMATA& format, const MergeRtfStyle (&styles)[kMergeStyleCount])
{
    for (int style = 0; style < kMergeStyleCount; ++style) {
        if (SameLook(format, CharFormatOf(styles[style])))
            return style;
    }
    return -1;
}

}  // namespace

void CFileMergeView::ApplyStylesFromSettings()
{
    HWND edit = edit_.Handle();
    if (!edit || !styled_)
        return;
    HDC dc = GetDC(edit);
    MergeRtfStyle fresh[kMergeStyleCount];
    ReadStyles(dc, fresh);
    const int tabWidth = MeasureTabWidth(dc);
    ReleaseDC(edit, dc);
    bool stylesChanged = false;
    for (int style = 0; style < kMergeStyleCount; ++style)
        stylesChanged = stylesChanged || !SameStyle(fresh[style], styles_[style]);
    // Most option changes touch neither: walking a long text for nothing
    // would cost seconds.
    if (!stylesChanged && tabWidth == tabWidth_)
        return;

    HCURSOR previousCursor = SetCursor(LoadCursorA(nullptr, IDC_WAIT));
    CFileMergeDoc* document = GetMergeDocument();
    const bool wasModified = document && document->IsModified();
    filling_ = true;
    const CHARRANGE selection = edit_.Selection();
    const int firstVisible = edit_.FirstVisibleLine();
    SendMessageA(edit, WM_SETREDRAW, FALSE, 0);
    HideCaret(edit);

    if (stylesChanged) {
        // Runs of lines of one style get their new format at once.
        const int lineCount = edit_.LineCount();
        int runStyle = -1;
        LONG runStart = 0;
        for (int line = 0; line <= lineCount; ++line) {
            const LONG start = line < lineCount ? edit_.LineIndex(line) : edit_.TextLength() + 1;
            int style = -1;
            if (line < lineCount) {
                // The format at a collapsed selection is that of the character
                // before it; the line's first character is the one after.
                edit_.SetSelection(start, start + 1);
                style = StyleOfFormat(edit_.SelectionFormat(), styles_);
            }
            if (line < lineCount && style == runStyle)
                continue;
            if (runStyle >= 0) {
                edit_.SetSelection(runStart, start);
                CHARFORMATA format = CharFormatOf(fresh[runStyle]);
                SendMessageA(edit, EM_SETCHARFORMAT, SCF_SELECTION, reinterpret_cast<LPARAM>(&format));
            }
            runStyle = style;
            runStart = start;
        }
        for (int style = 0; style < kMergeStyleCount; ++style)
            styles_[style] = fresh[style];
    }
    // Tab stops set over the whole text cost Wine's control time: only when
    // they moved.
    if (tabWidth != tabWidth_) {
        tabWidth_ = tabWidth;
        SetTabStops();
    }

    edit_.SetSelection(selection.cpMin, selection.cpMax);
    const int nowVisible = edit_.FirstVisibleLine();
    if (nowVisible != firstVisible)
        edit_.ScrollLines(firstVisible - nowVisible);
    ShowCaret(edit);
    SendMessageA(edit, WM_SETREDRAW, TRUE, 0);
    InvalidateRect(edit, nullptr, TRUE);
    filling_ = false;
    if (document)
        document->SetModified(wasModified);
    SetCursor(previousCursor);
}
