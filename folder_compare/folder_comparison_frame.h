#pragma once
#include "folder_compare/folder_status_bar.h"
#include "framework/frame_window.h"
#include "shell/common/lumaro_tool_bar.h"
#include "shell/common/menu_icon_support.h"

// A folder comparison window: a top-level frame of its own, outside the
// main frame. The application's main window follows it while it is active.
class CFolderComparisonFrame : public FrameWindow, public CMenuIconSupport {
public:
    // Sized as the user last left a folder window (512 x 384 at first),
    // inside the desktop's work area.
    bool LoadFrame(UINT resourceId, DWORD style, FrameWindow* parent, FrameCreateContext* context,
                   const char* className, bool addToTitle = true) override;
    // "<document title> - Folder Comparison", or "Folder Comparison" alone.
    void OnUpdateFrameTitle() override;

    CFolderStatusBar& FolderStatusBar() { return statusBar_; }
    CLumaroToolBar& FolderToolBar() { return toolBar_; }

    // Shift+F1, the context-help mode, is the window's own.
    bool OnCommand(UINT id) override;
    bool OnUpdateCommand(CommandState& state) override;

protected:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

private:
    bool CreateBars();
    void RememberSize() const;

    CLumaroToolBar toolBar_;
    CFolderStatusBar statusBar_;
};
