// The folder comparison view's printing: the print dialog with the folder
// options, and the rows the list shows when printing starts.
#include <memory>

#include "folder_compare/folder_comparison_doc.h"
#include "folder_compare/folder_comparison_view.h"
#include "folder_compare/folder_list_box.h"
#include "folder_compare/folder_printout.h"
#include "framework/command_target.h"
#include "framework/print_info.h"
#include "resources/resource_ids.h"
#include "shell/common/application_services.h"
#include "shell/common/print_options.h"

// Routes print commands to shared printing helpers, and OnBeginPrinting builds a CFolderPrintout
// from the rows the list model holds at that moment, the settings and the document's two folders.
// The printout is laid out against both the printer and the screen DC, sets the page count, and
// the application's options are turned off until OnEndPrinting drops the printout and turns them
// back on. OnPrepareDC and OnPrint do nothing while no printout exists.
bool CFolderComparisonView::OnPrintCommand(UINT id)
{
    return RunPrintCommand(*this, id);
}

bool CFolderComparisonView::OnUpdatePrintCommand(CommandState& state)
{
    switch (state.Id()) {
    case ID_FILE_PRINT:
    case ID_FILE_PRINT_PREVIEW:
    // All three print commands are enabled, and any other id returns false so that another handler
    // decides it.
    case ID_FILE_PRINT_SETUP: state.Enable(true); return true;
    default: return false;
    }
}

bool CFolderComparisonView::OnPreparePrinting(PrintInfo& info)
{
    return PreparePrintingWithDialog(*this, Settings(), kFolderPrintOptions, info);
}

void CFolderComparisonView::OnBeginPrinting(HDC dc, PrintInfo& info)
{
    CFolderComparisonDoc* document = GetFolderDocument();
    // A missing list or document gives an empty row list or empty folder names rather than no
    // printout.
    printout_ = std::make_unique<CFolderPrintout>(
        list_ ? TakeFolderPrintRows(list_->Model()) : std::vector<FolderPrintRow>{}, Settings(),
        document ? document->GetFolder(0) : std::string(), document ? document->GetFolder(1) : std::string());
    // The screen DC is borrowed only for Begin and released right after it.
    HDC screen = GetDC(Handle());
    printout_->Begin(dc, screen);
    ReleaseDC(Handle(), screen);
    // The page count is read after Begin has seen both DCs.
    info.maxPage = printout_->PageCount();
    if (ApplicationServices* app = ApplicationServices::Current())
        app->SetOptionsAvailable(false);
}

void CFolderComparisonView::OnPrepareDC(HDC dc, PrintInfo* info)
{
    if (printout_ && info)
        printout_->PrepareDC(dc);
}

void CFolderComparisonView::OnPrint(HDC dc, PrintInfo& info)
{
    if (printout_)
        printout_->PrintPage(dc, info.currentPage);
}

void CFolderComparisonView::OnEndPrinting(HDC, PrintInfo&)
{
    printout_.reset();
    if (ApplicationServices* app = ApplicationServices::Current())
        app->SetOptionsAvailable(true);
}
