#include "framework/document.h"

#include <algorithm>

#include "framework/document_dispatch.h"
#include "framework/document_template.h"
#include "framework/frame_window.h"
#include "framework/view.h"

Document::~Document()
{
    if (automationObject_)
        automationObject_->DocumentGone();
    if (template_)
        template_->RemoveDocument(this);
}

void Document::SetTitle(const std::string& title)
{
    title_ = title;
    for (View* view : views_) {
        if (FrameWindow* frame = view->ParentFrame())
            frame->OnUpdateFrameTitle();
    }
}

void Document::AddView(View* view)
{
    views_.push_back(view);
}

void Document::RemoveView(View* view)
{
    views_.erase(std::remove(views_.begin(), views_.end(), view), views_.end());
    // The last window of a document went away: so does the document.
    if (views_.empty() && !closing_)
        OnCloseDocument();
}

void Document::UpdateAllViews(View* sender, long hint)
{
    // A view may close its frame while updating; walk a copy.
    std::vector<View*> views = views_;
    for (View* view : views) {
        if (view != sender && std::find(views_.begin(), views_.end(), view) != views_.end())
            view->OnUpdate(sender, hint);
    }
}

void Document::OnCloseDocument()
{
    if (closing_)
        return;
    closing_ = true;
    // Destroying a frame destroys its views, which leave views_.
    while (!views_.empty()) {
        View* view = views_.front();
        FrameWindow* frame = view->ParentFrame();
        if (frame && frame->Handle()) {
            frame->Destroy();
        } else {
            view->Destroy();
        }
        if (!views_.empty() && views_.front() == view)
            views_.erase(views_.begin());  // a view without a window
    }
    delete this;
}
