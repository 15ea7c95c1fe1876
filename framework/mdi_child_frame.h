#pragma once
#include "framework/frame_window.h"

class MdiFrame;

// A document window inside the MDI frame. Its title is its document's title
// (with ":n" when the document has several windows).
class MdiChildFrame : public FrameWindow {
public:
    bool LoadFrame(UINT resourceId, DWORD style, FrameWindow* parent, FrameCreateContext* context,
                   const char* className, bool addToTitle = true) override;
    void InitialUpdateFrame(Document* document, bool visible) override;

    MdiFrame* ParentMdiFrame() const { return mdiFrame_; }
    bool IsActiveChild() const;
    void MdiActivate();
    void MdiDestroy();

    void OnUpdateFrameTitle() override;
    // Children go through the MDI client, never DestroyWindow.
    void Destroy() override;

protected:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    LRESULT DefaultProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    // Hooks for derived frames (the tab panel listens through them).
    virtual void OnActivated() {}
    virtual void OnTitleChanged() {}
    // Whether to create maximised; asked before creation.
    virtual bool CreateMaximized() const { return false; }

private:
    MdiFrame* mdiFrame_ = nullptr;
};
