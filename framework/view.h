#pragma once
#include "framework/command_target.h"
#include "framework/window.h"

class Document;
class FrameWindow;

// A child window of a frame that shows a document. Views delete themselves
// when their window is destroyed and leave their document's list then.
class View : public Window, public CommandTarget {
public:
    // Control identifier of a frame's main view.
    static constexpr UINT kFirstPaneId = 0xE900;

    View() = default;
    ~View() override;

    Document* GetDocument() const { return document_; }
    FrameWindow* ParentFrame() const;

    // Creates the view window inside the frame and joins the document.
    virtual bool CreateInFrame(FrameWindow& frame, Document* document);

    virtual void OnInitialUpdate() { OnUpdate(nullptr, 0); }
    virtual void OnUpdate(View* sender, long hint)
    {
        (void)sender;
        (void)hint;
        Invalidate(true);
    }
    virtual void OnActivateView(bool active) { (void)active; }
    // The frame holding this view was activated or deactivated.
    virtual void OnActivateFrame(bool active) { (void)active; }

protected:
    // The registered window class views are created with.
    virtual const char* ClassName() const { return "Lumaro::ViewClass"; }
    virtual DWORD Style() const { return WS_CHILD | WS_VISIBLE | WS_CLIPCHILDREN; }
    void PostNcDestroy() override;

private:
    Document* document_ = nullptr;
};
