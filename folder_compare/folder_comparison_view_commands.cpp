// The folder window's commands: selecting, comparing the selected files,
// hiding, copying, the fields' buttons and moving between the fields.
#include <vector>

#include "engine/jobs/file_comparison_doc.h"
#include "folder_compare/compare_selected_plan.h"
#include "folder_compare/copy_file_list.h"
#include "folder_compare/copy_files_dialog.h"
#include "folder_compare/folder_comparison_doc.h"
#include "folder_compare/folder_comparison_view.h"
#include "folder_compare/folder_end_message.h"
#include "folder_compare/folder_list_box.h"
#include "folder_compare/folder_retest_rules.h"
#include "foundation/folder_browser.h"
#include "foundation/path_names.h"
#include "framework/frame_window.h"
#include "framework/view.h"
#include "framework/window.h"
#include "options/settings_store.h"
#include "options/slot_table.h"
#include "resources/resource_ids.h"
#include "shell/common/application_services.h"
#include "shell/common/browse_button.h"
#include "shell/common/history_fields.h"

namespace {

// A wait cursor for the length of a command.
class WaitCursor {
public:
    // Holds the wait cursor for the object's scope and puts back the cursor it replaced when that
    // scope ends.
    WaitCursor() : previous_(SetCursor(LoadCursorA(nullptr, IDC_WAIT))) {}
    ~WaitCursor() { SetCursor(previous_); }

private:
    HCURSOR previous_;
};

bool HasFocus(HWND window)
{
    HWND focus = GetFocus();
    // True when the window itself or any of its descendants has the focus; a null window never has
    // it.
    return window && focus && (focus == window || IsChild(window, focus));
}

void BringForward(HWND frame)
{
    if (!frame)
        return;
    // A minimized frame is restored first, so bringing it forward shows it.
    if (IsIconic(frame))
        ShowWindow(frame, SW_RESTORE);
    SetForegroundWindow(frame);
    SetActiveWindow(frame);
}

// An MDI child comes to the top of its client; a top-level frame to the screen's.
void BringFrameToTop(HWND frame)
{
    HWND client = GetParent(frame);
    if (client && (GetWindowLongA(frame, GWL_EXSTYLE) & WS_EX_MDICHILD))
        SendMessageA(client, WM_MDIACTIVATE, reinterpret_cast<WPARAM>(frame), 0);
    else
        BringWindowToTop(frame);
}

}  // namespace

bool CFolderComparisonView::OnCommand(UINT id)
{
    // Print commands are tried first; anything they do not handle goes through the switch below.
    if (OnPrintCommand(id))
        return true;
    switch (id) {
    case ID_FOLDER_REFRESH: Refresh(); return true;
    case ID_FOLDER_STOP: Stop(); return true;
    case ID_FOLDER_COMPARE_SELECTED: {
        WaitCursor wait;
        CompareSelectedFiles();
        return true;
    }
    case ID_FOLDER_SELECT_CHANGED: {
        WaitCursor wait;
        SelectChangedFiles();
        return true;
    }
    case ID_FOLDER_SELECT_ALL: {
        WaitCursor wait;
        SelectAllFiles();
        return true;
    }
    case ID_FOLDER_DESELECT_ALL: DeselectAllFiles(); return true;
    case ID_FOLDER_HIDE_SELECTED: HideSelected(); return true;
    case ID_FOLDER_SHOW_ALL:
        if (CFolderComparisonDoc* document = GetFolderDocument())
            ToggleShowMode(document->Rules().showAll);
        return true;
    case ID_FOLDER_SHOW_HIDDEN:
        if (CFolderComparisonDoc* document = GetFolderDocument())
            ToggleShowMode(document->Rules().showHidden);
        return true;
    case ID_FOLDER_RETEST_SELECTED: RetestSelected(); return true;
    case ID_FOLDER_COPY_TO_RIGHT: CopySelected(0); return true;
    case ID_FOLDER_COPY_TO_LEFT: CopySelected(1); return true;
    case ID_FOLDER_TOGGLE_TIMESTAMPS: ToggleTimestamps(); return true;
    case ID_FOLDER_CLOSE:
        if (FrameWindow* frame = ParentFrame())
            PostMessageA(frame->Handle(), WM_CLOSE, 0, 0);
        return true;
    case ID_FIELD_ENTER: OnEnter(); return true;
    case ID_FIELD_NEXT: MoveFocus(true); return true;
    case ID_FIELD_PREVIOUS: MoveFocus(false); return true;
    case IDC_FOLDER_FIRST_BROWSE: Browse(0); return true;
    case IDC_FOLDER_SECOND_BROWSE: Browse(1); return true;
    case IDC_FOLDER_FIRST_HISTORY: ShowHistoryMenu(0); return true;
    case IDC_FOLDER_SECOND_HISTORY: ShowHistoryMenu(1); return true;
    default: break;
    }
    // The history menu sends one command per entry, within this ID range.
    if (id >= ID_PICK_FOLDER_HISTORY_FIRST && id <= ID_PICK_FOLDER_HISTORY_LAST) {
        PickHistoryEntry(id);
        return true;
    }
    return false;
}

bool CFolderComparisonView::OnUpdateCommand(CommandState& state)
{
    // Returning true claims the command. The cases that return true without calling Enable leave
    // its state as it came in.
    if (OnUpdatePrintCommand(state))
        return true;
    const CFolderComparisonDoc* document = GetFolderDocument();
    const bool hasRows = list_ && list_->GetShownCount() > 0;
    switch (state.Id()) {
    case ID_FOLDER_REFRESH:
    case ID_FOLDER_COPY_TO_RIGHT:
    case ID_FOLDER_COPY_TO_LEFT:
    case ID_FOLDER_CLOSE:
    case ID_FIELD_ENTER:
    case ID_FIELD_NEXT:
    case ID_FIELD_PREVIOUS: return true;
    case ID_FOLDER_STOP: state.Enable(Busy()); return true;
    case ID_FOLDER_COMPARE_SELECTED:
    case ID_FOLDER_SELECT_CHANGED:
    case ID_FOLDER_SELECT_ALL:
    case ID_FOLDER_DESELECT_ALL: state.Enable(hasRows); return true;
    case ID_FOLDER_HIDE_SELECTED: {
        if (!document) {
            state.Enable(false);
            return true;
        }
        const FolderRowRules& rules = document->Rules();
        const auto reason = [&rules](FolderListFileNode* row) { return GetHideReason(*row->GetPair(), rules); };
        // Hiding is offered while a request exists and some selected row is either shown or hidden
        // by the user. The check mark shows that at least one selected row is hidden by the user.
        state.Enable(request_ && HasSelectedShownRow([&reason](FolderListFileNode* row) {
                         const HideReason::Value value = reason(row);
                         return value == HideReason::Shown || value == HideReason::ByUser;
                     }));
        state.SetCheck(
            HasSelectedShownRow([&reason](FolderListFileNode* row) { return reason(row) == HideReason::ByUser; }) ? 1
                                                                                                                  : 0);
        return true;
    }
    case ID_FOLDER_SHOW_ALL: state.SetCheck(document && document->Rules().showAll ? 1 : 0); return true;
    case ID_FOLDER_SHOW_HIDDEN: state.SetCheck(document && document->Rules().showHidden ? 1 : 0); return true;
    case ID_FOLDER_RETEST_SELECTED:
        state.Enable(request_ &&
                     HasSelectedShownRow([](FolderListFileNode* row) { return IsRetestable(*row->GetPair()); }));
        return true;
    case ID_FOLDER_TOGGLE_TIMESTAMPS:
        state.SetCheck(Settings().GetInteger(IntegerSlot::ShowFileTimestamps) ? 1 : 0);
        return true;
    default: break;
    }
    // History picks are claimed, with their state left as it came in.
    return state.Id() >= ID_PICK_FOLDER_HISTORY_FIRST && state.Id() <= ID_PICK_FOLDER_HISTORY_LAST;
}

bool CFolderComparisonView::HasSelectedShownRow(const std::function<bool(FolderListFileNode*)>& test) const
{
    if (!list_)
        return false;
    for (FolderListFileNode* row : list_->Model().GetSelectedShownRows()) {
        if (test(row))
            return true;
    }
    return false;
}

int CFolderComparisonView::SelectChangedFiles()
{
    if (!list_)
        return 0;
    FolderResultsModel& model = list_->Model();
    // The selection is cleared even when no row matches, so the result can be 0 with nothing
    // selected.
    model.ClearSelection();
    int selected = 0;
    // Walks every row in order, including rows inside collapsed folders. A row is taken when the
    // rules let it be visible and its first side is real, exists and is Changed or ChangedNewer.
    for (CListNode* node = model.GetFirstTopLevel(); node; node = node->GetNextInOrder()) {
        FolderListFileNode* row = FolderListFileNode::From(node);
        const EntryPair& pair = *row->GetPair();
        if (!row->IsVisible() || !pair.FirstIsReal() || !pair.first)
            continue;
        const uint8_t state = pair.first->state;
        if (state != FolderItemState::Changed && state != FolderItemState::ChangedNewer)
            continue;
        // A match inside a collapsed folder has its ancestors expanded so that it can be shown and
        // selected.
        if (!row->IsShown())
            list_->ExpandAncestors(row);
        model.SetSelected(row, true);
        // Only the first match is scrolled into view.
        if (++selected == 1)
            list_->EnsureVisible(model.GetIndexOfRow(row));
    }
    InvalidateRect(list_->Handle(), nullptr, FALSE);
    return selected;
}

int CFolderComparisonView::SelectAllFiles()
{
    if (!list_)
        return 0;
    // Counts every shown row, whether it was already selected or not. Rows inside collapsed
    // folders are not touched.
    int shown = 0;
    for (FolderListFileNode* row = list_->Model().GetFirstShown(); row;
         row = FolderListFileNode::From(row->GetNextShown())) {
        if (!list_->Model().IsRowSelected(row))
            list_->SetSelected(row, true);
        ++shown;
    }
    return shown;
}

void CFolderComparisonView::DeselectAllFiles()
{
    if (!list_)
        return;
    for (FolderListFileNode* row : list_->Model().GetSelectedShownRows())
        list_->SetSelected(row, false);
}

int CFolderComparisonView::CompareSelectedFiles()
{
    CFolderComparisonDoc* document = GetFolderDocument();
    if (!document || !list_)
        return 0;
    // Each selected shown row becomes a pair of full paths. A side that is not real leaves its
    // path empty, and the pairs keep the rows' order for the plan's row indices.
    const std::vector<FolderListFileNode*> rows = list_->Model().GetSelectedShownRows();
    std::vector<SelectedPair> pairs;
    for (FolderListFileNode* row : rows) {
        const EntryPair& pair = *row->GetPair();
        SelectedPair paths;
        if (pair.FirstIsReal() && pair.first)
            paths.first = JoinPath(document->GetFolder(0).c_str(), pair.first->name.c_str()).c_str();
        if (pair.SecondIsReal() && pair.second)
            paths.second = JoinPath(document->GetFolder(1).c_str(), pair.second->name.c_str()).c_str();
        pairs.push_back(paths);
    }
    std::vector<CFileComparisonDoc*> comparisons;
    std::vector<OpenComparison> open;
    // Open file comparisons are listed by their requested paths. comparisons and open grow
    // together, so a plan's comparison index points into both.
    if (Services().fileComparisons) {
        for (Document* candidate : Services().fileComparisons()) {
            if (auto* comparison = dynamic_cast<CFileComparisonDoc*>(candidate)) {
                comparisons.push_back(comparison);
                // A comparison still running counts with the files it is
                // comparing: asking again refreshes it rather than opening
                // a second window on the same pair.
                open.push_back({comparison->GetRequestedPath(0).c_str(), comparison->GetRequestedPath(1).c_str()});
            }
        }
    }
    // With the limit switched on, a negative setting counts as 0; otherwise there is no limit.
    const size_t limit = Settings().GetInteger(IntegerSlot::LimitOpenedViews)
                             ? static_cast<size_t>(std::max(0, Settings().GetInteger(IntegerSlot::OpenViewLimit)))
                             : kNoOpenLimit;
    const CompareSelectedPlan plan = PlanCompareSelected(pairs, open, limit);

    bool broughtForward = false;
    for (const CompareStep& step : plan.steps) {
        FolderListFileNode* row = rows[step.row];
        // The first step that does something other than skip a folder activates this frame's entry
        // and brings the main frame forward, once per call.
        if (step.action != CompareStep::SkipFolder && !broughtForward) {
            broughtForward = true;
            if (ApplicationServices* app = ApplicationServices::Current())
                app->FrameActivationChanged(ParentFrame(), FrameActivation::Activated);
            if (Services().mainFrame && Services().mainFrame())
                BringForward(Services().mainFrame()->Handle());
        }
        switch (step.action) {
        case CompareStep::SkipFolder: list_->SetSelected(row, false); break;
        case CompareStep::Refresh: {
            CFileComparisonDoc* comparison = comparisons[step.comparison];
            View* view = comparison->FirstView();
            if (FrameWindow* frame = view ? view->ParentFrame() : nullptr) {
                BringFrameToTop(frame->Handle());
                PostMessageA(frame->Handle(), WM_COMMAND, ID_VIEW_REFRESH, 0);
            }
            list_->SetSelected(row, false);
            break;
        }
        case CompareStep::Open: {
            WaitCursor wait;
            Document* opened = Services().openFileComparison ? Services().openFileComparison() : nullptr;
            auto* comparison = dynamic_cast<CFileComparisonDoc*>(opened);
            // Opening failed (out of windows): the row stays selected.
            comparisons.push_back(comparison);
            if (!comparison)
                break;
            comparison->StartComparison(pairs[step.row].first.c_str(), pairs[step.row].second.c_str(), true, true,
                                        true);
            list_->SetSelected(row, false);
            break;
        }
        case CompareStep::LeaveLimited: break;
        case CompareStep::ScrollTo: list_->EnsureVisible(list_->Model().GetIndexOfRow(row)); break;
        }
    }
    // The folder window is minimized only when the plan brings the main frame forward, the open
    // limit was not reached and the setting asks for it.
    if (plan.bringsMainForward && !plan.limitReached &&
        Settings().GetInteger(IntegerSlot::MinFldrCompAfterComparingFiles)) {
        if (FrameWindow* frame = ParentFrame())
            ShowWindow(frame->Handle(), SW_MINIMIZE);
    }
    if (Services().updateUserInterface)
        Services().updateUserInterface();
    // The count comes from the plan, so it includes Open steps whose window could not be opened.
    return static_cast<int>(plan.opened);
}

void CFolderComparisonView::HideSelected()
{
    CFolderComparisonDoc* document = GetFolderDocument();
    // Hiding needs a comparison request; without one, nothing changes.
    if (!document || !list_ || !request_)
        return;
    // ApplyRules runs only when the model reports that the selection's hidden state changed.
    if (list_->Model().HideSelected(document->Rules()))
        ApplyRules();
}

void CFolderComparisonView::ToggleShowMode(bool& mode)
{
    // The flag lives in the document's rules, so it holds for every view of that document.
    mode = !mode;
    ApplyRules();
}

void CFolderComparisonView::CopySelected(int sourceSide)
{
    CFolderComparisonDoc* document = GetFolderDocument();
    if (!document || !list_)
        return;
    FrameWindow* frame = ParentFrame();
    CCopyFiles dialog(frame ? frame->Handle() : Handle());
    // The source side's folder is copied to the other side's folder: side 0 copies to folder 1,
    // side 1 to folder 0.
    dialog.destinationPath = document->GetFolder(1 - sourceSide);
    dialog.sourceRoot = document->GetFolder(sourceSide);
    dialog.paths = CopySourcePaths(list_->Model().GetSelectedShownRows(), sourceSide);
    dialog.createFolders = Settings().GetInteger(IntegerSlot::CopyFilesAutoFolderCreate) != 0;
    // The folder-creation choice is saved only when the dialog is confirmed.
    if (dialog.DoModal() == IDOK)
        Settings().SetInteger(IntegerSlot::CopyFilesAutoFolderCreate, dialog.createFolders ? 1 : 0);
}

void CFolderComparisonView::ToggleTimestamps()
{
    // The setting is flipped and the application is notified; the list is not changed directly
    // here.
    Settings().SetInteger(IntegerSlot::ShowFileTimestamps,
                          Settings().GetInteger(IntegerSlot::ShowFileTimestamps) ? 0 : 1);
    if (ApplicationServices* app = ApplicationServices::Current())
        app->NotifySettingsChanged();
}

void CFolderComparisonView::SaveHistories()
{
    for (int side = 0; side < 2; ++side) {
        // Each field that exists adds its current text to its side's history.
        if (fields_[side])
            AddFieldToHistory(fields_[side], Settings(), FolderHistoryList(side));
    }
}

void CFolderComparisonView::OnEnter()
{
    // Enter in the list compares the selected files. Anywhere else it compares the folders afresh
    // and moves the focus to the list.
    if (list_ && HasFocus(list_->Handle())) {
        OnCommand(ID_FOLDER_COMPARE_SELECTED);
        return;
    }
    Refresh();
    if (list_)
        SetFocus(list_->Handle());
}

// Tab and Shift+Tab go round the first field, the second field and the
// list, past what is hidden.
void CFolderComparisonView::MoveFocus(bool forward)
{
    // Index 0 and 1 are the fields and 2 is the list; current is the one holding the focus, or -1.
    const HWND cycle[3] = {fields_[0], fields_[1], list_ ? list_->Handle() : nullptr};
    int current = -1;
    for (int i = 0; i < 3; ++i) {
        if (HasFocus(cycle[i]))
            current = i;
    }
    // With a focused member, steps 1 to 3 try the next, the one after and finally itself. Without
    // one, step 0 starts at the first field going forward or at the list going back. Example:
    // focus in the second field going forward tries the list, then the first field.
    for (int step = current < 0 ? 0 : 1; step <= 3; ++step) {
        const int start = current < 0 ? (forward ? 0 : 2) : current;
        const int candidate = (start + (forward ? step : 3 - step)) % 3;
        if (cycle[candidate] && IsWindowVisible(cycle[candidate])) {
            SetFocus(cycle[candidate]);
            return;
        }
    }
}

// Leaving one field for the other, which still shows its placeholder, takes
// the folder along: the user usually compares like-named trees.
void CFolderComparisonView::OnFieldFocus(HWND field)
{
    const char* placeholders[2] = {kFirstFolderPlaceholder, kSecondFolderPlaceholder};
    for (int side = 0; side < 2; ++side) {
        const int other = 1 - side;
        // Only the field that gains the focus straight from the other field is considered.
        if (field != fields_[side] || fieldLosingFocus_ != fields_[other])
            continue;
        const std::string from = WindowText(fields_[other]);
        // Text is copied only when this field still shows its placeholder and the other field
        // holds something else.
        if (WindowText(fields_[side]) == placeholders[side] && from != placeholders[other])
            SetWindowTextA(fields_[side], from.c_str());
    }
    fieldLosingFocus_ = nullptr;
    // A click into the field places its caret after this notification.
    PostMessageA(field, EM_SETSEL, 0, -1);
}

void CFolderComparisonView::Browse(int side)
{
    const char* title = side == 0 ? "Select First Folder" : "Select Second Folder";
    // The dialog opens at the field's current text; an empty answer, such as a cancel, leaves the
    // field unchanged.
    const std::string chosen = BrowseForFolder(Handle(), WindowText(fields_[side]), title);
    if (!chosen.empty())
        SetWindowTextA(fields_[side], chosen.c_str());
}

// The side's history below its history button; the chosen entry comes back
// as a command.
void CFolderComparisonView::ShowHistoryMenu(int side)
{
    // Remembered because the chosen entry arrives later as a separate command, and
    // PickHistoryEntry needs to know which side it was for.
    historySide_ = side;
    ::ShowHistoryMenu(Settings(), FolderHistoryList(side), 0, ID_PICK_FOLDER_HISTORY_FIRST,
                      historyButtons_[side]->Handle(), GetAncestor(Handle(), GA_ROOT));
}

void CFolderComparisonView::PickHistoryEntry(UINT command)
{
    const std::string text =
        HistoryEntryForCommand(Settings(), FolderHistoryList(historySide_), 0, ID_PICK_FOLDER_HISTORY_FIRST, command);
    // An empty entry text leaves the field unchanged.
    if (!text.empty())
        SetWindowTextA(fields_[historySide_], text.c_str());
}
