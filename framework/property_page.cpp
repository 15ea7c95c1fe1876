/*
 * Adapts a Dialog to one page of the system's property sheet. Description fills the PROPSHEETPAGEA
 * that CPropertySheet passes to PropertySheetA, carrying this object in lParam so PageProc can
 * attach it when WM_INITDIALOG arrives. From then on DialogProc drives the page, and OnMessage
 * turns the sheet's PSN_ notifications into OnSetActive, OnKillActive and OnApply, reporting
 * activation and OK back to the owning sheet.
 */
#include "framework/property_page.h"

#include <utility>

#include "framework/app_base.h"
#include "framework/property_sheet.h"

CPropertyPage::CPropertyPage(UINT templateId) : Dialog(templateId, nullptr) {}

CPropertyPage::CPropertyPage(const DLGTEMPLATE* memoryTemplate, std::string title)
    : Dialog(memoryTemplate, nullptr), title_(std::move(title))
{}

PROPSHEETPAGEA CPropertyPage::Description()
{
    PROPSHEETPAGEA page{};
    page.dwSize = sizeof page;
    page.dwFlags = PSP_DEFAULT;
    AppBase* app = AppBase::Current();
    // Without a current application or instance, the module of the running program is used.
    page.hInstance = app && app->Instance() ? app->Instance() : GetModuleHandleA(nullptr);
    if (MemoryTemplate()) {
        // A template in memory has no resource to name the tab, so PSP_USETITLE takes title_,
        // which lives as long as the page.
        page.dwFlags = PSP_DLGINDIRECT | PSP_USETITLE;
        page.pResource = MemoryTemplate();
        page.pszTitle = title_.c_str();
    } else {
        page.pszTemplate = MAKEINTRESOURCEA(TemplateId());
    }
    page.pfnDlgProc = PageProc;
    // PageProc reads this pointer back from the description on WM_INITDIALOG.
    page.lParam = reinterpret_cast<LPARAM>(this);
    return page;
}

HWND CPropertyPage::SheetWindow() const
{
    // The system sheet is the parent of each page window.
    return PageWindow() ? GetParent(PageWindow()) : nullptr;
}

bool CPropertyPage::OnSetActive()
{
    return true;
}

bool CPropertyPage::OnKillActive()
{
    return UpdateData(true);
}

void CPropertyPage::OnApply() {}

bool CPropertyPage::OnContextHelp(UINT message, WPARAM wParam, LPARAM lParam)
{
    (void)message;
    (void)wParam;
    (void)lParam;
    return false;
}

INT_PTR CPropertyPage::OnMessage(UINT message, WPARAM wParam, LPARAM lParam, bool& handled)
{
    handled = false;
    switch (message) {
    case WM_NOTIFY: return OnNotify(*reinterpret_cast<const NMHDR*>(lParam), handled);
    case WM_HELP:
    // TRUE is returned either way; the handled flag tells whether OnContextHelp took the request.
    case WM_CONTEXTMENU: handled = OnContextHelp(message, wParam, lParam); return TRUE;
    default: return 0;
    }
}

INT_PTR CPropertyPage::OnNotify(const NMHDR& header, bool& handled)
{
    // Notifications from the page's own controls are not the sheet's.
    if (header.hwndFrom != SheetWindow())
        return 0;
    switch (header.code) {
    case PSN_SETACTIVE:
        handled = true;
        // Returning -1 for PSN_SETACTIVE makes the sheet refuse this page.
        if (!OnSetActive())
            return -1;
        if (sheet_)
            sheet_->PageActivated(*this);
        return 0;
    // For PSN_KILLACTIVE, FALSE lets the page be left and TRUE keeps it, the opposite of
    // OnKillActive's result.
    case PSN_KILLACTIVE: handled = true; return OnKillActive() ? FALSE : TRUE;
    case PSN_APPLY:
        handled = true;
        OnApply();
        if (sheet_)
            sheet_->PageApplied();
        // PSNRET_NOERROR accepts the apply, so OK can close the sheet.
        return PSNRET_NOERROR;
    default: return 0;
    }
}

INT_PTR CALLBACK CPropertyPage::PageProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_INITDIALOG) {
        const auto* description = reinterpret_cast<const PROPSHEETPAGEA*>(lParam);
        auto* page = description ? reinterpret_cast<CPropertyPage*>(description->lParam) : nullptr;
        if (!page)
            return FALSE;
        // DialogProc expects a Dialog pointer in lParam on WM_INITDIALOG, so the page pointer is
        // converted to its Dialog base; a description without a page returns FALSE.
        return DialogProc(hwnd, message, wParam, reinterpret_cast<LPARAM>(static_cast<Dialog*>(page)));
    }
    // All later messages pass through unchanged.
    return DialogProc(hwnd, message, wParam, lParam);
}
