/*
 * Implements a document window that lives inside the MDI client of an MdiFrame. LoadFrame has the
 * parent's client create it with WM_MDICREATE, and WindowProc makes the view from the passed
 * context during WM_CREATE. Activation, destruction, title and size changes are reported back to
 * the parent, which then switches menus and recomputes its own title. Destroying also goes through
 * the client, and unhandled messages fall to DefMDIChildProc.
 */
#include "framework/mdi_child_frame.h"

#include "framework/app_base.h"
#include "framework/document.h"
#include "framework/mdi_frame.h"
#include "framework/view.h"

bool MdiChildFrame::LoadFrame(UINT resourceId, DWORD style, FrameWindow* parent, FrameCreateContext* context,
                              const char* className, bool addToTitle)
{
    (void)resourceId;
    // resourceId is ignored and the base LoadFrame is not called, so the child loads no menu or
    // accelerators of its own here; ownsMenu_ is cleared to match.
    addToTitle_ = addToTitle;
    ownsMenu_ = false;
    mdiFrame_ = dynamic_cast<MdiFrame*>(parent);
    // Creation goes only through the parent's client, so a parent that is not an MdiFrame, or has
    // no client yet, fails at once.
    if (!mdiFrame_ || !mdiFrame_->MdiClient())
        return false;

    MDICREATESTRUCTA create{};
    create.szClass = className;
    create.szTitle = "";
    create.hOwner = GetModuleHandleA(nullptr);
    create.x = create.y = create.cx = create.cy = CW_USEDEFAULT;
    // A new child opens maximised when the active one is, as in every MDI
    // program: otherwise the client would restore the active one first.
    BOOL activeMaximized = FALSE;
    SendMessageA(mdiFrame_->MdiClient(), WM_MDIGETACTIVE, 0, reinterpret_cast<LPARAM>(&activeMaximized));
    const bool maximized = CreateMaximized() || activeMaximized;
    // WS_POPUP and any WS_MAXIMIZE the caller passed are removed, so maximising follows only the
    // rule above: a style with WS_MAXIMIZE still opens restored when neither CreateMaximized nor
    // the active child asks for it.
    create.style = (style & ~(WS_POPUP | WS_MAXIMIZE)) | WS_CHILD | WS_VISIBLE | (maximized ? WS_MAXIMIZE : 0);
    // The context rides in the MDICREATESTRUCT and is read back in WM_CREATE from lpCreateParams.
    create.lParam = reinterpret_cast<LPARAM>(context);
    BindNextCreatedWindow();
    auto hwnd = reinterpret_cast<HWND>(
        SendMessageA(mdiFrame_->MdiClient(), WM_MDICREATE, 0, reinterpret_cast<LPARAM>(&create)));
    CancelPendingBind();
    EndCreation();
    // Success needs the returned handle to be the one this object holds; a window made but not
    // attached to this object counts as failure.
    return hwnd != nullptr && hwnd == Handle();
}

void MdiChildFrame::InitialUpdateFrame(Document* document, bool visible)
{
    // The base runs hidden so that a visible child appears through MDI activation below rather
    // than by a plain show.
    FrameWindow::InitialUpdateFrame(document, false);
    if (visible) {
        MdiActivate();
        // Activation during creation found no view yet to give the focus to.
        if (IsActiveChild() && ActiveView() && ActiveView()->Handle())
            SetFocus(ActiveView()->Handle());
    } else {
        Show(SW_HIDE);
    }
}

bool MdiChildFrame::IsActiveChild() const
{
    // Compares objects, not handles; false when the child has no parent frame.
    return mdiFrame_ && mdiFrame_->ActiveChild() == this;
}

void MdiChildFrame::MdiActivate()
{
    if (mdiFrame_ && Handle())
        SendMessageA(mdiFrame_->MdiClient(), WM_MDIACTIVATE, reinterpret_cast<WPARAM>(Handle()), 0);
}

void MdiChildFrame::MdiDestroy()
{
    if (mdiFrame_ && Handle())
        SendMessageA(mdiFrame_->MdiClient(), WM_MDIDESTROY, reinterpret_cast<WPARAM>(Handle()), 0);
}

void MdiChildFrame::OnUpdateFrameTitle()
{
    if (!addToTitle_ || !Handle())
        return;
    Document* document = ActiveDocument();
    std::string title = document ? document->Title() : std::string();
    // Several windows on one document are told apart by ":n".
    if (document && document->Views().size() > 1) {
        // number is this frame's 1-based place among the document's views: with views in frames A,
        // B and this one, the title gets ":3".
        int number = 1;
        for (View* view : document->Views()) {
            if (view->ParentFrame() == this)
                break;
            ++number;
        }
        title += ":" + std::to_string(number);
    }
    // Setting the text only on a real change keeps the Window menu rebuild in WM_SETTEXT and
    // OnTitleChanged from running needlessly.
    if (title != WindowText(Handle())) {
        SetWindowTextA(Handle(), title.c_str());
        OnTitleChanged();
    }
    // The parent's title depends on the active child, so only the active one refreshes it.
    if (mdiFrame_ && IsActiveChild())
        mdiFrame_->OnUpdateFrameTitle();
}

void MdiChildFrame::Destroy()
{
    // Does nothing when there is no parent or no handle.
    MdiDestroy();
}

LRESULT MdiChildFrame::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_CREATE: {
        auto* create = reinterpret_cast<CREATESTRUCTA*>(lParam);
        auto* mdiCreate = static_cast<MDICREATESTRUCTA*>(create->lpCreateParams);
        auto* context = mdiCreate ? reinterpret_cast<FrameCreateContext*>(mdiCreate->lParam) : nullptr;
        // Returning -1 aborts creation, so WM_MDICREATE yields no window and LoadFrame fails.
        if (context && !CreateView(*context))
            return -1;
        return DefaultProc(message, wParam, lParam);
    }
    case WM_MDIACTIVATE:
        // WM_MDIACTIVATE reaches both children: wParam is the one losing activation, whose view is
        // told, and lParam the one gaining it.
        if (reinterpret_cast<HWND>(wParam) == Handle() && ActiveView())
            ActiveView()->OnActivateFrame(false);
        if (reinterpret_cast<HWND>(lParam) == Handle()) {
            if (mdiFrame_)
                mdiFrame_->OnChildActivated(this);
            OnActivated();
        }
        break;
    case WM_DESTROY:
        // This runs while the window still exists, so the parent can still see this child among
        // its children and must leave it out.
        if (mdiFrame_)
            mdiFrame_->OnChildDestroyed(this);
        break;
    case WM_SETTEXT: {
        // The system names the children in the Window menu by the titles
        // they had when the menu was last built: build it again.
        LRESULT result = FrameWindow::WindowProc(message, wParam, lParam);
        if (mdiFrame_ && mdiFrame_->MdiClient()) {
            SendMessageA(mdiFrame_->MdiClient(), WM_MDIREFRESHMENU, 0, 0);
            // The Window menu sits in the frame's menu bar, so it is the frame's bar that is
            // redrawn.
            DrawMenuBar(mdiFrame_->Handle());
        }
        return result;
    }
    case WM_SIZE: {
        // Maximising or restoring the active child changes the frame's title.
        LRESULT result = FrameWindow::WindowProc(message, wParam, lParam);
        // Minimising and other size changes leave the frame's title alone.
        if (mdiFrame_ && IsActiveChild() && (wParam == SIZE_MAXIMIZED || wParam == SIZE_RESTORED))
            mdiFrame_->OnUpdateFrameTitle();
        return result;
    }
    default: break;
    }
    return FrameWindow::WindowProc(message, wParam, lParam);
}

LRESULT MdiChildFrame::DefaultProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    return DefMDIChildProcA(Handle(), message, wParam, lParam);
}
