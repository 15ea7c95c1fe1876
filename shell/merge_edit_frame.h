#pragma once
#include "shell/common/lumaro_tool_bar.h"
#include "shell/lumaro_frame.h"

// A merge editor window inside the main frame, with the Editing toolbar
// (shown or hidden by its own command, its choice kept from run to run).
class CMergeEditFrame : public CLumaroFrame {
public:
    CMergeEditFrame();

    CLumaroToolBar& EditingToolBar() { return editingBar_; }

protected:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

private:
    CLumaroToolBar editingBar_;
};
