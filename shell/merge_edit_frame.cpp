#include "shell/merge_edit_frame.h"

#include <string>

#include "options/settings_store.h"
#include "resources/resource_ids.h"

namespace {

std::string BarStateSection()
{
    return std::string(kSettingsVersionLabel) + "\\EditBarState";
}

}  // namespace

// The bar's id is the command that shows and hides it: the frame toggles
// a bar whose id a command names.
CMergeEditFrame::CMergeEditFrame() : editingBar_(ID_VIEW_EDITING_TOOLBAR) {}

LRESULT CMergeEditFrame::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_CREATE: {
        const LRESULT created = CLumaroFrame::WindowProc(message, wParam, lParam);
        if (created == -1 || !editingBar_.Create(*this, IDR_EDITING_TOOLBAR, "Editing"))
            return -1;
        LoadBarState(BarStateSection());
        return created;
    }
    case WM_DESTROY: SaveBarState(BarStateSection()); break;
    default: break;
    }
    return CLumaroFrame::WindowProc(message, wParam, lParam);
}
