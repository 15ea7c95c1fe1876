/*
 * Implements the MDI main frame. WM_CREATE makes an MDI client whose window list goes into the
 * "&Window" pop-up of the frame's menu, and that client fills the area the bars leave. The active
 * child, found by asking the client, decides the document, command route, accelerators and menu
 * bar; children call OnChildActivated and OnChildDestroyed so the menu and title follow them.
 * currentMenu_ tracks the menu bar now installed: the frame's own after LoadFrame, and restored to
 * it on WM_DESTROY. Default processing goes through DefFrameProc with the client.
 */
#include "framework/mdi_frame.h"

#include "framework/app_base.h"
#include "framework/document.h"
#include "framework/document_template.h"
#include "framework/mdi_child_frame.h"
#include "framework/view.h"

namespace {

// Menu items of the MDI window list are numbered from here.
constexpr UINT kFirstMdiChildId = 0xFF00;
constexpr UINT kWindowNew = 57648;
constexpr UINT kWindowArrange = 57649;
constexpr UINT kWindowCascade = 57650;
constexpr UINT kWindowTile = 57651;

}  // namespace

bool MdiFrame::LoadFrame(UINT resourceId, DWORD style, FrameWindow* parent, FrameCreateContext* context,
                         const char* className, bool addToTitle)
{
    if (!FrameWindow::LoadFrame(resourceId, style, parent, context, className, addToTitle))
        return false;
    currentMenu_ = SharedMenu();
    // The client is made in WM_CREATE; a frame whose client failed is reported as not loaded.
    return mdiClient_ != nullptr;
}

HMENU MdiFrame::WindowMenuOf(HMENU menu)
{
    // A null menu gives a count of zero and so no Window pop-up.
    int count = menu ? GetMenuItemCount(menu) : 0;
    for (int i = 0; i < count; ++i) {
        char text[64] = "";
        GetMenuStringA(menu, i, text, sizeof text, MF_BYPOSITION);
        // Items are matched by their text, case-insensitively; a menu with no such item gives
        // null.
        if (lstrcmpiA(text, "&Window") == 0)
            return GetSubMenu(menu, i);
    }
    return nullptr;
}

bool MdiFrame::CreateMdiClient()
{
    CLIENTCREATESTRUCT client{};
    client.hWindowMenu = WindowMenuOf(SharedMenu());
    client.idFirstChild = kFirstMdiChildId;
    mdiClient_ = CreateWindowExA(WS_EX_CLIENTEDGE, "MDICLIENT", nullptr,
                                 WS_CHILD | WS_VISIBLE | WS_CLIPCHILDREN | WS_CLIPSIBLINGS | WS_VSCROLL | WS_HSCROLL, 0,
                                 0, 0, 0, Handle(), reinterpret_cast<HMENU>(static_cast<UINT_PTR>(View::kFirstPaneId)),
                                 GetModuleHandleA(nullptr), &client);
    return mdiClient_ != nullptr;
}

MdiChildFrame* MdiFrame::ActiveChild() const
{
    if (!mdiClient_)
        return nullptr;
    auto active = reinterpret_cast<HWND>(SendMessageA(mdiClient_, WM_MDIGETACTIVE, 0, 0));
    // A handle that is null or belongs to no MdiChildFrame gives null through the dynamic_cast.
    return dynamic_cast<MdiChildFrame*>(Window::FromHandle(active));
}

std::vector<MdiChildFrame*> MdiFrame::Children() const
{
    std::vector<MdiChildFrame*> children;
    for (HWND child = mdiClient_ ? GetWindow(mdiClient_, GW_CHILD) : nullptr; child;
         child = GetWindow(child, GW_HWNDNEXT)) {
        // Windows of the client that are not MdiChildFrame objects are skipped.
        if (auto* frame = dynamic_cast<MdiChildFrame*>(Window::FromHandle(child)))
            children.push_back(frame);
    }
    return children;
}

Document* MdiFrame::ActiveDocument() const
{
    MdiChildFrame* child = ActiveChild();
    return child ? child->ActiveDocument() : nullptr;
}

void MdiFrame::AppendRoute(CommandRoute& route)
{
    // The active child's route comes before the frame, so the child and its view see commands
    // first.
    if (MdiChildFrame* child = ActiveChild())
        child->AppendRoute(route);
    route.push_back(this);
}

bool MdiFrame::PreTranslateMessage(MSG& message)
{
    if (message.message < WM_KEYFIRST || message.message > WM_KEYLAST)
        return false;
    // The client's own keys for switching and closing children are handled before any accelerator
    // table.
    if (mdiClient_ && TranslateMDISysAccel(mdiClient_, &message))
        return true;
    MdiChildFrame* child = ActiveChild();
    // A child's accelerators replace the frame's entirely when it has any; a child without them
    // uses the frame's.
    HACCEL accelerators = child && child->Accelerators() ? child->Accelerators() : Accelerators();
    return accelerators && TranslateAcceleratorA(Handle(), accelerators, &message) != 0;
}

void MdiFrame::SwitchMenu(HMENU menu)
{
    // Skipping the current menu avoids a needless WM_MDISETMENU and menu bar redraw.
    if (!menu || menu == currentMenu_ || !mdiClient_)
        return;
    // The client installs the menu and moves its window list into that menu's Window pop-up; the
    // bar is then redrawn.
    SendMessageA(mdiClient_, WM_MDISETMENU, reinterpret_cast<WPARAM>(menu),
                 reinterpret_cast<LPARAM>(WindowMenuOf(menu)));
    currentMenu_ = menu;
    DrawMenuBar(Handle());
}

void MdiFrame::OnUpdateFrameTitle()
{
    BOOL maximized = FALSE;
    // WM_MDIGETACTIVE returns null when no child is active, and then the ordinary title is
    // computed.
    if (mdiClient_ && SendMessageA(mdiClient_, WM_MDIGETACTIVE, 0, reinterpret_cast<LPARAM>(&maximized)) && maximized) {
        UpdateTitleForDocument(std::string());
        return;
    }
    FrameWindow::OnUpdateFrameTitle();
}

void MdiFrame::OnChildActivated(MdiChildFrame* child)
{
    // A child with no menu of its own falls back to the frame's menu.
    SwitchMenu(child && child->SharedMenu() ? child->SharedMenu() : SharedMenu());
    OnUpdateFrameTitle();
}

void MdiFrame::OnChildDestroyed(MdiChildFrame* child)
{
    bool othersRemain = false;
    // This arrives during the child's WM_DESTROY, when it is still listed, so it is left out: with
    // one child open, othersRemain stays false and the frame's own menu and a title without a
    // document come back.
    for (MdiChildFrame* frame : Children())
        othersRemain = othersRemain || frame != child;
    if (!othersRemain) {
        SwitchMenu(SharedMenu());
        UpdateTitleForDocument(std::string());
    }
}

bool MdiFrame::OnCommand(UINT id)
{
    switch (id) {
    case kWindowCascade: SendMessageA(mdiClient_, WM_MDICASCADE, 0, 0); return true;
    case kWindowTile: SendMessageA(mdiClient_, WM_MDITILE, MDITILE_HORIZONTAL, 0); return true;
    case kWindowArrange: SendMessageA(mdiClient_, WM_MDIICONARRANGE, 0, 0); return true;
    case kWindowNew:
        if (Document* document = ActiveDocument()) {
            if (DocumentTemplate* docTemplate = document->Template()) {
                // A second frame on the same document, which then has more than one view, so the
                // children's titles get ":n".
                if (FrameWindow* frame = docTemplate->CreateNewFrame(document, true))
                    frame->InitialUpdateFrame(document, true);
            }
        }
        // The command counts as handled even when there is no active document.
        return true;
    default: return FrameWindow::OnCommand(id);
    }
}

bool MdiFrame::OnUpdateCommand(CommandState& state)
{
    switch (state.Id()) {
    case kWindowCascade:
    case kWindowTile:
    // Arranging needs an active child.
    case kWindowArrange: state.Enable(ActiveChild() != nullptr); return true;
    case kWindowNew: state.Enable(ActiveDocument() != nullptr); return true;
    default: return FrameWindow::OnUpdateCommand(state);
    }
}

void MdiFrame::RecalcLayout()
{
    FrameWindow::RecalcLayout();
    // A maximised child fills the client whatever its size was before; the
    // client must not offer to scroll to where it used to reach.
    BOOL maximised = FALSE;
    if (mdiClient_ && SendMessageA(mdiClient_, WM_MDIGETACTIVE, 0, reinterpret_cast<LPARAM>(&maximised)) && maximised)
        ShowScrollBar(mdiClient_, SB_BOTH, FALSE);
}

LRESULT MdiFrame::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_CREATE:
        if (!CreateMdiClient())
            return -1;
        break;
    case WM_SIZE:
        // DefFrameProc would stretch the MDI client over the bars.
        if (wParam != SIZE_MINIMIZED)
            RecalcLayout();
        // The message stops here, so it never reaches DefFrameProc.
        return 0;
    case WM_DESTROY:
        // Our own menu is the one the window destroys, never a template's.
        if (currentMenu_ != SharedMenu()) {
            SetMenu(Handle(), SharedMenu());
            currentMenu_ = SharedMenu();
        }
        break;
    default: break;
    }
    return FrameWindow::WindowProc(message, wParam, lParam);
}

LRESULT MdiFrame::DefaultProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    return DefFrameProcA(Handle(), mdiClient_, message, wParam, lParam);
}
