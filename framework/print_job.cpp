#include "framework/print_job.h"

#include <algorithm>
#include <string>

#include "foundation/system_error_text.h"
#include "framework/app_base.h"
#include "framework/app_printer.h"
#include "framework/frame_window.h"
#include "framework/print_info.h"
#include "framework/view.h"
#include "framework/window.h"

namespace {

void ReportPrinterFailure(const char* what)
{
    const DWORD error = GetLastError();
    std::string text = std::string("Printing failed while ") + what + ".";
    if (error)
        text += std::string("\n") + GetSystemErrorText(error).c_str();
    AppMessageBox(text, MB_OK | MB_ICONEXCLAMATION);
}

}  // namespace

bool DoPreparePrinting(PrintInfo& info)
{
    if (info.printerDC)
        return true;
    info.printerDC = AppPrinter::Instance().CreatePrinterDC();
    if (!info.printerDC) {
        AppMessageBox("No printer is installed. Use the Printers control panel to add one.",
                      MB_OK | MB_ICONEXCLAMATION);
        return false;
    }
    return true;
}

void RunPrintJob(View& view)
{
    PrintInfo info;
    if (FrameWindow* frame = view.ParentFrame())
        info.documentName = WindowText(frame->Handle());
    if (!view.OnPreparePrinting(info) || !info.printerDC) {
        if (info.printerDC)
            DeleteDC(info.printerDC);
        return;
    }
    HDC dc = info.printerDC;
    DOCINFOA document{};
    document.cbSize = sizeof document;
    document.lpszDocName = info.documentName.empty() ? "Lumaro" : info.documentName.c_str();
    if (StartDocA(dc, &document) <= 0) {
        ReportPrinterFailure("starting the document");
        DeleteDC(dc);
        return;
    }
    view.OnBeginPrinting(dc, info);
    const int first = std::max(info.fromPage, info.minPage);
    const int last = std::min(info.toPage, info.maxPage);
    bool failed = false;
    for (int page = first; page <= last && !failed; ++page) {
        info.currentPage = page;
        if (StartPage(dc) <= 0) {
            ReportPrinterFailure("starting a page");
            failed = true;
            break;
        }
        view.OnPrepareDC(dc, &info);
        if (!info.continuePrinting) {
            EndPage(dc);
            break;
        }
        view.OnPrint(dc, info);
        if (EndPage(dc) <= 0) {
            ReportPrinterFailure("ending a page");
            failed = true;
        }
    }
    view.OnEndPrinting(dc, info);
    if (failed)
        AbortDoc(dc);
    else if (EndDoc(dc) <= 0)
        ReportPrinterFailure("ending the document");
    DeleteDC(dc);
}
