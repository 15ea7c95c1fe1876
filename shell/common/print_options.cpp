/*
 * Connects comparison views to the print dialog and the settings store. RunPrintDialog loads the
 * dialog from a printout kind's slots, runs it, and stores the fields back for Print, Close and
 * Preview. PreparePrintingWithDialog runs the dialog before a real print job and copies its page
 * range into the print info. RunPrintCommand dispatches the three print menu commands.
 */
#include "shell/common/print_options.h"

#include "framework/app_printer.h"
#include "framework/print_info.h"
#include "framework/print_job.h"
#include "framework/print_preview.h"
#include "framework/view.h"
#include "options/settings_store.h"
#include "resources/resource_ids.h"
#include "shell/common/modal_dialogs.h"
#include "shell/common/print_dialog.h"

// Fields in PrintOptionSlots order: four margins, units, line numbers, scale, whether it wraps,
// and the wrap setting.
const PrintOptionSlots kFilePrintOptions{
    RealSlot::FilePrintLeftMargin,     RealSlot::FilePrintRightMargin,
    RealSlot::FilePrintTopMargin,      RealSlot::FilePrintBottomMargin,
    IntegerSlot::FilePrintMarginUnits, IntegerSlot::FilePrintShowLineNumbers,
    IntegerSlot::FilePrintTextScale,   true,
    IntegerSlot::FilePrintWordWrap,
};
// With wraps false, RunPrintDialog neither reads nor writes this wrap slot, and the dialog gets
// -1.
const PrintOptionSlots kFolderPrintOptions{
    RealSlot::FolderPrintLeftMargin,     RealSlot::FolderPrintRightMargin,
    RealSlot::FolderPrintTopMargin,      RealSlot::FolderPrintBottomMargin,
    IntegerSlot::FolderPrintMarginUnits, IntegerSlot::FolderPrintShowLineNumbers,
    IntegerSlot::FolderPrintTextScale,   false,
    IntegerSlot::FilePrintWordWrap,
};

INT_PTR RunPrintDialog(HWND parent, CSettingsStore& settings, const PrintOptionSlots& slots, int& fromPage, int& toPage)
{
    CPrintDlg dialog(parent);
    dialog.leftMargin = settings.GetReal(slots.leftMargin);
    dialog.rightMargin = settings.GetReal(slots.rightMargin);
    dialog.topMargin = settings.GetReal(slots.topMargin);
    dialog.bottomMargin = settings.GetReal(slots.bottomMargin);
    dialog.marginUnits = settings.GetInteger(slots.marginUnits);
    dialog.showLineNumbers = settings.GetInteger(slots.lineNumbers);
    dialog.textScale = settings.GetInteger(slots.textScale);
    // -1 turns off the dialog's wrap controls and its changes-only check box.
    dialog.wrapSetting = slots.wraps ? settings.GetInteger(slots.wrapSetting) : -1;
    // Both slot sets read and write this one changes-only setting.
    dialog.onlyPagesWithChanges = settings.GetInteger(IntegerSlot::PrintOnlyPagesWithChanges);
    const INT_PTR result = dialog.DoModal();
    // Cancel, or any other result, returns without touching the settings or the page range.
    if (result != CPrintDlg::kPrint && result != CPrintDlg::kClose && result != CPrintDlg::kPreview)
        return result;
    settings.SetReal(slots.leftMargin, dialog.leftMargin);
    settings.SetReal(slots.rightMargin, dialog.rightMargin);
    settings.SetReal(slots.topMargin, dialog.topMargin);
    settings.SetReal(slots.bottomMargin, dialog.bottomMargin);
    settings.SetInteger(slots.marginUnits, dialog.marginUnits);
    settings.SetInteger(slots.lineNumbers, dialog.showLineNumbers);
    settings.SetInteger(slots.textScale, dialog.textScale);
    if (slots.wraps)
        settings.SetInteger(slots.wrapSetting, dialog.wrapSetting);
    settings.SetInteger(IntegerSlot::PrintOnlyPagesWithChanges, dialog.onlyPagesWithChanges);
    fromPage = dialog.fromPage;
    toPage = dialog.toPage;
    return result;
}

bool PreparePrintingWithDialog(View& view, CSettingsStore& settings, const PrintOptionSlots& slots, PrintInfo& info)
{
    // In preview the dialog is skipped, and the print info keeps its own page range.
    if (!info.preview) {
        // Told before the dialog: without a printer nothing in it can print.
        if (!AppPrinter::Instance().EnsurePrinter())
            return false;
        // The dialog is owned by, and the commands are posted to, the view's top-level window.
        HWND frame = GetAncestor(view.Handle(), GA_ROOT);
        int fromPage = 1;
        int toPage = 0;
        const INT_PTR result = RunPrintDialog(frame, settings, slots, fromPage, toPage);
        if (result == CPrintDlg::kPreview)
            PostMessageA(frame, WM_COMMAND, ID_FILE_PRINT_PREVIEW, 0);
        if (result != CPrintDlg::kPrint)
            return false;
        info.fromPage = fromPage;
        // A to-page of 0 ("End") becomes kPrintToTheEnd; from 2 to 0 prints page 2 through the
        // last page.
        info.toPage = toPage > 0 ? toPage : kPrintToTheEnd;
    }
    return DoPreparePrinting(info);
}

bool RunPrintCommand(View& view, UINT id)
{
    HWND frame = GetAncestor(view.Handle(), GA_ROOT);
    switch (id) {
    case ID_FILE_PRINT: RunPrintJob(view); return true;
    case ID_FILE_PRINT_PREVIEW:
        // When RunPrintPreview returns true, ID_FILE_PRINT is posted to the frame and comes back
        // here as a print job after the preview call has returned.
        if (RunPrintPreview(view))
            PostMessageA(frame, WM_COMMAND, ID_FILE_PRINT, 0);
        return true;
    case ID_FILE_PRINT_SETUP:
        // Printer setup from the menu runs with the program's windows disabled, like the modal
        // dialogs.
        RunWithAllWindowsDisabled([frame] { return static_cast<INT_PTR>(AppPrinter::Instance().Setup(frame)); });
        return true;
    default: return false;
    }
}
