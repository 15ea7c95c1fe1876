// The folder comparison view's printing: the print dialog with the folder
// options, and the rows the list shows when printing starts.
#include <memory>

#include "folder_compare/folder_comparison_doc.h"
#include "folder_compare/folder_comparison_view.h"
#include "folder_compare/folder_list_box.h"
#include "folder_compare/folder_printout.h"
#include "framework/app_printer.h"
#include "framework/command_target.h"
#include "framework/print_info.h"
#include "framework/print_job.h"
#include "framework/print_preview.h"
#include "options/settings_store.h"
#include "resources/resource_ids.h"
#include "shell/common/application_services.h"
#include "shell/common/modal_dialogs.h"
#include "shell/common/print_dialog.h"

bool CFolderComparisonView::OnPrintCommand(UINT id)
{
    HWND frame = GetAncestor(Handle(), GA_ROOT);
    switch (id) {
    case ID_FILE_PRINT: RunPrintJob(*this); return true;
    case ID_FILE_PRINT_PREVIEW:
        // Print in the preview closes it first, then prints as the menu does.
        if (RunPrintPreview(*this))
            PostMessageA(frame, WM_COMMAND, ID_FILE_PRINT, 0);
        return true;
    case ID_FILE_PRINT_SETUP:
        RunWithAllWindowsDisabled([frame] { return static_cast<INT_PTR>(AppPrinter::Instance().Setup(frame)); });
        return true;
    default: return false;
    }
}

bool CFolderComparisonView::OnUpdatePrintCommand(CommandState& state)
{
    switch (state.Id()) {
    case ID_FILE_PRINT:
    case ID_FILE_PRINT_PREVIEW:
    case ID_FILE_PRINT_SETUP: state.Enable(true); return true;
    default: return false;
    }
}

bool CFolderComparisonView::OnPreparePrinting(PrintInfo& info)
{
    if (!info.preview) {
        CSettingsStore& settings = Settings();
        CPrintDlg dialog(GetAncestor(Handle(), GA_ROOT));
        dialog.leftMargin = settings.GetReal(RealSlot::FolderPrintLeftMargin);
        dialog.rightMargin = settings.GetReal(RealSlot::FolderPrintRightMargin);
        dialog.topMargin = settings.GetReal(RealSlot::FolderPrintTopMargin);
        dialog.bottomMargin = settings.GetReal(RealSlot::FolderPrintBottomMargin);
        dialog.marginUnits = settings.GetInteger(IntegerSlot::FolderPrintMarginUnits);
        dialog.showLineNumbers = settings.GetInteger(IntegerSlot::FolderPrintShowLineNumbers);
        dialog.textScale = settings.GetInteger(IntegerSlot::FolderPrintTextScale);
        dialog.onlyPagesWithChanges = settings.GetInteger(IntegerSlot::PrintOnlyPagesWithChanges);
        const INT_PTR result = dialog.DoModal();
        if (result != CPrintDlg::kPrint && result != CPrintDlg::kClose && result != CPrintDlg::kPreview)
            return false;
        settings.SetReal(RealSlot::FolderPrintLeftMargin, dialog.leftMargin);
        settings.SetReal(RealSlot::FolderPrintRightMargin, dialog.rightMargin);
        settings.SetReal(RealSlot::FolderPrintTopMargin, dialog.topMargin);
        settings.SetReal(RealSlot::FolderPrintBottomMargin, dialog.bottomMargin);
        settings.SetInteger(IntegerSlot::FolderPrintMarginUnits, dialog.marginUnits);
        settings.SetInteger(IntegerSlot::FolderPrintShowLineNumbers, dialog.showLineNumbers);
        settings.SetInteger(IntegerSlot::FolderPrintTextScale, dialog.textScale);
        settings.SetInteger(IntegerSlot::PrintOnlyPagesWithChanges, dialog.onlyPagesWithChanges);
        if (result == CPrintDlg::kPreview)
            PostMessageA(GetAncestor(Handle(), GA_ROOT), WM_COMMAND, ID_FILE_PRINT_PREVIEW, 0);
        if (result != CPrintDlg::kPrint)
            return false;
        info.fromPage = dialog.fromPage;
        info.toPage = dialog.toPage > 0 ? dialog.toPage : 0xFFFF;
    }
    return DoPreparePrinting(info);
}

void CFolderComparisonView::OnBeginPrinting(HDC dc, PrintInfo& info)
{
    CFolderComparisonDoc* document = GetFolderDocument();
    printout_ = std::make_unique<CFolderPrintout>(
        list_ ? TakeFolderPrintRows(list_->Model()) : std::vector<FolderPrintRow>{}, Settings(),
        document ? document->GetFolder(0) : std::string(), document ? document->GetFolder(1) : std::string());
    HDC screen = GetDC(Handle());
    printout_->Begin(dc, screen);
    ReleaseDC(Handle(), screen);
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
