#pragma once
#include <windows.h>

#include <string>
#include <vector>

class CPropertyPage;

// A modal property sheet over the system's own (comctl32): a tab for each
// page added, OK, Cancel and Apply. A page that is left saves and validates
// its fields and may refuse; OK asks the page shown, then tells every page
// that was shown. No page marks itself changed, so Apply stays disabled.
class CPropertySheet {
public:
    CPropertySheet(std::string caption, HWND parent);
    CPropertySheet(const CPropertySheet&) = delete;
    CPropertySheet& operator=(const CPropertySheet&) = delete;
    virtual ~CPropertySheet();

    // Pages appear in the order added; they must outlive the modal run.
    void AddPage(CPropertyPage& page);
    int PageCount() const { return static_cast<int>(pages_.size()); }
    // The page to show first (before DoModal); out of range means the first.
    void SetActivePage(int index) { startPage_ = index; }
    // The index of the page shown last: after the run, the page that was
    // active when the sheet closed.
    int ActivePageIndex() const { return activePage_; }

    // IDOK when OK closed the sheet, IDCANCEL when it was cancelled, -1 when
    // it could not be shown. Without a parent, the application's main window
    // owns it.
    virtual INT_PTR DoModal();
    // The sheet's window while it runs.
    HWND Handle() const { return hwnd_; }

protected:
    // The sheet's window is made and holds its first page; it is not shown
    // yet.
    virtual void OnInitialized();

private:
    friend class CPropertyPage;
    static int CALLBACK SheetCallback(HWND hwnd, UINT message, LPARAM lParam);
    void PageActivated(const CPropertyPage& page);
    void PageApplied() { applied_ = true; }

    std::string caption_;
    HWND parent_;
    std::vector<CPropertyPage*> pages_;
    int startPage_ = 0;
    int activePage_ = 0;
    bool applied_ = false;
    HWND hwnd_ = nullptr;
};
