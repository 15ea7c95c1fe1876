#pragma once
#include <string>

#include "framework/mdi_frame.h"
#include "framework/status_bar.h"
#include "shell/common/lumaro_tool_bar.h"
#include "shell/common/menu_icon_support.h"
#include "shell/tab_panel_control_bar.h"

class CMainFrameDropTarget;

// The program's MDI frame: file comparison windows live inside it. Carries
// the toolbar, status bar and tab panel, takes dropped files, asks before
// the program exits, and receives the worker threads' reports. Its menus,
// the comparison windows' menus and their context menus show pictures.
class CMainFrame : public MdiFrame, public CMenuIconSupport {
public:
    CMainFrame();
    ~CMainFrame() override;

    // A message box owned by the frame; one at a time, whoever asks.
    void ShowMessage(const std::string& text, const std::string& caption, UINT style);

    CTabPanelControlBar& TabPanel() { return tabPanel_; }

    bool OnCommand(UINT id) override;
    // WM_HELP: a message box's Help, F1 on a menu item, or help on the
    // active window.
    void OnHelp(const HELPINFO& info);
    bool OnUpdateCommand(CommandState& state) override;

protected:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    void OnClose() override;

private:
    bool CreateBars();
    bool FileWindowsOpen() const;
    static std::string BarStateSection();

    HANDLE messageMutex_ = nullptr;
    CLumaroToolBar toolBar_;
    StatusBar statusBar_;
    CTabPanelControlBar tabPanel_;
    CMainFrameDropTarget* dropTarget_ = nullptr;
};
