#pragma once
#include <windows.h>

#include <commctrl.h>

#include <string>

#include "framework/dialog.h"

class CPropertySheet;

// One page of a property sheet: a child dialog that the system's property
// sheet makes from a dialog template (whose caption names the tab) when the
// page is first shown. Its fields are saved and validated whenever the page
// is left, for another tab or by OK; a field that fails keeps the page, with
// the standard message shown by the data exchange.
class CPropertyPage : public Dialog {
public:
    explicit CPropertyPage(UINT templateId);
    // A page from a template in memory, which must outlive the sheet's run;
    // title names its tab.
    CPropertyPage(const DLGTEMPLATE* memoryTemplate, std::string title);

    // What the system's sheet needs to make this page.
    PROPSHEETPAGEA Description();
    CPropertySheet* Sheet() const { return sheet_; }
    // The page's window once it was shown, null before.
    HWND PageWindow() const { return DialogWindow(); }
    // The sheet's window, null while the page has none.
    HWND SheetWindow() const;

protected:
    // The page is about to show; false refuses it.
    virtual bool OnSetActive();
    // The page is being left, for another page or by OK. The default saves
    // and validates the fields; false keeps the page.
    virtual bool OnKillActive();
    // OK was pressed and the page being left accepted it.
    virtual void OnApply();
    // WM_HELP and WM_CONTEXTMENU, the one place where a page answers help
    // requests; true when handled. The default leaves them to the system.
    virtual bool OnContextHelp(UINT message, WPARAM wParam, LPARAM lParam);

    INT_PTR OnMessage(UINT message, WPARAM wParam, LPARAM lParam, bool& handled) override;

private:
    friend class CPropertySheet;
    // The sheet gives the page's WM_INITDIALOG the page description; the
    // object is in its lParam.
    static INT_PTR CALLBACK PageProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);
    INT_PTR OnNotify(const NMHDR& header, bool& handled);

    CPropertySheet* sheet_ = nullptr;
    std::string title_;
};
