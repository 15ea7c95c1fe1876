#pragma once
#include "framework/frame_window.h"

class MdiChildFrame;

// The multiple-document frame: an MDI client fills what the bars leave. The
// menu bar and accelerators follow the active child's kind, falling back to
// the frame's own when no child is open.
class MdiFrame : public FrameWindow {
public:
    bool LoadFrame(UINT resourceId, DWORD style, FrameWindow* parent, FrameCreateContext* context,
                   const char* className, bool addToTitle = true) override;

    HWND MdiClient() const { return mdiClient_; }
    MdiChildFrame* ActiveChild() const;
    std::vector<MdiChildFrame*> Children() const;

    Document* ActiveDocument() const override;
    void AppendRoute(CommandRoute& route) override;
    bool PreTranslateMessage(MSG& message) override;

    // Called by children when they become active or go away.
    void OnChildActivated(MdiChildFrame* child);
    void OnChildDestroyed(MdiChildFrame* child);

    bool OnCommand(UINT id) override;
    bool OnUpdateCommand(CommandState& state) override;
    void RecalcLayout() override;
    // "Lumaro - document" while the active child is restored; only "Lumaro"
    // while it is maximised, since the system then adds " - [child]" itself.
    void OnUpdateFrameTitle() override;

protected:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    LRESULT DefaultProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    HWND PaneWindow() const override { return mdiClient_; }

private:
    bool CreateMdiClient();
    void SwitchMenu(HMENU menu);
    static HMENU WindowMenuOf(HMENU menu);

    HWND mdiClient_ = nullptr;
    HMENU currentMenu_ = nullptr;
};
