#pragma once
#include <windows.h>

#include <vector>

#include "shell/common/modal_dialogs.h"

// The file comparison and merge editor windows, in template and document
// order: the parent frame of every view of every document that is not a
// folder comparison. Each frame is listed once.
std::vector<HWND> CollectComparisonWindows();

// The Windows dialog: lists the given windows by their titles; switches to
// the selected ones or closes them.
class CWindowList : public CLumaroModalDialog {
public:
    CWindowList(HWND parent, std::vector<HWND> windows);

    // The windows still listed, in list order.
    const std::vector<HWND>& Windows() const { return windows_; }

    INT_PTR DoModal() override;

protected:
    bool OnInitDialog() override;
    void OnOK() override;
    bool OnCommand(WORD id, WORD code, HWND control) override;
    const ContextHelpTable* HelpTable() const override;

private:
    std::vector<int> SelectedIndices() const;
    void UpdateButtons();
    void UpdateHorizontalExtent();
    void CloseSelected();
    // Brings the selected windows forward, the first selected ending on top.
    void SwitchToSelected();

    std::vector<HWND> windows_;
    // The window "Switch To" activated last: it keeps the focus after the
    // dialog has closed.
    HWND switchedTo_ = nullptr;
};
