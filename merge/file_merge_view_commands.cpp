// The merge editor's commands: saving, editing, searching and moving between
// style changes, and its context menu.
#include <string>

#include "find/find_text_dialog.h"
#include "find/replace_text_dialog.h"
#include "foundation/kx_string.h"
#include "framework/frame_window.h"
#include "merge/file_merge_doc.h"
#include "merge/file_merge_view.h"
#include "options/settings_store.h"
#include "resources/resource_ids.h"

namespace {

// How many extra lines are scrolled past a found style change, so that some context shows beyond
// it.
constexpr int kContextLines = 3;
// Only these four effects take part in the comparison; any other effect bits are ignored.
constexpr DWORD kStyleEffects = CFE_BOLD | CFE_ITALIC | CFE_UNDERLINE | CFE_STRIKEOUT;

// Colour, the four effects and the height must all agree; the face name is not compared, so styles
// that differ only in font face count as one.
bool SameStyle(const CHARFORMATA& a, const CHARFORMATA& b)
{
    return a.crTextColor == b.crTextColor && (a.dwEffects & kStyleEffects) == (b.dwEffects & kStyleEffects) &&
           a.yHeight == b.yHeight;
}

}  // namespace

bool CFileMergeView::MoveToStyleChange(int direction)
{
    // The search probes the lines with redraw and the caret off, then restores the selection and
    // the scroll position before moving, so the user sees only the final jump.
    HCURSOR previousCursor = SetCursor(LoadCursorA(nullptr, IDC_WAIT));
    HWND edit = edit_.Handle();
    const CHARRANGE selection = edit_.Selection();
    const int firstVisible = edit_.FirstVisibleLine();
    SendMessageA(edit, WM_SETREDRAW, FALSE, 0);
    HideCaret(edit);

    // The reference style is read from the collapsed selection at cpMax, that is, from the
    // character just before it.
    edit_.SetSelection(selection.cpMax, selection.cpMax);
    const CHARFORMATA here = edit_.SelectionFormat();
    const int lineCount = edit_.LineCount();
    int target = -1;
    for (int line = edit_.LineFromChar(selection.cpMax) + direction; line >= 0 && line < lineCount; line += direction) {
        const LONG start = edit_.LineIndex(line);
        // The format at a collapsed selection is that of the character
        // before it; the line's first character is the one after.
        edit_.SetSelection(start, start + 1);
        if (!SameStyle(edit_.SelectionFormat(), here)) {
            target = line;
            break;
        }
    }

    // The probes moved the selection and may have scrolled; restoring both leaves no trace of a
    // search that found nothing.
    edit_.SetSelection(selection.cpMax, selection.cpMax);
    const int nowVisible = edit_.FirstVisibleLine();
    if (nowVisible != firstVisible)
        edit_.ScrollLines(firstVisible - nowVisible);
    ShowCaret(edit);
    SendMessageA(edit, WM_SETREDRAW, TRUE, 0);
    if (target >= 0) {
        const LONG start = edit_.LineIndex(target);
        edit_.SetSelection(start, start);
        edit_.ScrollCaret();
        // Extra lines are scrolled only when ScrollCaret actually scrolled, so that the target
        // isn't left at the window's edge.
        if (edit_.FirstVisibleLine() != firstVisible)
            edit_.ScrollLines(direction * kContextLines);
    }
    InvalidateRect(edit, nullptr, TRUE);
    SetCursor(previousCursor);
    return target >= 0;
}

void CFileMergeView::FindNextStored()
{
    CSettingsStore* settings = Settings();
    if (!settings)
        return;
    // Uses the stored search text with the stored case and whole-word options; an empty history
    // does nothing.
    const std::string text = settings->GetString(StringSlot::FindHistory).c_str();
    if (text.empty())
        return;
    HCURSOR previousCursor = SetCursor(LoadCursorA(nullptr, IDC_WAIT));
    // A miss is silent here, whereas Find shows a message box.
    FindInText(text, settings->GetInteger(IntegerSlot::FindMatchCase) != 0,
               settings->GetInteger(IntegerSlot::FindWholeWordOnly) != 0);
    SetCursor(previousCursor);
}

void CFileMergeView::ShowContextMenu(POINT screenPoint)
{
    HMENU menu = LoadMenuA(GetModuleHandleA(nullptr), MAKEINTRESOURCEA(IDR_CONTEXT_MENUS));
    if (!menu)
        return;
    // The top-level window owns the menu, so the menu's commands are sent there.
    HWND owner = GetAncestor(Handle(), GA_ROOT);
    TrackPopupMenu(GetSubMenu(menu, CONTEXT_MENU_EDITING), TPM_LEFTALIGN | TPM_RIGHTBUTTON, screenPoint.x,
                   screenPoint.y, 0, owner, nullptr);
    // Without TPM_RETURNCMD, TrackPopupMenu returns only after the menu closes, so the loaded menu
    // can be destroyed here.
    DestroyMenu(menu);
}

bool CFileMergeView::OnCommand(UINT id)
{
    HWND edit = edit_.Handle();
    // The dialogs and the close request go to the frame when there is one, and otherwise to the
    // view.
    HWND owner = ParentFrame() ? ParentFrame()->Handle() : Handle();
    switch (id) {
    case ID_FILE_SAVE_AS: SaveAs(); return true;
    case ID_FILE_SAVE_TO_FIRST: SaveToSide(0); return true;
    case ID_FILE_SAVE_TO_SECOND: SaveToSide(1); return true;
    case ID_EDIT_COPY: SendMessageA(edit, WM_COPY, 0, 0); return true;
    case ID_EDIT_CUT: SendMessageA(edit, WM_CUT, 0, 0); return true;
    case ID_EDIT_PASTE: SendMessageA(edit, WM_PASTE, 0, 0); return true;
    case ID_EDIT_DELETE:
        // Delete works by posting a key press and its release to the control, so it deletes the
        // selection or the next character just as a typed Delete would.
        PostMessageA(edit, WM_KEYDOWN, VK_DELETE, 0x00530001);
        PostMessageA(edit, WM_KEYUP, VK_DELETE, static_cast<LPARAM>(0xC0530001u));
        return true;
    // The range 0 to -1 selects the whole text.
    case ID_EDIT_SELECT_ALL: edit_.SetSelection(0, -1); return true;
    case ID_EDIT_UNDO: SendMessageA(edit, EM_UNDO, 0, 0); return true;
    case ID_EDIT_FIND: RunFindDialog(owner, *this); return true;
    case ID_EDIT_REPLACE: RunReplaceDialog(owner, *this, !edit_.HasSelection()); return true;
    case ID_EDIT_FIND_NEXT: FindNextStored(); return true;
    case ID_EDIT_NEXT_CHANGE: MoveToStyleChange(+1); return true;
    case ID_EDIT_PREVIOUS_CHANGE: MoveToStyleChange(-1); return true;
    case ID_FILE_CLOSE:
        // Through the frame, which asks the document first.
        PostMessageA(owner, WM_CLOSE, 0, 0);
        return true;
    default: return false;
    }
}

bool CFileMergeView::OnUpdateCommand(CommandState& state)
{
    HWND edit = edit_.Handle();
    // Until the last slice is in, nothing that reads or changes the whole
    // text runs: it would see or save only part of it.
    if (IsFilling()) {
        switch (state.Id()) {
        case ID_FILE_SAVE_TO_FIRST:
        // The break lets the switch below still run, so the disabled item keeps its "Save To
        // <path>..." text.
        case ID_FILE_SAVE_TO_SECOND: state.Enable(false); break;  // still named below
        case ID_FILE_SAVE_AS:
        case ID_EDIT_CUT:
        case ID_EDIT_PASTE:
        case ID_EDIT_DELETE:
        case ID_EDIT_UNDO:
        case ID_EDIT_SELECT_ALL:
        case ID_EDIT_FIND:
        case ID_EDIT_REPLACE:
        case ID_EDIT_FIND_NEXT:
        case ID_EDIT_NEXT_CHANGE:
        // Copy is absent from this list: a selection in the part already shown can still be
        // copied.
        case ID_EDIT_PREVIOUS_CHANGE: state.Enable(false); return true;
        default: break;
        }
    }
    switch (state.Id()) {
    case ID_FILE_SAVE_TO_FIRST:
    case ID_FILE_SAVE_TO_SECOND: {
        CFileMergeDoc* document = GetMergeDocument();
        const int side = state.Id() == ID_FILE_SAVE_TO_FIRST ? 0 : 1;
        state.SetText("Save To " + (document ? document->Path(side) : std::string()) + "...");
        return true;
    }
    case ID_FILE_SAVE_AS:
    case ID_EDIT_DELETE:
    case ID_EDIT_SELECT_ALL:
    case ID_EDIT_FIND:
    case ID_EDIT_REPLACE:
    case ID_EDIT_NEXT_CHANGE:
    case ID_EDIT_PREVIOUS_CHANGE:
    // During a fill only ID_FILE_CLOSE reaches this point; the other cases here are enabled only
    // once the text is complete.
    case ID_FILE_CLOSE: return true;
    case ID_EDIT_COPY:
    case ID_EDIT_CUT: state.Enable(edit_.HasSelection()); return true;
    case ID_EDIT_PASTE: state.Enable(SendMessageA(edit, EM_CANPASTE, 0, 0) != 0); return true;
    case ID_EDIT_UNDO: state.Enable(SendMessageA(edit, EM_CANUNDO, 0, 0) != 0); return true;
    case ID_EDIT_FIND_NEXT: {
        CSettingsStore* settings = Settings();
        state.Enable(settings && !settings->GetString(StringSlot::FindHistory).IsEmpty());
        return true;
    }
    case ID_INDICATOR_LINE:
        // Shows the line of the selection's end, counted from 1.
        state.SetText("Ln " + std::to_string(edit_.LineFromChar(edit_.Selection().cpMax) + 1));
        return true;
    default: return false;
    }
}
