/*
 * Passes dropped file names straight on to the owning border.
 */
#include "file_compare/file_panel_drop_target.h"

#include "file_compare/file_panel_border.h"

void CFilePanelDropTarget::OnDropFiles(const std::vector<std::string>& names)
{
    border_.DropFiles(names);
}
