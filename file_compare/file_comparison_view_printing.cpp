// The file comparison view's printing: the print dialog before a job, the
// printout's pages during it.
#include <memory>

#include "engine/jobs/file_comparison_doc.h"
#include "file_compare/file_comparison_view.h"
#include "file_compare/file_printout.h"
#include "framework/app_printer.h"
#include "framework/command_target.h"
#include "framework/print_info.h"
#include "framework/print_job.h"
#include "framework/print_preview.h"
#include "options/settings_store.h"
#include "resources/resource_ids.h"
#include "shell/common/modal_dialogs.h"
#include "shell/common/print_dialog.h"

bool CFileComparisonView::OnPrintCommand(UINT id)
{
    switch (id) {
    case ID_FILE_PRINT:
        if (Results())
            RunPrintJob(*this);
        return true;
    case ID_FILE_PRINT_PREVIEW:
        // Print in the preview closes it first, then prints as the menu does.
        if (Results() && RunPrintPreview(*this))
            PostMessageA(GetAncestor(Handle(), GA_ROOT), WM_COMMAND, ID_FILE_PRINT, 0);
        return true;
    case ID_FILE_PRINT_SETUP: {
        HWND frame = GetAncestor(Handle(), GA_ROOT);
        RunWithAllWindowsDisabled([frame] { return static_cast<INT_PTR>(AppPrinter::Instance().Setup(frame)); });
        return true;
    }
    default: return false;
    }
}

bool CFileComparisonView::OnUpdatePrintCommand(CommandState& state)
{
    switch (state.Id()) {
    case ID_FILE_PRINT:
    case ID_FILE_PRINT_PREVIEW: state.Enable(Results() != nullptr); return true;
    case ID_FILE_PRINT_SETUP: state.Enable(true); return true;
    default: return false;
    }
}

bool CFileComparisonView::OnPreparePrinting(PrintInfo& info)
{
    if (!info.preview) {
        CSettingsStore& settings = WritableSettings();
        CPrintDlg dialog(GetAncestor(Handle(), GA_ROOT));
        dialog.leftMargin = settings.GetReal(RealSlot::FilePrintLeftMargin);
        dialog.rightMargin = settings.GetReal(RealSlot::FilePrintRightMargin);
        dialog.topMargin = settings.GetReal(RealSlot::FilePrintTopMargin);
        dialog.bottomMargin = settings.GetReal(RealSlot::FilePrintBottomMargin);
        dialog.showLineNumbers = settings.GetInteger(IntegerSlot::FilePrintShowLineNumbers);
        dialog.marginUnits = settings.GetInteger(IntegerSlot::FilePrintMarginUnits);
        dialog.textScale = settings.GetInteger(IntegerSlot::FilePrintTextScale);
        dialog.wrapSetting = settings.GetInteger(IntegerSlot::FilePrintWordWrap);
        dialog.onlyPagesWithChanges = settings.GetInteger(IntegerSlot::PrintOnlyPagesWithChanges);
        const INT_PTR result = dialog.DoModal();
        if (result == CPrintDlg::kPrint || result == CPrintDlg::kClose || result == CPrintDlg::kPreview) {
            settings.SetReal(RealSlot::FilePrintLeftMargin, dialog.leftMargin);
            settings.SetReal(RealSlot::FilePrintRightMargin, dialog.rightMargin);
            settings.SetReal(RealSlot::FilePrintTopMargin, dialog.topMargin);
            settings.SetReal(RealSlot::FilePrintBottomMargin, dialog.bottomMargin);
            settings.SetInteger(IntegerSlot::FilePrintShowLineNumbers, dialog.showLineNumbers);
            settings.SetInteger(IntegerSlot::FilePrintMarginUnits, dialog.marginUnits);
            settings.SetInteger(IntegerSlot::FilePrintTextScale, dialog.textScale);
            settings.SetInteger(IntegerSlot::FilePrintWordWrap, dialog.wrapSetting);
            settings.SetInteger(IntegerSlot::PrintOnlyPagesWithChanges, dialog.onlyPagesWithChanges);
        }
        if (result == CPrintDlg::kPreview)
            PostMessageA(GetAncestor(Handle(), GA_ROOT), WM_COMMAND, ID_FILE_PRINT_PREVIEW, 0);
        if (result != CPrintDlg::kPrint)
            return false;
        info.fromPage = dialog.fromPage;
        info.toPage = dialog.toPage > 0 ? dialog.toPage : 0xFFFF;
    }
    return DoPreparePrinting(info);
}

void CFileComparisonView::OnBeginPrinting(HDC dc, PrintInfo& info)
{
    const DiffResults* results = Results();
    CFileComparisonDoc* document = GetComparisonDocument();
    if (!results || !document) {
        info.maxPage = 0;
        return;
    }
    printout_ = std::make_unique<CFilePrintout>(*results, Settings(), document->GetPath(0).c_str(),
                                                document->GetPath(1).c_str());
    HDC screen = GetDC(Handle());
    printout_->Begin(dc, screen);
    ReleaseDC(Handle(), screen);
    info.maxPage = printout_->MaximumPage();
}

void CFileComparisonView::OnPrepareDC(HDC dc, PrintInfo* info)
{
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
