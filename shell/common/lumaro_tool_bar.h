#pragma once
#include "framework/tool_bar.h"

// The flat toolbar of Lumaro's windows: a gripper at its start by which the
// user drags it to any edge of its frame (the edge is kept with the frame's
// bar layout), and no traces left behind when it moves.
class CLumaroToolBar : public ToolBar {
public:
    explicit CLumaroToolBar(UINT id = kBarId);

    // As ToolBar::Create, made dockable on every edge.
    bool Create(FrameWindow& frame, UINT toolbarResourceId, const char* windowText);

    SIZE CalcFixedLayout(bool stretch, bool horizontal) override;
    bool IsDragging() const { return dragging_; }

protected:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

private:
    bool IsVertical() const { return IsVerticalSide(Side()); }
    void PaintGripper();
    void DockNearPointer();
    void EndDrag();

    FrameWindow* frame_ = nullptr;
    bool dragging_ = false;
    RECT previousPlace_{};  // in the parent's coordinates, before a move
};
