/*
 * Handles the view's key commands, file opening, history menus, Swap, merge selection and split
 * commands, together with their enabled and checked states. OnCommand and OnUpdateCommand first
 * offer each id to the save and print handlers, then handle their own ids and return false for ids
 * they do not know. Many paths end in Compare, which reads the name fields, so setting a field's
 * text and then comparing is the common route. ShowHistoryMenu stores the side that
 * PickHistoryEntry later reads, so a pick fills the field of the last menu shown. FocusedSide
 * chooses the panel that find commands go to.
 */
#include <cstdlib>

#include "engine/diff_constants.h"
#include "engine/diff_results.h"
#include "engine/jobs/file_comparison_doc.h"
#include "file_compare/file_comparison_view.h"
#include "file_compare/file_comparison_view_merge_editor.h"
#include "file_compare/file_panel.h"
#include "file_compare/merge_boxes.h"
#include "foundation/text_shortening.h"
#include "framework/app_base.h"
#include "options/settings_store.h"
#include "options/slot_table.h"
#include "resources/resource_ids.h"
#include "shell/common/application_services.h"
#include "shell/common/browse_button.h"
#include "shell/common/history_fields.h"
#include "shell/common/open_file_prompt.h"

// The view's keys (Enter, Tab, Shift+Tab), its commands and their enabled and
// checked rules, the history menus and Swap.

namespace {

// Must equal the ids given at creation, because browse and history clicks arrive here as these
// command ids.
constexpr int kBrowseButtonId = 1041;
constexpr int kHistoryButtonId = 1099;
// Names longer than this are shortened in the middle with an ellipsis for menu texts.
constexpr size_t kShortNameLength = 32;

// Values of SetMergeBytes' mode argument.
enum MergeBytes { SelectAll, DeselectAll, SelectChanges };

bool IsFocusIn(HWND window)
{
    HWND focus = GetFocus();
    // True when the window itself or one of its descendants has the focus; a null window gives
    // false.
    return window && focus && (focus == window || IsChild(window, focus));
}

std::string Shortened(const std::string& text)
{
    return AbbreviateMiddle(text.c_str(), kShortNameLength, "...").c_str();
}

}  // namespace

bool CFileComparisonView::MergingAvailable() const
{
    // Needs both results and the merging setting switched on.
    return Results() && Settings().GetInteger(IntegerSlot::EnableMerging) != 0;
}

int CFileComparisonView::FocusedSide() const
{
    HWND focus = GetFocus();
    // With the focus outside the view, this is the side last set through SetActiveSide.
    if (!focus || (focus != Handle() && !IsChild(Handle(), focus)))
        return activeSide_;
    // Side 1 only when its name field, line field or panel holds the focus; the focus on the view
    // itself or on any other child counts as side 0.
    if (IsFocusIn(fileNameFields_[1]) || IsFocusIn(lineNumberFields_[1]) || IsFocusIn(panels_[1]->Handle()))
        return 1;
    return 0;
}

// Enter: from a name field compare; from a line-number field go to the line.
void CFileComparisonView::OnEnter()
{
    for (int side = 0; side < 2; ++side) {
        if (IsFocusIn(fileNameFields_[side])) {
            SetFocus(panels_[side]->Handle());
            Compare();
            return;
        }
        if (IsFocusIn(lineNumberFields_[side]) && Results()) {
            int count = static_cast<int>(Results()->GetLineCount(side));
            // Typed numbers are 1-based. With 50 lines, "80" becomes index 79, is clamped to 49
            // and is shown back as 50. Text that is not a number gives 0 from atoi, index -1,
            // clamped to 0. An empty file always gives index 0.
            int line = std::atoi(WindowText(lineNumberFields_[side]).c_str()) - 1;
            line = count == 0 ? 0 : std::max(0, std::min(line, count - 1));
            SetWindowTextA(lineNumberFields_[side], std::to_string(line + 1).c_str());
            panels_[side]->GoToLine(line);
            SetFocus(panels_[side]->Handle());
            return;
        }
    }
}

// Tab and Shift+Tab cycle through the fields and panels that are visible. A
// name typed into one field fills the other while it still shows the
// placeholder.
void CFileComparisonView::MoveFocus(bool forward)
{
    // Cycle order: first line field, first name, second name, second line field, first panel,
    // second panel.
    const HWND cycle[6] = {lineNumberFields_[0], fileNameFields_[0],   fileNameFields_[1],
                           lineNumberFields_[1], panels_[0]->Handle(), panels_[1]->Handle()};
    int current = -1;
    for (int i = 0; i < 6; ++i)
        if (IsFocusIn(cycle[i]))
            current = i;
    int next = -1;
    if (current < 0) {
        // Entering from outside the cycle starts at the first or the last entry without checking
        // whether it is visible.
        next = forward ? 0 : 5;
    } else {
        for (int step = 1; step <= 6; ++step) {
            // 6 - step walks backward modulo 6; for example, going back 1 from entry 0 gives 5.
            // Step 6 lands on the current entry itself, so it is chosen when no other entry is
            // visible.
            int candidate = (current + (forward ? step : 6 - step)) % 6;
            if (IsWindowVisible(cycle[candidate])) {
                next = candidate;
                break;
            }
        }
    }
    // next stays -1 only when no entry, not even the current one, is visible.
    if (next < 0)
        return;
    if (forward && current == 1 && next == 2 && WindowText(fileNameFields_[1]) == kFilePlaceholder)
        SetWindowTextA(fileNameFields_[1], WindowText(fileNameFields_[0]).c_str());
    if (!forward && current == 2 && next == 1 && WindowText(fileNameFields_[0]) == kFilePlaceholder)
        SetWindowTextA(fileNameFields_[0], WindowText(fileNameFields_[1]).c_str());
    SetFocus(cycle[next]);
    // Entries 0 to 3 are edit fields, whose whole text is selected; the panels are not.
    if (next == 1 || next == 2 || next == 0 || next == 3)
        SendMessageA(cycle[next], EM_SETSEL, 0, -1);
}

void CFileComparisonView::OpenFile(int side)
{
    std::string path;
    const char* title = side == 0 ? "Open First File" : "Open Second File";
    // The dialog starts from the field's current text; cancelling leaves both the field and the
    // comparison unchanged.
    if (PromptForOpenName(Handle(), title, WindowText(fileNameFields_[side]), path) != IDOK)
        return;
    SetWindowTextA(fileNameFields_[side], path.c_str());
    Compare();
}

// The side's file history (entries 1 to 9 that are not empty) below its
// history button; the chosen entry comes back as a command.
void CFileComparisonView::ShowHistoryMenu(int side)
{
    // Remembered for PickHistoryEntry, because the chosen entry arrives later as a separate
    // command.
    historyMenuSide_ = static_cast<unsigned char>(side);
    ::ShowHistoryMenu(Settings(), FileHistoryList(side), 1, ID_PICK_FILE_HISTORY_FIRST, historyButtons_[side]->Handle(),
                      GetAncestor(Handle(), GA_ROOT));
}

void CFileComparisonView::PickHistoryEntry(UINT command)
{
    const int side = historyMenuSide_;
    const std::string text =
        HistoryEntryForCommand(Settings(), FileHistoryList(side), 1, ID_PICK_FILE_HISTORY_FIRST, command);
    // Empty text, as from an unused entry, leaves the field as it was; a pick only fills the field
    // and does not compare.
    if (!text.empty())
        SetWindowTextA(fileNameFields_[side], text.c_str());
}

void CFileComparisonView::Swap()
{
    std::string first = WindowText(fileNameFields_[0]);
    std::string second = WindowText(fileNameFields_[1]);
    SetFilePaths(second, first);
    if (CFileComparisonDoc* document = GetComparisonDocument()) {
        // Panel titles are swapped only when set, so that they stay with their files; Compare then
        // runs with the files in exchanged order.
        if (!document->GetPanelTitle(0).IsEmpty())
            document->SetPanelTitles(document->GetPanelTitle(1), document->GetPanelTitle(0));
    }
    Compare();
}

void CFileComparisonView::SetMergeBytes(int side, int mode)
{
    const DiffResults* results = Results();
    if (!results)
        return;
    // SelectChanges selects from the results' changes on that side; the other modes set the whole
    // side on or off. Only that side's panel is redrawn.
    if (mode == SelectChanges)
        SelectChangesOfSide(mergeSelection_, *results, side);
    else
        SetWholeSide(mergeSelection_, side, mode == SelectAll);
    panels_[side]->RedrawMergeOverlay();
}

// "Save To <name>..." for the items that save the merged file over one side.
std::string CFileComparisonView::SaveToText(int side) const
{
    std::string name = side == 0 ? "First File" : "Second File";
    CFileComparisonDoc* document = GetComparisonDocument();
    // A panel title wins; the field text is used only once results exist, else the generic name. A
    // path of more than 32 characters is shortened in the middle.
    if (document && !document->GetPanelTitle(0).IsEmpty())
        name = document->GetPanelTitle(side).c_str();
    else if (Results())
        name = WindowText(fileNameFields_[side]);
    return "Save To " + Shortened(name) + "...";
}

std::string CFileComparisonView::HandOverName(int side) const
{
    CFileComparisonDoc* document = GetComparisonDocument();
    if (document && !document->GetPanelTitle(0).IsEmpty())
        return document->GetPanelTitle(side).c_str();
    // Field text is shortened, but panel titles are passed on whole.
    return Shortened(WindowText(fileNameFields_[side]));
}

bool CFileComparisonView::OnCommand(UINT id)
{
    // Save and print handlers are tried first and return false for ids that are not theirs.
    if (OnSaveCommand(id) || OnPrintCommand(id))
        return true;
    if (id >= ID_PICK_FILE_HISTORY_FIRST && id <= ID_PICK_FILE_HISTORY_LAST) {
        PickHistoryEntry(id);
        return true;
    }
    switch (id) {
    case ID_FIELD_ENTER: OnEnter(); return true;
    case ID_FIELD_NEXT: MoveFocus(true); return true;
    case ID_FIELD_PREVIOUS: MoveFocus(false); return true;
    case ID_FILE_OPEN_FIRST:
    // The menu command and the browse button's click share a case.
    case kBrowseButtonId: OpenFile(0); return true;
    case ID_FILE_OPEN_SECOND:
    case kBrowseButtonId + 1: OpenFile(1); return true;
    case kHistoryButtonId: ShowHistoryMenu(0); return true;
    case kHistoryButtonId + 1: ShowHistoryMenu(1); return true;
    case ID_VIEW_REFRESH: Compare(); return true;
    case ID_PANEL_SWAP_FILES: Swap(); return true;
    case ID_PANEL_EDIT_MERGED: OpenMergeEditorFor(*this); return true;
    // Posted, so the frame closes only after this command has returned.
    case ID_PANEL_CLOSE: PostMessageA(GetParent(Handle()), WM_CLOSE, 0, 0); return true;
    case ID_PANEL_ENABLE_MERGING: {
        CSettingsStore& settings = WritableSettings();
        // Toggles between 0 and 1, then tells the application that settings have changed.
        settings.SetInteger(IntegerSlot::EnableMerging, settings.GetInteger(IntegerSlot::EnableMerging) ? 0 : 1);
        ApplicationServices::Current()->NotifySettingsChanged();
        return true;
    }
    case ID_FIRST_SELECT_ALL: SetMergeBytes(0, SelectAll); return true;
    case ID_FIRST_DESELECT_ALL: SetMergeBytes(0, DeselectAll); return true;
    case ID_FIRST_SELECT_CHANGES: SetMergeBytes(0, SelectChanges); return true;
    case ID_SECOND_SELECT_ALL: SetMergeBytes(1, SelectAll); return true;
    case ID_SECOND_DESELECT_ALL: SetMergeBytes(1, DeselectAll); return true;
    case ID_SECOND_SELECT_CHANGES: SetMergeBytes(1, SelectChanges); return true;
    case ID_WINDOW_SPLIT_HORIZONTALLY:
    case ID_WINDOW_SPLIT_VERTICALLY:
        // Both split commands toggle between side by side and stacked; neither sets a fixed
        // arrangement.
        stacked_ = stacked_ ? 0 : 1;
        Relayout();
        return true;
    case ID_EDIT_COPY:
        for (auto& panel : panels_)
            if (GetFocus() == panel->Handle())
                panel->Copy();
        return true;
    case ID_EDIT_FIND:
    case ID_EDIT_FIND_NEXT:
    case ID_EDIT_FIND_PREVIOUS:
        // Find runs only when the focus is on the focused side's panel; otherwise the command is
        // still reported as handled.
        if (GetFocus() == panels_[FocusedSide()]->Handle())
            panels_[FocusedSide()]->OnFindCommand(id);
        return true;
    default: return false;
    }
}

bool CFileComparisonView::OnUpdateCommand(CommandState& state)
{
    if (OnUpdateSaveCommand(state) || OnUpdatePrintCommand(state))
        return true;
    const UINT id = state.Id();
    // History picks are claimed without changing their state.
    if (id >= ID_PICK_FILE_HISTORY_FIRST && id <= ID_PICK_FILE_HISTORY_LAST)
        return true;
    switch (id) {
    case ID_FIELD_ENTER:
    case ID_FIELD_NEXT:
    case ID_FIELD_PREVIOUS:
    case ID_FILE_OPEN_FIRST:
    case ID_FILE_OPEN_SECOND:
    case ID_VIEW_REFRESH:
    // Claimed without changing the state, so they keep whatever state they already have.
    case ID_PANEL_CLOSE: return true;
    case ID_PANEL_SWAP_FILES: state.Enable(Results() != nullptr); return true;
    case ID_PANEL_EDIT_MERGED: state.Enable(MergingAvailable()); return true;
    case ID_PANEL_ENABLE_MERGING:
        state.SetCheck(Settings().GetInteger(IntegerSlot::EnableMerging) != 0 ? 1 : 0);
        return true;
    case ID_FIRST_SELECT_ALL:
    case ID_FIRST_DESELECT_ALL:
    case ID_FIRST_SELECT_CHANGES:
    case ID_SECOND_SELECT_ALL:
    case ID_SECOND_DESELECT_ALL:
    case ID_SECOND_SELECT_CHANGES: state.Enable(MergingAvailable()); return true;
    // Horizontal split means stacked panels; the two checks always show opposite values.
    case ID_WINDOW_SPLIT_HORIZONTALLY: state.SetCheck(stacked_ ? 1 : 0); return true;
    case ID_WINDOW_SPLIT_VERTICALLY: state.SetCheck(stacked_ ? 0 : 1); return true;
    case ID_EDIT_COPY: {
        bool enabled = false;
        for (auto& panel : panels_)
            enabled = enabled || (GetFocus() == panel->Handle() && panel->HasSelection());
        state.Enable(enabled);
        return true;
    }
    case ID_EDIT_FIND:
    case ID_EDIT_FIND_NEXT:
    case ID_EDIT_FIND_PREVIOUS: {
        const CFilePanel& panel = *panels_[FocusedSide()];
        state.Enable(GetFocus() == panel.Handle() && panel.IsFindCommandEnabled(id));
        return true;
    }
    default: return false;
    }
}
