// The file comparison view's printing: the print dialog before a job, the
// printout's pages during it.
#include <memory>

#include "engine/jobs/file_comparison_doc.h"
#include "file_compare/file_comparison_view.h"
#include "file_compare/file_printout.h"
#include "framework/command_target.h"
#include "framework/print_info.h"
#include "resources/resource_ids.h"
#include "shell/common/print_options.h"

bool CFileComparisonView::OnPrintCommand(UINT id)
{
    // Without results there is nothing to print.
    if ((id == ID_FILE_PRINT || id == ID_FILE_PRINT_PREVIEW) && !Results())
        return true;
    // Every other id, including print setup, goes to RunPrintCommand.
    return RunPrintCommand(*this, id);
}

bool CFileComparisonView::OnUpdatePrintCommand(CommandState& state)
{
    switch (state.Id()) {
    case ID_FILE_PRINT:
    case ID_FILE_PRINT_PREVIEW: state.Enable(Results() != nullptr); return true;
    // Print setup stays enabled even when there are no results.
    case ID_FILE_PRINT_SETUP: state.Enable(true); return true;
    default: return false;
    }
}

bool CFileComparisonView::OnPreparePrinting(PrintInfo& info)
{
    return PreparePrintingWithDialog(*this, WritableSettings(), kFilePrintOptions, info);
}

void CFileComparisonView::OnBeginPrinting(HDC dc, PrintInfo& info)
{
    const DiffResults* results = Results();
    CFileComparisonDoc* document = GetComparisonDocument();
    if (!results || !document) {
        // A maximum page of zero reports that there are no pages.
        info.maxPage = 0;
        return;
    }
    // A printout is built for each job from the current results, the settings and the document's
    // two paths. It lives until OnEndPrinting resets it.
    printout_ = std::make_unique<CFilePrintout>(*results, Settings(), document->GetPath(0).c_str(),
                                                document->GetPath(1).c_str());
    // Begin gets the printer DC together with a screen DC, and the screen DC is released right
    // after.
    HDC screen = GetDC(Handle());
    printout_->Begin(dc, screen);
    ReleaseDC(Handle(), screen);
    info.maxPage = printout_->MaximumPage();
}

void CFileComparisonView::OnPrepareDC(HDC dc, PrintInfo* info)
{
    // A DC is prepared only while a printout exists and the call comes with print information.
    if (printout_ && info)
        printout_->PrepareDC(dc);
}

void CFileComparisonView::OnPrint(HDC dc, PrintInfo& info)
{
    if (printout_)
        printout_->PrintPage(dc, info.currentPage);
}

void CFileComparisonView::OnEndPrinting(HDC, PrintInfo&)
{
    printout_.reset();
}
