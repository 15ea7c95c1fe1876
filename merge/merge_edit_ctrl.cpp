/*
 * Wraps a version-1 rich-edit window. Create loads the library once, makes the child window and
 * asks for change notices. Most other methods send one message and convert its answer. StreamInRtf
 * pulls RTF from a MergeRtfStream through StreamRtfIn, and StreamOutText pushes plain text through
 * the caller's EDITSTREAM. WindowProc changes the pointer while busy and turns right clicks into
 * WM_CONTEXTMENU for the parent.
 */
#include "merge/merge_edit_ctrl.h"

#include "merge/merge_rtf_stream.h"

namespace {

constexpr char kRichEditClass[] = "RICHEDIT";

// Input callback for EM_STREAMIN. Fill copies up to size bytes into the control's buffer and
// reports the count. Its result is returned as is, so a nonzero value ends the stream with that
// error.
DWORD CALLBACK StreamRtfIn(DWORD_PTR cookie, LPBYTE buffer, LONG size, LONG* filled)
{
    auto* stream = reinterpret_cast<MergeRtfStream*>(cookie);
    size_t count = 0;
    const int end = stream->Fill(reinterpret_cast<char*>(buffer), static_cast<size_t>(size), count);
    *filled = static_cast<LONG>(count);
    return static_cast<DWORD>(end);
}

}  // namespace

bool CMergeEditCtrl::LoadLibraryOnce()
{
    // The library is a function-local static, loaded on the first call only. A failed load is not
    // tried again.
    static HMODULE library = LoadLibraryA("riched32.dll");
    return library != nullptr;
}

bool CMergeEditCtrl::Create(HWND parent, UINT id, bool wordWrap)
{
    if (!LoadLibraryOnce())
        return false;
    DWORD style = WS_CHILD | WS_VSCROLL | ES_AUTOVSCROLL | ES_MULTILINE;
    if (!wordWrap)
        style |= WS_HSCROLL | ES_AUTOHSCROLL;
    RECT client;
    GetClientRect(parent, &client);
    // The window starts one pixel in from the parent's left edge and fills the rest of its client
    // area.
    if (!Window::Create(WS_EX_CLIENTEDGE, kRichEditClass, "", style, 1, 0, client.right - 1, client.bottom, parent,
                        reinterpret_cast<HMENU>(static_cast<UINT_PTR>(id))))
        return false;
    EndCreation();
    // Only EN_CHANGE notices reach the parent.
    SendMessageA(Handle(), EM_SETEVENTMASK, 0, ENM_CHANGE);
    return true;
}

void CMergeEditCtrl::SetWordWrap(bool wordWrap)
{
    LONG_PTR style = GetWindowLongPtrA(Handle(), GWL_STYLE);
    if (wordWrap)
        style &= ~static_cast<LONG_PTR>(WS_HSCROLL | ES_AUTOHSCROLL);
    else
        style |= WS_HSCROLL | ES_AUTOHSCROLL;
    SetWindowLongPtrA(Handle(), GWL_STYLE, style);
    // The style alone does not rewrap the text: the target device does.
    SendMessageA(Handle(), EM_SETTARGETDEVICE, 0, wordWrap ? 0 : 1);
    ShowScrollBar(Handle(), SB_HORZ, !wordWrap);
    // SWP_FRAMECHANGED makes the changed style bits take effect without moving or resizing the
    // window.
    SetWindowPos(Handle(), nullptr, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_FRAMECHANGED);
}

LONG CMergeEditCtrl::StreamInRtf(MergeRtfStream& stream, bool intoSelection)
{
    EDITSTREAM edit{reinterpret_cast<DWORD_PTR>(&stream), 0, StreamRtfIn};
    const WPARAM format = intoSelection ? SF_RTF | SFF_SELECTION : SF_RTF;
    // The answer is EM_STREAMIN's count of characters read.
    return static_cast<LONG>(SendMessageA(Handle(), EM_STREAMIN, format, reinterpret_cast<LPARAM>(&edit)));
}

LONG CMergeEditCtrl::StreamOutText(EDITSTREAM& stream)
{
    return static_cast<LONG>(SendMessageA(Handle(), EM_STREAMOUT, SF_TEXT, reinterpret_cast<LPARAM>(&stream)));
}

void CMergeEditCtrl::ShowVerticalScrollBarAhead()
{
    // Wine's control lays every paragraph out again when its client area
    // narrows, and a bar that appears only after a long text was laid out
    // narrows it: for 100,000 lines that second pass costs many times the
    // first. A bar already shown leaves the width as it is.
    ShowScrollBar(Handle(), SB_VERT, TRUE);
}

CHARRANGE CMergeEditCtrl::Selection() const
{
    CHARRANGE range{0, 0};
    SendMessageA(Handle(), EM_EXGETSEL, 0, reinterpret_cast<LPARAM>(&range));
    return range;
}

void CMergeEditCtrl::SetSelection(LONG start, LONG end)
{
    CHARRANGE range{start, end};
    SendMessageA(Handle(), EM_EXSETSEL, 0, reinterpret_cast<LPARAM>(&range));
}

bool CMergeEditCtrl::HasSelection() const
{
    const CHARRANGE range = Selection();
    return range.cpMin != range.cpMax;
}

LONG CMergeEditCtrl::TextLength() const
{
    return static_cast<LONG>(SendMessageA(Handle(), WM_GETTEXTLENGTH, 0, 0));
}

int CMergeEditCtrl::LineCount() const
{
    // An empty text still counts as one line.
    return static_cast<int>(SendMessageA(Handle(), EM_GETLINECOUNT, 0, 0));
}

int CMergeEditCtrl::LineFromChar(LONG position) const
{
    return static_cast<int>(SendMessageA(Handle(), EM_EXLINEFROMCHAR, 0, position));
}

LONG CMergeEditCtrl::LineIndex(int line) const
{
    return static_cast<LONG>(SendMessageA(Handle(), EM_LINEINDEX, static_cast<WPARAM>(line), 0));
}

int CMergeEditCtrl::FirstVisibleLine() const
{
    return static_cast<int>(SendMessageA(Handle(), EM_GETFIRSTVISIBLELINE, 0, 0));
}

void CMergeEditCtrl::ScrollLines(int lines)
{
    SendMessageA(Handle(), EM_LINESCROLL, 0, lines);
}

POINT CMergeEditCtrl::TextOrigin() const
{
    POINTL origin{0, 0};
    // Rich edit takes a POINTL pointer in wParam and the character position, here 0, in lParam.
    SendMessageA(Handle(), EM_POSFROMCHAR, reinterpret_cast<WPARAM>(&origin), 0);
    return POINT{origin.x, origin.y};
}

LONG CMergeEditCtrl::CharacterTop(LONG position) const
{
    POINTL point{0, 0};
    SendMessageA(Handle(), EM_POSFROMCHAR, reinterpret_cast<WPARAM>(&point), position);
    return point.y;
}

void CMergeEditCtrl::SetScrollPosition(POINT position)
{
    SendMessageA(Handle(), EM_SETSCROLLPOS, 0, reinterpret_cast<LPARAM>(&position));
}

void CMergeEditCtrl::ScrollCaret()
{
    SendMessageA(Handle(), EM_SCROLLCARET, 0, 0);
}

CHARFORMATA CMergeEditCtrl::SelectionFormat() const
{
    CHARFORMATA format{};
    format.cbSize = sizeof format;
    SendMessageA(Handle(), EM_GETCHARFORMAT, SCF_SELECTION, reinterpret_cast<LPARAM>(&format));
    return format;
}

bool CMergeEditCtrl::FindText(const std::string& text, DWORD flags, LONG from, LONG to, CHARRANGE& found) const
{
    FINDTEXTEXA find{};
    find.chrg.cpMin = from;
    find.chrg.cpMax = to;
    find.lpstrText = text.c_str();
    // Version 1 always searches forward; later engines need to be told.
    const LRESULT at = SendMessageA(Handle(), EM_FINDTEXTEX, flags | FR_DOWN, reinterpret_cast<LPARAM>(&find));
    // EM_FINDTEXTEX answers -1 when there is no match. chrgText then holds the match's range.
    if (at < 0)
        return false;
    found = find.chrgText;
    return true;
}

void CMergeEditCtrl::ReplaceSelection(const std::string& text, bool canUndo)
{
    SendMessageA(Handle(), EM_REPLACESEL, canUndo ? TRUE : FALSE, reinterpret_cast<LPARAM>(text.c_str()));
}

LRESULT CMergeEditCtrl::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    // Returning TRUE keeps the default handling from setting the cursor again.
    if (message == WM_SETCURSOR && busy_ && LOWORD(lParam) == HTCLIENT) {
        SetCursor(LoadCursorA(nullptr, IDC_APPSTARTING));
        return TRUE;
    }
    if (message == WM_RBUTTONUP) {
        // Version 1 controls send no context menu message of their own.
        POINT point{static_cast<short>(LOWORD(lParam)), static_cast<short>(HIWORD(lParam))};
        ClientToScreen(Handle(), &point);
        SendMessageA(GetParent(Handle()), WM_CONTEXTMENU, reinterpret_cast<WPARAM>(Handle()),
                     MAKELPARAM(point.x, point.y));
        return 0;
    }
    return Window::WindowProc(message, wParam, lParam);
}
