/*
 * Default host behaviour: status text and help message boxes go through the running application.
 */
#include "file_compare/file_panel_host.h"

#include "framework/app_base.h"
#include "framework/frame_window.h"

void FilePanelHost::SetStatusMessage(const std::string& text)
{
    AppBase* app = AppBase::Current();
    // Without an application or main window, the message is dropped.
    if (app && app->MainWindow())
        app->MainWindow()->SetMessageText(text);
}

int FilePanelHost::ShowMessageWithHelp(const std::string& text, UINT style, UINT helpContext)
{
    return AppMessageBox(text, style, helpContext);
}
