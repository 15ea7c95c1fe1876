/*
 * Prints a view through the GDI document calls. The view prepares the job and its printer DC, lays
 * its pages out, then PrintPages runs StartPage, OnPrepareDC, OnPrint and EndPage for each page.
 * On every path after OnBeginPrinting, OnEndPrinting is called and the DC deleted. A failure is
 * carried as a PrinterFailure and reported once with the system's text.
 */
#include "framework/print_job.h"

#include <string>

#include "foundation/print_page_range.h"
#include "foundation/system_error_text.h"
#include "framework/app_base.h"
#include "framework/app_printer.h"
#include "framework/frame_window.h"
#include "framework/print_info.h"
#include "framework/view.h"
#include "framework/window.h"

namespace {

// error: GetLastError right after the call that failed.
void ReportPrinterFailure(const PrintInfo& info, const char* what, DWORD error)
{
    std::string text = "Printing on " + info.printerName + " failed while " + what + ".";
    // An error of zero adds no system text.
    if (error)
        text += std::string("\n") + GetSystemErrorText(error).c_str();
    AppMessageBox(text, MB_OK | MB_ICONEXCLAMATION);
}

struct PrinterFailure {
    const char* what = nullptr;  // null when nothing failed
    DWORD error = 0;
};

// Prints the pages, each between StartPage and EndPage.
PrinterFailure PrintPages(View& view, HDC dc, PrintInfo& info, const PrintPageRange& pages)
{
    // The range is inclusive. OnPrepareDC may clear continuePrinting: with pages 1 to 5 and a stop
    // at 3, pages 1 and 2 print, and page 3 is started and ended with nothing drawn.
    for (int page = pages.first; page <= pages.last; ++page) {
        info.currentPage = page;
        if (StartPage(dc) <= 0)
            return {"starting a page", GetLastError()};
        view.OnPrepareDC(dc, &info);
        if (!info.continuePrinting) {
            EndPage(dc);
            break;
        }
        view.OnPrint(dc, info);
        if (EndPage(dc) <= 0)
            return {"ending a page", GetLastError()};
    }
    return {};
}

}  // namespace

bool DoPreparePrinting(PrintInfo& info)
{
    // A DC already made is kept, so a second call changes nothing.
    if (info.printerDC)
        return true;
    AppPrinter& printer = AppPrinter::Instance();
    if (!printer.EnsurePrinter())
        return false;
    info.printerDC = printer.CreatePrinterDC();
    // The error is read at once, before Description can overwrite it.
    const DWORD error = GetLastError();
    info.printerName = printer.Description();
    if (!info.printerDC) {
        ReportPrinterFailure(info, "preparing the printer", error);
        return false;
    }
    return true;
}

void RunPrintJob(View& view)
{
    PrintInfo info;
    if (FrameWindow* frame = view.ParentFrame())
        info.documentName = WindowText(frame->Handle());
    // The view may refuse after making a DC; it is deleted here.
    if (!view.OnPreparePrinting(info) || !info.printerDC) {
        if (info.printerDC)
            DeleteDC(info.printerDC);
        return;
    }
    HDC dc = info.printerDC;
    // The view lays its pages out before any job starts: a range without a
    // page in it starts none, rather than an empty job that looks printed.
    view.OnBeginPrinting(dc, info);
    const PrintPageRange pages = PagesToPrint(info.fromPage, info.toPage, info.minPage, info.maxPage);
    if (pages.Empty()) {
        view.OnEndPrinting(dc, info);
        DeleteDC(dc);
        AppMessageBox(DescribeEmptyPageRange(info.fromPage, info.toPage, info.minPage, info.maxPage),
                      MB_OK | MB_ICONINFORMATION);
        return;
    }
    DOCINFOA document{};
    document.cbSize = sizeof document;
    document.lpszDocName = info.documentName.empty() ? "Lumaro" : info.documentName.c_str();
    if (StartDocA(dc, &document) <= 0) {
        const DWORD error = GetLastError();
        view.OnEndPrinting(dc, info);
        DeleteDC(dc);
        ReportPrinterFailure(info, "starting the document", error);
        return;
    }
    PrinterFailure failure = PrintPages(view, dc, info, pages);
    view.OnEndPrinting(dc, info);
    // A job that failed half way is taken back whole.
    if (failure.what)
        AbortDoc(dc);
    else if (EndDoc(dc) <= 0)
        failure = {"ending the document", GetLastError()};
    DeleteDC(dc);
    if (failure.what)
        ReportPrinterFailure(info, failure.what, failure.error);
}
