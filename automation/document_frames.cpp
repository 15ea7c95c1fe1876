/*
 * Acts on the frame windows that show a document's views. Each whole-document helper first gathers
 * the handles of every view's parent frame, skipping views whose frame or window handle is
 * missing, and then shows, closes or messages each frame in turn. A null document gives an empty
 * list, so these helpers do nothing. BringFrameForward works on one frame instead.
 */
#include "automation/document_frames.h"

#include <vector>

#include "framework/document.h"
#include "framework/frame_window.h"
#include "framework/mdi_child_frame.h"
#include "framework/view.h"

namespace {

// Handles are copied out first, so the loops below run over this snapshot rather than the live
// list of views.
std::vector<HWND> ViewFrameWindows(const Document* document)
{
    std::vector<HWND> frames;
    if (!document)
        return frames;
    for (View* view : document->Views()) {
        FrameWindow* frame = view->ParentFrame();
        if (frame && frame->Handle())
            frames.push_back(frame->Handle());
    }
    return frames;
}

}  // namespace

FrameWindow* FirstViewFrame(const Document* document)
{
    View* view = document ? document->FirstView() : nullptr;
    return view ? view->ParentFrame() : nullptr;
}

void BringFrameForward(FrameWindow* frame)
{
    if (!frame || !frame->Handle())
        return;
    HWND window = frame->Handle();
    if (!IsWindowVisible(window))
        ShowWindow(window, SW_SHOW);
    if (IsIconic(window))
        ShowWindow(window, SW_RESTORE);
    if (auto* child = dynamic_cast<MdiChildFrame*>(frame)) {
        child->MdiActivate();
        // Once the child is active within its MDI client, the later restore, z-order and
        // foreground calls go to the root window that holds it.
        window = GetAncestor(window, GA_ROOT);
        if (IsIconic(window))
            ShowWindow(window, SW_RESTORE);
    }
    // SWP_NOMOVE and SWP_NOSIZE make the zero coordinates irrelevant; only the z-order changes.
    SetWindowPos(window, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
    SetForegroundWindow(window);
}

bool AnyViewFrameVisible(const Document* document)
{
    for (HWND frame : ViewFrameWindows(document)) {
        if (IsWindowVisible(frame))
            return true;
    }
    return false;
}

void ShowViewFrames(const Document* document, int command)
{
    for (HWND frame : ViewFrameWindows(document))
        ShowWindow(frame, command);
}

void PostCloseToViewFrames(const Document* document)
{
    for (HWND frame : ViewFrameWindows(document))
        PostMessageA(frame, WM_CLOSE, 0, 0);
}

void SendMdiMessageForViewFrames(const Document* document, UINT message)
{
    for (HWND frame : ViewFrameWindows(document)) {
        // A frame for which GetParent returns null gets no message; otherwise the parent, the MDI
        // client, receives the frame's handle in wParam.
        if (HWND client = GetParent(frame))
            SendMessageA(client, message, reinterpret_cast<WPARAM>(frame), 0);
    }
}
