#pragma once
#include <windows.h>
#include <commdlg.h>
#include <richedit.h>

#include <string>

#include "framework/window.h"

class ByteSink;
class MergeRtfStream;

// The merge editor's text: a rich-edit control (version 1) that the view
// fills with RTF and saves as plain text. It tells its parent of changes
// and of right clicks (WM_CONTEXTMENU with its own handle).
class CMergeEditCtrl : public Window {
public:
    // Loads the rich-edit library once per run; false when it is missing.
    static bool LoadLibraryOnce();

    bool Create(HWND parent, UINT id, bool wordWrap);
    void SetWordWrap(bool wordWrap);

    // Streams the RTF in, replacing the whole text or, intoSelection,
    // the selection.
    LONG StreamInRtf(MergeRtfStream& stream, bool intoSelection);
    // While busy the pointer over the text shows that work goes on.
    void SetBusy(bool busy) { busy_ = busy; }
    // Shows the vertical scroll bar before a text that will need it arrives.
    void ShowVerticalScrollBarAhead();
    // Streams the plain text out through sink; the stream's error is kept
    // in dwError.
    LONG StreamOutText(EDITSTREAM& stream);

    CHARRANGE Selection() const;
    void SetSelection(LONG start, LONG end);
    bool HasSelection() const;
    LONG TextLength() const;
    int LineCount() const;
    int LineFromChar(LONG position) const;
    LONG LineIndex(int line) const;
    int FirstVisibleLine() const;
    void ScrollLines(int lines);
    // Where the text's first character is in the client area: it moves by
    // exactly the pixels scrolled. (EM_GETSCROLLPOS scales its answer down
    // once the text is taller than 65,535 pixels.)
    POINT TextOrigin() const;
    // The top of the character at position in the client area (positions
    // past the end: the end).
    LONG CharacterTop(LONG position) const;
    // Scrolls to a position in pixels from the top left of the text.
    void SetScrollPosition(POINT position);
    void ScrollCaret();
    // The character format at the selection.
    CHARFORMATA SelectionFormat() const;
    // The first match of text in [from, to) (to -1: the end); false when none.
    bool FindText(const std::string& text, DWORD flags, LONG from, LONG to, CHARRANGE& found) const;
    void ReplaceSelection(const std::string& text, bool canUndo);

protected:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

private:
    bool busy_ = false;
};
