/*
 * Implements a frame window that holds a document's view and its control bars. LoadFrame loads or
 * shares a menu and creates the window, and WM_CREATE builds the view from the creation context.
 * InitialUpdateFrame then activates that view, sets the title and shows the frame. Commands and
 * menu states travel a route from the active view through its document and this frame to the main
 * frame and the application. Bars are laid out around the view on every resize, and the frame
 * deletes itself once its window is gone.
 */
#include "framework/frame_window.h"

#include <algorithm>

#include "framework/app_base.h"
#include "framework/control_bar.h"
#include "framework/document.h"
#include "framework/document_template.h"
#include "framework/resource_text.h"
#include "framework/status_bar.h"
#include "framework/view.h"

namespace {

// The framework's own string of the application title.
constexpr UINT kAppTitleString = 57344;

// A window class for frames that bring none of their own, with the icon of
// their resource number.
std::string RegisterFrameClass(UINT resourceId)
{
    // One class per resource number, so each kind of frame carries its own icon; a class already
    // registered is reused.
    std::string name = "Lumaro::Frame" + std::to_string(resourceId);
    HINSTANCE instance = GetModuleHandleA(nullptr);
    WNDCLASSA existing;
    if (GetClassInfoA(instance, name.c_str(), &existing))
        return name;
    WNDCLASSA windowClass{};
    windowClass.style = CS_DBLCLKS;
    windowClass.lpfnWndProc = DefWindowProcA;
    windowClass.hInstance = instance;
    windowClass.hIcon = LoadIconA(instance, MAKEINTRESOURCEA(resourceId));
    if (!windowClass.hIcon)
        windowClass.hIcon = LoadIconA(nullptr, IDI_APPLICATION);
    windowClass.hCursor = LoadCursorA(nullptr, IDC_ARROW);
    windowClass.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_WINDOW + 1);
    windowClass.lpszClassName = name.c_str();
    RegisterClassA(&windowClass);
    return name;
}

bool IsTopLevel(HWND hwnd)
{
    return hwnd && !(GetWindowLongPtrA(hwnd, GWL_STYLE) & WS_CHILD);
}

BOOL CALLBACK ForwardSystemColourChange(HWND child, LPARAM)
{
    SendMessageA(child, WM_SYSCOLORCHANGE, 0, 0);
    return TRUE;
}

}  // namespace

FrameWindow::FrameWindow() = default;

FrameWindow::~FrameWindow()
{
    // Bars that outlive the frame lose their pointer back to it.
    for (ControlBar* bar : bars_)
        bar->frame_ = nullptr;
}

bool FrameWindow::LoadFrame(UINT resourceId, DWORD style, FrameWindow* parent, FrameCreateContext* context,
                            const char* className, bool addToTitle)
{
    resourceId_ = resourceId;
    addToTitle_ = addToTitle;
    HINSTANCE instance = GetModuleHandleA(nullptr);
    if (!menu_) {
        menu_ = LoadMenuA(instance, MAKEINTRESOURCEA(resourceId));
        accelerators_ = LoadAcceleratorsA(instance, MAKEINTRESOURCEA(resourceId));
    } else {
        ownsMenu_ = false;  // the document template's
    }
    // Field 0 of the resource's string is the frame's title; without one, the application title is
    // used.
    baseTitle_ = ResourceTextField(resourceId, 0);
    if (baseTitle_.empty())
        baseTitle_ = LoadResourceText(kAppTitleString);

    // A window destroys the menu it holds; a shared one must survive us.
    HMENU windowMenu = ownsMenu_ ? menu_ : nullptr;
    std::string defaultClass = className ? std::string() : RegisterFrameClass(resourceId);
    if (!Create(0, className ? className : defaultClass.c_str(), baseTitle_.c_str(), style, CW_USEDEFAULT,
                CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, parent ? parent->Handle() : nullptr, windowMenu, context))
        return false;
    // A shared menu is attached only after creation, and WM_DESTROY detaches it again before the
    // window could destroy it.
    if (!ownsMenu_ && menu_)
        SetMenu(Handle(), menu_);
    if (AppBase* app = AppBase::Current())
        app->AddTopLevelFrame(this);
    return true;
}

void FrameWindow::InitialUpdateFrame(Document* document, bool visible)
{
    View* view = nullptr;
    if (document) {
        // The view activated is the document's first view whose parent frame is this one; if all
        // its views sit in other frames, none is activated.
        for (View* candidate : document->Views()) {
            if (candidate->ParentFrame() == this) {
                view = candidate;
                break;
            }
        }
    }
    if (view) {
        SetActiveView(view);
        view->OnInitialUpdate();
    }
    OnUpdateFrameTitle();
    if (visible) {
        AppBase* app = AppBase::Current();
        // Only the main window uses the application's show command; other frames are plainly
        // shown.
        Show(app && app->MainWindow() == this ? app->ShowCommand() : SW_SHOW);
        UpdateWindow(Handle());
    }
    RecalcLayout();
}

void FrameWindow::SetActiveView(View* view)
{
    if (view == activeView_)
        return;
    // The old view hears of its deactivation before the new view hears of its activation.
    if (activeView_)
        activeView_->OnActivateView(false);
    activeView_ = view;
    if (view)
        view->OnActivateView(true);
}

Document* FrameWindow::ActiveDocument() const
{
    return activeView_ ? activeView_->GetDocument() : nullptr;
}

void FrameWindow::AppendRoute(CommandRoute& route)
{
    // The route lists the active view first, then its document, then this frame.
    if (activeView_) {
        route.push_back(activeView_);
        if (Document* document = activeView_->GetDocument())
            route.push_back(document);
    }
    route.push_back(this);
}

CommandRoute FrameWindow::Route()
{
    CommandRoute route;
    AppendRoute(route);
    // Commands of other top-level frames end at the main frame too.
    AppBase* app = AppBase::Current();
    // The main frame is appended only to top-level frames other than itself, and only when it is
    // not already in the route.
    if (app && app->MainWindow() && app->MainWindow() != this &&
        std::find(route.begin(), route.end(), app->MainWindow()) == route.end() && IsTopLevel(Handle()))
        route.push_back(app->MainWindow());
    if (app)
        route.push_back(app);
    return route;
}

bool FrameWindow::PreTranslateMessage(MSG& message)
{
    // A non-zero result means the key became a command and must not be dispatched further.
    if (message.message >= WM_KEYFIRST && message.message <= WM_KEYLAST && accelerators_)
        return TranslateAcceleratorA(Handle(), accelerators_, &message) != 0;
    return false;
}

void FrameWindow::AddControlBar(ControlBar* bar)
{
    if (std::find(bars_.begin(), bars_.end(), bar) == bars_.end())
        bars_.push_back(bar);
    bar->frame_ = this;
}

void FrameWindow::RemoveControlBar(ControlBar* bar)
{
    bars_.erase(std::remove(bars_.begin(), bars_.end(), bar), bars_.end());
    // The bar's frame pointer is cleared only while it still points here.
    if (bar->frame_ == this)
        bar->frame_ = nullptr;
}

ControlBar* FrameWindow::FindControlBar(UINT id) const
{
    for (ControlBar* bar : bars_) {
        if (bar->Id() == id)
            return bar;
    }
    return nullptr;
}

HWND FrameWindow::PaneWindow() const
{
    if (activeView_ && activeView_->Handle())
        return activeView_->Handle();
    // With no active view window, the child with the first pane id is laid out instead.
    return GetDlgItem(Handle(), View::kFirstPaneId);
}

void FrameWindow::RecalcLayout()
{
    if (!Handle())
        return;
    RECT area = ClientRect();
    // Top and bottom bars take the whole width first, so that bars docked
    // on the left and right lie between them.
    for (int pass = 0; pass < 2; ++pass) {
        // Pass 0 places top and bottom bars at full width, and pass 1 places side bars in the
        // height left between them. In an 800x600 area, a 30-high top bar and a 20-high bottom bar
        // leave 800x550 at y=30; a 100-wide left bar then leaves the pane 700x550 at x=100.
        for (ControlBar* bar : bars_) {
            if (!bar->Handle() || !bar->IsShown() || IsVerticalSide(bar->Side()) != (pass == 1))
                continue;
            if (pass == 0) {
                SIZE size = bar->CalcFixedLayout(true, true);
                int width = area.right - area.left;
                int height = std::min<LONG>(size.cy, area.bottom - area.top);
                int y = bar->Side() == BarSide::Top ? area.top : area.bottom - height;
                SetWindowPos(bar->Handle(), nullptr, area.left, y, width, height, SWP_NOZORDER | SWP_NOACTIVATE);
                if (bar->Side() == BarSide::Top)
                    area.top += height;
                else
                    area.bottom -= height;
            } else {
                SIZE size = bar->CalcFixedLayout(true, false);
                int width = std::min<LONG>(size.cx, area.right - area.left);
                int height = std::max<LONG>(0, area.bottom - area.top);
                int x = bar->Side() == BarSide::Left ? area.left : area.right - width;
                SetWindowPos(bar->Handle(), nullptr, x, area.top, width, height, SWP_NOZORDER | SWP_NOACTIVATE);
                if (bar->Side() == BarSide::Left)
                    area.left += width;
                else
                    area.right -= width;
            }
        }
    }
    if (HWND pane = PaneWindow()) {
        // The pane gets whatever area is left, clamped to zero when bars fill the window.
        SetWindowPos(pane, nullptr, area.left, area.top, std::max<LONG>(0, area.right - area.left),
                     std::max<LONG>(0, area.bottom - area.top), SWP_NOZORDER | SWP_NOACTIVATE);
    }
}

void FrameWindow::UpdateControlBars()
{
    if (bars_.empty())
        return;
    // One route, built from the frame's state at this moment, serves all the bars.
    CommandRoute route = Route();
    for (ControlBar* bar : bars_) {
        if (bar->Handle() && bar->IsShown())
            bar->UpdateCommandStates(route);
    }
}

void FrameWindow::SetMessageText(const std::string& text)
{
    if (statusBar_ && statusBar_->Handle())
        statusBar_->SetMessageText(text);
}

void FrameWindow::OnUpdateFrameTitle()
{
    // A frame created with addToTitle false keeps the title it was given.
    if (!addToTitle_ || !Handle())
        return;
    Document* document = ActiveDocument();
    UpdateTitleForDocument(document ? document->Title() : std::string());
}

void FrameWindow::UpdateTitleForDocument(const std::string& documentTitle)
{
    std::string title = baseTitle_;
    // The base title "Compare" with the document "a.txt" gives "Compare - a.txt"; with no
    // document, "Compare" alone.
    if (!documentTitle.empty())
        title += " - " + documentTitle;
    if (title != WindowText(Handle()))
        SetWindowTextA(Handle(), title.c_str());
}

bool FrameWindow::OnCommand(UINT id)
{
    // An id that belongs to a control bar toggles that bar, and OnUpdateCommand shows the bar's
    // state as a check mark.
    if (ControlBar* bar = FindControlBar(id)) {
        bar->SetShown(*this, !bar->IsShown());
        return true;
    }
    return false;
}

bool FrameWindow::OnUpdateCommand(CommandState& state)
{
    if (ControlBar* bar = FindControlBar(state.Id())) {
        state.SetCheck(bar->IsShown() ? 1 : 0);
        return true;
    }
    return false;
}

void FrameWindow::UpdateMenuPopup(HMENU popup)
{
    CommandRoute route = Route();
    int count = GetMenuItemCount(popup);
    for (int i = 0; i < count; ++i) {
        UINT id = GetMenuItemID(popup, i);
        // Separators, sub-menus and the MDI window list are not commands.
        if (id == 0 || id == static_cast<UINT>(-1) || (id >= 0xFF00 && id != 0xFF09))
            continue;
        // Each item's state is queried along the same route that its command would take.
        CommandState state = QueryCommandState(route, id);
        EnableMenuItem(popup, i, MF_BYPOSITION | (state.IsEnabled() ? MF_ENABLED : MF_GRAYED));
        // A negative check value leaves the item's check mark as it is.
        if (state.Check() >= 0)
            CheckMenuItem(popup, i, MF_BYPOSITION | (state.Check() ? MF_CHECKED : MF_UNCHECKED));
        if (state.HasText()) {
            MENUITEMINFOA info{};
            info.cbSize = sizeof info;
            info.fMask = MIIM_STRING;
            std::string text = state.Text();
            // The local copy only has to last for this call.
            info.dwTypeData = text.data();
            SetMenuItemInfoA(popup, i, TRUE, &info);
        }
    }
}

void FrameWindow::ShowMenuPrompt(UINT id, UINT flags)
{
    if (flags == 0xFFFF) {  // the menu closed
        SetMessageText(std::string());
        return;
    }
    // Pop-ups, separators and id 0 show a single space rather than the empty text used when the
    // menu closes.
    if ((flags & (MF_POPUP | MF_SEPARATOR)) || id == 0) {
        SetMessageText(" ");
        return;
    }
    // The prompt is field 0 of the string with the command's id; a command without such a string
    // also shows a space.
    std::string prompt = ResourceTextField(id, 0);
    SetMessageText(prompt.empty() ? std::string(" ") : prompt);
}

void FrameWindow::OnClose()
{
    AppBase* app = AppBase::Current();
    // Closing the application's frame asks every document first, and a single refusal cancels the
    // close before anything is closed.
    if (app && app->IsApplicationFrame(this)) {
        for (Document* document : app->AllDocuments()) {
            if (!document->SaveModified())
                return;
        }
        for (const auto& docTemplate : app->Templates())
            docTemplate->CloseAllDocuments();
        if (Handle())
            Destroy();
        return;
    }
    Document* document = ActiveDocument();
    if (document) {
        if (!document->SaveModified())
            return;
        // If every view of the document is in this frame, the document is closed instead of the
        // frame being destroyed; otherwise only this frame goes.
        bool allViewsHere = true;
        for (View* view : document->Views())
            allViewsHere = allViewsHere && view->ParentFrame() == this;
        if (allViewsHere) {
            document->OnCloseDocument();
            return;
        }
    }
    Destroy();
}

LRESULT FrameWindow::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_CREATE:
        // MDI children skip this step. A view that fails returns -1, so the window is not created.
        if (auto* create = reinterpret_cast<CREATESTRUCTA*>(lParam);
            create->lpCreateParams && !(create->dwExStyle & WS_EX_MDICHILD)) {
            if (!CreateView(*static_cast<FrameCreateContext*>(create->lpCreateParams)))
                return -1;
        }
        break;
    case WM_COMMAND: {
        HWND control = reinterpret_cast<HWND>(lParam);
        bool fromBar = false;
        for (ControlBar* bar : bars_)
            fromBar = fromBar || bar->Handle() == control;
        // Only commands with no control (menus, accelerators) and commands from this frame's bars
        // are routed; other controls' commands get default processing.
        if (!control || fromBar) {
            if (RouteCommand(Route(), LOWORD(wParam)))
                return 0;
        }
        break;
    }
    case WM_NOTIFY: {
        auto* header = reinterpret_cast<NMHDR*>(lParam);
        for (ControlBar* bar : bars_) {
            LRESULT result = 0;
            if (bar->OnParentNotify(header, result))
                return result;
        }
        break;
    }
    case WM_INITMENUPOPUP:
        // A non-zero HIWORD marks the window menu, which is left to the system.
        if (!HIWORD(lParam))
            UpdateMenuPopup(reinterpret_cast<HMENU>(wParam));
        break;
    case WM_MENUSELECT:
        // A closed menu arrives as flags 0xFFFF with a null menu handle; only that case is passed
        // on as the close marker.
        ShowMenuPrompt(LOWORD(wParam), HIWORD(wParam) == 0xFFFF && !lParam ? 0xFFFF : HIWORD(wParam));
        break;
    case WM_SIZE:
        // A minimised frame is not laid out.
        if (wParam != SIZE_MINIMIZED)
            RecalcLayout();
        break;
    case WM_SETFOCUS:
        if (activeView_ && activeView_->Handle()) {
            SetFocus(activeView_->Handle());
            return 0;
        }
        break;
    case WM_SYSCOLORCHANGE:
        // Only top-level windows hear of it; their bars, views and buttons
        // repaint in the new colours too.
        if (IsTopLevel(Handle()))
            EnumChildWindows(Handle(), ForwardSystemColourChange, 0);
        break;
    // Closing goes through OnClose, which may refuse; default processing would destroy the window
    // at once.
    case WM_CLOSE: OnClose(); return 0;
    case WM_DESTROY:
        // A shared menu belongs to its document template, not to us.
        if (!ownsMenu_ && IsTopLevel(Handle()) && GetMenu(Handle()) == menu_)
            SetMenu(Handle(), nullptr);
        if (AppBase* app = AppBase::Current()) {
            app->RemoveTopLevelFrame(this);
            if (IsTopLevel(Handle()))
                app->OnFrameDestroyed(this);
        }
        break;
    default: break;
    }
    return DefaultProc(message, wParam, lParam);
}

bool FrameWindow::CreateView(FrameCreateContext& context)
{
    if (!context.newView)
        return true;
    View* view = context.newView();
    if (!view->CreateInFrame(*this, context.document)) {
        // A view whose window failed is still owned here, so it is deleted.
        delete view;
        return false;
    }
    return true;
}

void FrameWindow::PostNcDestroy()
{
    // Frames live on the heap and end with their window; nothing may use the frame after this
    // point.
    delete this;
}
