/*
 * Runs a preview with the same preparation as a print job, showing a wait cursor until the window
 * opens. The window lives in an inner scope, so it is gone before OnEndPrinting and the DC's
 * deletion. It is owned by the main window, or else by the view's root window.
 */
#include "framework/print_preview.h"

#include "framework/app_base.h"
#include "framework/frame_window.h"
#include "framework/print_info.h"
#include "framework/print_preview_window.h"
#include "framework/view.h"
#include "framework/window.h"

bool RunPrintPreview(View& view)
{
    HCURSOR previous = SetCursor(LoadCursorA(nullptr, IDC_WAIT));
    PrintInfo info;
    info.preview = true;
    if (FrameWindow* frame = view.ParentFrame())
        info.documentName = WindowText(frame->Handle());
    if (!view.OnPreparePrinting(info) || !info.printerDC) {
        if (info.printerDC)
            DeleteDC(info.printerDC);
        SetCursor(previous);
        return false;
    }
    view.OnBeginPrinting(info.printerDC, info);
    bool printAsked = false;
    {
        PrintPreviewWindow window(view, info);
        FrameWindow* main = AppBase::Current() ? AppBase::Current()->MainWindow() : nullptr;
        SetCursor(previous);
        window.Run(main ? main->Handle() : GetAncestor(view.Handle(), GA_ROOT));
        // PrintAsked is read while the window still exists.
        printAsked = window.PrintAsked();
    }
    view.OnEndPrinting(info.printerDC, info);
    DeleteDC(info.printerDC);
    return printAsked;
}
