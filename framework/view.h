#pragma once
#include "framework/command_target.h"
#include "framework/window.h"

class Document;
class FrameWindow;
struct PrintInfo;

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

    // Printing and print preview, in the order a job calls them: prepare
    // (false cancels the job; DoPreparePrinting makes the printer's device
    // context), begin, then for every page prepare the device context and
    // print it, and end.
    virtual bool OnPreparePrinting(PrintInfo& info)
    {
        (void)info;
        return false;
    }
    virtual void OnBeginPrinting(HDC dc, PrintInfo& info)
    {
        (void)dc;
        (void)info;
    }
    virtual void OnPrepareDC(HDC dc, PrintInfo* info)
    {
        (void)dc;
        (void)info;
    }
    virtual void OnPrint(HDC dc, PrintInfo& info)
    {
        (void)dc;
        (void)info;
    }
    virtual void OnEndPrinting(HDC dc, PrintInfo& info)
    {
        (void)dc;
        (void)info;
    }

protected:
    // The registered window class views are created with.
    virtual const char* ClassName() const { return "Lumaro::ViewClass"; }
    virtual DWORD Style() const { return WS_CHILD | WS_VISIBLE | WS_CLIPCHILDREN; }
    void PostNcDestroy() override;

private:
    Document* document_ = nullptr;
};
