#pragma once
#include "shell/common/dib_bitmap.h"
#include "shell/common/modal_dialogs.h"

// A static control that paints a private copy of the logo bitmap at its
// client origin, at the bitmap's own size.
class CStaticLogo {
public:
    // Takes over the painting of the dialog's static control.
    bool Attach(HWND control);
    int LogoWidth() const { return logo_.Width(); }
    int LogoHeight() const { return logo_.Height(); }

private:
    static LRESULT CALLBACK ControlProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);

    DibResource logo_;
    WNDPROC previousProc_ = nullptr;
};

// The About box: the logo above an OK button, laid out around the logo's size.
class CAboutDlg : public CLumaroModalDialog {
public:
    explicit CAboutDlg(HWND parent);

protected:
    bool OnInitDialog() override;
    const ContextHelpTable* HelpTable() const override;

private:
    void LayOut();

    CStaticLogo logo_;
};
