#pragma once
#include <windows.h>

#include "framework/window.h"

class FilePanelHost;

// The narrow window between the two panels: for every difference block in
// view, a bracket beside each panel joined by a line, and optionally the
// centre marker on which linked scrolling aligns the panels.
class CLinesWin : public Window {
public:
    explicit CLinesWin(FilePanelHost& host) : host_(host) {}

    // A visible child of the view (clip-siblings, no border, no id).
    bool Create(HWND view);

protected:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

private:
    void OnPaint();

    FilePanelHost& host_;
    int width_ = 0;
    int height_ = 0;
};
