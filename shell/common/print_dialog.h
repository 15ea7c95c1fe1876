#pragma once
#include <windows.h>

#include "shell/common/modal_dialogs.h"

// The print dialog of file and folder comparisons: page range, line
// numbers, wrapping, text scale, margins, and whether only the pages that
// show changes print. The caller fills the fields, runs DoModal and, for
// kPrint, kClose and kPreview, reads them back.
class CPrintDlg : public CLumaroModalDialog {
public:
    static constexpr INT_PTR kPrint = 1;
    static constexpr INT_PTR kCancel = 2;
    static constexpr INT_PTR kClose = 4;
    static constexpr INT_PTR kPreview = 5;

    explicit CPrintDlg(HWND parent);

    int showLineNumbers = 0;
    int marginUnits = -1;  // 0 inches, 1 centimetres
    int onlyPagesWithChanges = 0;
    int fromPage = 1;
    int toPage = 0;  // 0 prints to the end
    double leftMargin = 0.5;
    double rightMargin = 0.5;
    double topMargin = 0.5;
    double bottomMargin = 0.5;
    int textScale = 100;
    // Wrap kind x 2 + wrap long lines; negative disables the wrap controls
    // and the changes-only check box (folder printing).
    int wrapSetting = -1;
    bool changed = false;

protected:
    bool OnInitDialog() override;
    bool OnCommand(WORD id, WORD code, HWND control) override;
    INT_PTR OnMessage(UINT message, WPARAM wParam, LPARAM lParam, bool& handled) override;
    void DoDataExchange(DataExchange& dx) override;
    const ContextHelpTable* HelpTable() const override;

private:
    void EndWith(INT_PTR result);
    void MarkChanged();
    void ShowWrapControls();
    void StepField(int spinId, int delta);
};
