/*
 * Implements the main window. WM_CREATE builds the tool bar, status bar and tab panel and
 * registers a drop target. Job report messages go to the application's job registry. WM_DESTROY
 * revokes the drop target, stops all jobs and reports the frame's end. ShowMessage shows one box
 * at a time, guarded by a mutex, with all windows disabled. Closing can ask the user to confirm
 * while file windows are open, and saves the bar layout.
 */
#include "shell/main_frame.h"

#include "foundation/kx_exceptions.h"
#include "framework/document.h"
#include "framework/document_template.h"
#include "options/settings_store.h"
#include "resources/resource_ids.h"
#include "shell/common/context_help.h"
#include "shell/common/context_help_mode.h"
#include "shell/common/document_kinds.h"
#include "shell/common/frame_activation.h"
#include "shell/common/help_ids.h"
#include "shell/jobs/job_messages.h"
#include "shell/lumaro_app.h"
#include "shell/main_frame_drop_target.h"
#include "shell/window_list_dialog.h"

namespace {

// Releases the message mutex on every way out.
class MutexRelease {
public:
    explicit MutexRelease(HANDLE mutex) : mutex_(mutex) {}
    // Only releases; the caller must already own the mutex, as ShowMessage does after its wait
    // returns.
    ~MutexRelease() { ReleaseMutex(mutex_); }
    MutexRelease(const MutexRelease&) = delete;
    MutexRelease& operator=(const MutexRelease&) = delete;

private:
    HANDLE mutex_;
};

constexpr char kUsingHelpPage[] = "using_help.html";

}  // namespace

CMainFrame::CMainFrame()
{
    // Unnamed and not owned at first; if it cannot be made the constructor throws, so a built
    // frame always has the mutex.
    messageMutex_ = CreateMutexA(nullptr, FALSE, nullptr);
    if (!messageMutex_)
        throw KxExResourceAllocationFailed();
}

CMainFrame::~CMainFrame()
{
    CloseHandle(messageMutex_);
}

std::string CMainFrame::BarStateSection()
{
    // With a version label L the section is L\BarState; CreateBars loads and OnClose saves this
    // same section.
    return std::string(kSettingsVersionLabel) + "\\BarState";
}

void CMainFrame::ShowMessage(const std::string& text, const std::string& caption, UINT style)
{
    // Waits while another thread's box is shown; only WAIT_FAILED throws, so an abandoned mutex
    // still lets this box show.
    if (WaitForSingleObject(messageMutex_, INFINITE) == WAIT_FAILED)
        throw KxExResourceAcquisitionFailed();
    MutexRelease release(messageMutex_);
    CLumaroApp* app = CLumaroApp::Current();
    if (app)
        app->EnableAllWindows(false);
    MessageBoxA(Handle(), text.c_str(), caption.c_str(), style);
    if (app)
        app->EnableAllWindows(true);
}

bool CMainFrame::CreateBars()
{
    // Any bar that fails stops creation and makes WM_CREATE return -1; the saved layout is applied
    // only once all three bars exist.
    if (!toolBar_.Create(*this, IDR_MAIN_TOOLBAR, "Lumaro"))
        return false;
    if (!statusBar_.Create(*this, {ID_INDICATOR_LINE, ID_INDICATOR_NUM, ID_INDICATOR_CAP}))
        return false;
    SetStatusBar(&statusBar_);
    if (!tabPanel_.Create(*this))
        return false;
    LoadBarState(BarStateSection());
    return true;
}

bool CMainFrame::FileWindowsOpen() const
{
    CLumaroApp* app = CLumaroApp::Current();
    if (!app)
        return false;
    for (const auto& docTemplate : app->Templates()) {
        // Folder comparison windows do not count; any other template with at least one document
        // does.
        if (docTemplate->KindName() != kFolderComparisonKind && !docTemplate->Documents().empty())
            return true;
    }
    return false;
}

void CMainFrame::OnClose()
{
    CLumaroApp* app = CLumaroApp::Current();
    if (app && app->Settings().GetInteger(IntegerSlot::ConfirmLumaroClose) && FileWindowsOpen()) {
        // Answering No leaves the frame open and the bar layout unsaved.
        if (AppMessageBox(IDS_CONFIRM_EXIT, MB_YESNO | MB_ICONEXCLAMATION) == IDNO)
            return;
    }
    SaveBarState(BarStateSection());
    MdiFrame::OnClose();
}

void CMainFrame::OnHelp(const HELPINFO& info)
{
    // Each helper is tried in turn, and the first that returns true ends the request.
    if (MessageBoxHelp(Handle()) || MenuItemHelp(Handle(), info) || ContextHelpModeHelp(Handle()))
        return;
    // Help on a window tells of the kind of comparison window that is
    // active, or of the main window.
    UINT kind = IDR_MAINFRAME;
    // With no active document, or a document without a template, help covers IDR_MAINFRAME.
    if (Document* document = ActiveDocument()) {
        if (DocumentTemplate* docTemplate = document->Template())
            kind = docTemplate->ResourceId();
    }
    WindowHelp(Handle(), help_ids::ForDialog(kind));
}

bool CMainFrame::OnCommand(UINT id)
{
    switch (id) {
    case ID_VIEW_TAB_PANEL: tabPanel_.SetShown(*this, !tabPanel_.IsShown()); return true;
    case ID_WINDOW_MORE: {
        CWindowList list(Handle(), CollectComparisonWindows());
        list.DoModal();
        return true;
    }
    case ID_HELP_USING: OpenHelpPage(Handle(), kUsingHelpPage); return true;
    case ID_HELP_FINDER: OpenHelpContents(Handle()); return true;
    case ID_HELP_INDEX:
    case ID_DEFAULT_HELP: OpenHelpIndex(Handle()); return true;
    case ID_CONTEXT_HELP: RunContextHelpMode(Handle(), help_ids::ForDialog(IDR_MAINFRAME)); return true;
    default: return MdiFrame::OnCommand(id);
    }
}

bool CMainFrame::OnUpdateCommand(CommandState& state)
{
    switch (state.Id()) {
    // Only the tab panel item gets a check mark; the other listed items are reported handled
    // without changing their state.
    case ID_VIEW_TAB_PANEL: state.SetCheck(tabPanel_.IsShown() ? 1 : 0); return true;
    case ID_WINDOW_MORE:
    case ID_HELP_USING:
    case ID_HELP_FINDER:
    case ID_HELP_INDEX:
    case ID_DEFAULT_HELP:
    case ID_CONTEXT_HELP: return true;
    default: return MdiFrame::OnUpdateCommand(state);
    }
}

LRESULT CMainFrame::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    LRESULT handled = 0;
    // A menu message the helper takes is answered with its result and goes no further.
    if (HandleMenuMessage(Handle(), message, wParam, lParam, handled))
        return handled;
    switch (message) {
    case WM_INITMENUPOPUP: {
        // The items' states first, then their pictures.
        LRESULT result = MdiFrame::WindowProc(message, wParam, lParam);
        // The flag comes from WM_INITMENUPOPUP's high word, which is nonzero for the window menu.
        OnInitMenuPopup(reinterpret_cast<HMENU>(wParam), HIWORD(lParam) != 0);
        return result;
    }
    case WM_CREATE: {
        LRESULT created = MdiFrame::WindowProc(message, wParam, lParam);
        // Menu icons and the drop target are set up only when the base and all bars succeed.
        if (created == -1 || !CreateBars())
            return -1;
        CreateMenuIcons();
        dropTarget_ = new CMainFrameDropTarget(*this);
        dropTarget_->Register(Handle());
        return created;
    }
    case kFileComparisonDoneReport:
    case kJobEndedReport:
    case kJobStatusTextReport:
    case kJobProgressReport:
    case kJobResultsReadyReport:
        if (CLumaroApp* app = CLumaroApp::Current()) {
            LRESULT result = 0;
            // If the registry does not take the report, or there is no application, the answer is
            // 0 and the base never sees it.
            if (app->Jobs().HandleReport(message, wParam, lParam, result))
                return result;
        }
        return 0;
    case WM_SETTINGCHANGE:
        // Only top-level windows hear of it; the tab panel redoes its fonts.
        if (tabPanel_.Handle())
            SendMessageA(tabPanel_.Handle(), message, wParam, lParam);
        break;
    case WM_ACTIVATE: ReportFrameActivation(*this, wParam, lParam); break;
    // TRUE tells the sender that help was handled, and the base never sees WM_HELP.
    case WM_HELP: OnHelp(*reinterpret_cast<const HELPINFO*>(lParam)); return TRUE;
    case WM_DESTROY:
        if (dropTarget_) {
            dropTarget_->Revoke();
            dropTarget_->Release();
            // Set to null so that a later pass cannot revoke or release it again.
            dropTarget_ = nullptr;
        }
        if (CLumaroApp* app = CLumaroApp::Current())
            app->Jobs().StopAllJobs();
        ReportFrameDestroyed(*this);
        break;
    default: break;
    }
    return MdiFrame::WindowProc(message, wParam, lParam);
}
