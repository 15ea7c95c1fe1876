#pragma once
#include <windows.h>
#include <commctrl.h>

#include <string>
#include <vector>

#include "shell/common/browse_button.h"
#include "shell/common/modal_dialogs.h"

// The Copy Files dialog: shows which entries of one side go where in the
// other side's tree, lets the user change the destination folder, and
// copies them without ever leaving a destination file half written.
//
// The caller fills the fields, runs DoModal and, on IDOK, keeps
// createFolders. DoModal gives IDOK after a complete copy (or with nothing
// to copy) and IDCANCEL otherwise; a copy that stops keeps the dialog open.
class CCopyFiles : public CLumaroModalDialog {
public:
    explicit CCopyFiles(HWND parent);
    ~CCopyFiles() override;

    std::string destinationPath;     // the field's text
    std::string sourceRoot;          // the source side's folder
    std::vector<std::string> paths;  // relative paths; folders end in a backslash
    bool createFolders = false;      // the check box, in and out

protected:
    bool OnInitDialog() override;
    void OnOK() override;
    bool OnCommand(WORD id, WORD code, HWND control) override;
    INT_PTR OnMessage(UINT message, WPARAM wParam, LPARAM lParam, bool& handled) override;
    void DoDataExchange(DataExchange& dx) override;
    const ContextHelpTable* HelpTable() const override;

private:
    void PlaceBrowseButton();
    void AddBrowseToolTip();
    void FillList();
    void FillDestinationColumn();
    void Browse();
    std::string DestinationText() const;
    // True when every file is in place.
    bool CopyFiles();

    CBrowseButton browseButton_;
    HIMAGELIST stateImages_ = nullptr;
    HIMAGELIST buttonImages_ = nullptr;
};
