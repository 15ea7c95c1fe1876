#pragma once
#include "framework/mdi_child_frame.h"

// A file comparison window inside the main frame; keeps the main frame's
// tab panel told of its life, activation and title.
class CLumaroFrame : public MdiChildFrame {
public:
    bool LoadFrame(UINT resourceId, DWORD style, FrameWindow* parent, FrameCreateContext* context,
                   const char* className, bool addToTitle = true) override;

protected:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    void OnActivated() override;
    void OnTitleChanged() override;
    bool CreateMaximized() const override;
};
