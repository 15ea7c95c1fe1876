/*
 * Runs a modal comctl32 property sheet over the CPropertyPage objects added to it. AddPage links
 * each page back to the sheet; DoModal collects the pages' descriptions, picks the start page and
 * owner and calls PropertySheetA, while a thread-local pointer lets the static SheetCallback find
 * the sheet to record its window and call OnInitialized. Pages report activation and applying
 * through PageActivated and PageApplied, which set activePage_ and applied_ for the result.
 */
#include "framework/property_sheet.h"

#include <commctrl.h>

#include <utility>

#include "framework/app_base.h"
#include "framework/frame_window.h"
#include "framework/property_page.h"

namespace {

// The sheet whose window is being made: the system's callback carries no data
// of ours.
thread_local CPropertySheet* sheetBeingMade = nullptr;

}  // namespace

CPropertySheet::CPropertySheet(std::string caption, HWND parent) : caption_(std::move(caption)), parent_(parent) {}

CPropertySheet::~CPropertySheet()
{
    // Pages outliving the sheet are unlinked so they no longer report to it.
    for (CPropertyPage* page : pages_)
        page->sheet_ = nullptr;
}

void CPropertySheet::AddPage(CPropertyPage& page)
{
    page.sheet_ = this;
    pages_.push_back(&page);
}

void CPropertySheet::PageActivated(const CPropertyPage& page)
{
    for (size_t index = 0; index < pages_.size(); ++index) {
        // There is no break, so a page added twice reports its last index.
        if (pages_[index] == &page)
            activePage_ = static_cast<int>(index);
    }
}

void CPropertySheet::OnInitialized() {}

int CALLBACK CPropertySheet::SheetCallback(HWND hwnd, UINT message, LPARAM lParam)
{
    (void)lParam;
    // PSCB_INITIALIZED comes once the sheet window exists, before it is shown.
    if (message == PSCB_INITIALIZED && sheetBeingMade) {
        sheetBeingMade->hwnd_ = hwnd;
        sheetBeingMade->OnInitialized();
    }
    return 0;
}

INT_PTR CPropertySheet::DoModal()
{
    // Refused when there is nothing to show or when this sheet is already running, which hwnd_
    // marks.
    if (pages_.empty() || hwnd_)
        return -1;
    std::vector<PROPSHEETPAGEA> descriptions;
    for (CPropertyPage* page : pages_)
        descriptions.push_back(page->Description());
    // An out-of-range start falls back to the first page: index 5 with 3 pages starts at 0.
    const int start = startPage_ >= 0 && startPage_ < PageCount() ? startPage_ : 0;
    activePage_ = start;
    applied_ = false;

    HWND owner = parent_;
    if (!owner) {
        AppBase* app = AppBase::Current();
        if (app && app->MainWindow())
            owner = app->MainWindow()->Handle();
    }
    PROPSHEETHEADERA header{};
    header.dwSize = sizeof header;
    header.dwFlags = PSH_PROPSHEETPAGE | PSH_USECALLBACK;
    header.hwndParent = owner;
    AppBase* app = AppBase::Current();
    header.hInstance = app && app->Instance() ? app->Instance() : GetModuleHandleA(nullptr);
    header.pszCaption = caption_.c_str();
    header.nPages = static_cast<UINT>(descriptions.size());
    header.nStartPage = static_cast<UINT>(start);
    header.ppsp = descriptions.data();
    header.pfnCallback = SheetCallback;

    // The previous pointer is restored afterwards, so a sheet made while another is running on the
    // same thread leaves the outer one's pointer in place.
    CPropertySheet* outer = sheetBeingMade;
    sheetBeingMade = this;
    INT_PTR result = PropertySheetA(&header);
    sheetBeingMade = outer;
    hwnd_ = nullptr;
    if (result < 0)
        return -1;
    // IDOK only when some page received PSN_APPLY during the run.
    return applied_ ? IDOK : IDCANCEL;
}
