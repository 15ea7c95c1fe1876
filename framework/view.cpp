/*
 * Ties a view to its frame and document. CreateInFrame makes the child window over the frame's
 * client area and joins the document's list, and the destructor leaves that list. PostNcDestroy
 * deletes the object when its window ends, so a view is freed through its window.
 */
#include "framework/view.h"

#include "framework/document.h"
#include "framework/frame_window.h"

View::~View()
{
    if (document_)
        document_->RemoveView(this);
}

FrameWindow* View::ParentFrame() const
{
    HWND hwnd = Handle();
    // The nearest ancestor bound to a FrameWindow wins; unbound windows along the way are skipped.
    for (HWND parent = hwnd ? GetParent(hwnd) : nullptr; parent; parent = GetParent(parent)) {
        if (auto* frame = dynamic_cast<FrameWindow*>(Window::FromHandle(parent)))
            return frame;
    }
    return nullptr;
}

bool View::CreateInFrame(FrameWindow& frame, Document* document)
{
    RECT client = frame.ClientRect();
    if (!Create(0, ClassName(), "", Style(), 0, 0, client.right, client.bottom, frame.Handle(),
                reinterpret_cast<HMENU>(static_cast<UINT_PTR>(kFirstPaneId))))
        return false;
    document_ = document;
    if (document)
        document->AddView(this);
    return true;
}

void View::PostNcDestroy()
{
    delete this;
}
