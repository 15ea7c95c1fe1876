#pragma once
#include <windows.h>

#include "options/settings_slots.h"

class CSettingsStore;
class View;
struct PrintInfo;

// Where a kind of printout keeps its print options in the settings.
struct PrintOptionSlots {
    RealSlot leftMargin;
    RealSlot rightMargin;
    RealSlot topMargin;
    RealSlot bottomMargin;
    IntegerSlot marginUnits;
    IntegerSlot lineNumbers;
    IntegerSlot textScale;
    bool wraps;  // folder printouts do not wrap: their dialog leaves the wrap controls off
    IntegerSlot wrapSetting;
};
extern const PrintOptionSlots kFilePrintOptions;
extern const PrintOptionSlots kFolderPrintOptions;

// The print dialog on these options and the changes-only flag. Print, Close
// and Preview store what the dialog shows; Cancel stores nothing. Returns the
// dialog's result (CPrintDlg::kPrint ...) and, for Print, the page range
// (toPage 0 for "to the end").
INT_PTR RunPrintDialog(HWND parent, CSettingsStore& settings, const PrintOptionSlots& slots, int& fromPage,
                       int& toPage);

// A comparison view's preparation of a job: outside preview, the print
// dialog first (its Preview button opens the preview instead, Close ends
// here), shown only when there is a printer; then the printer's device
// context for the chosen pages.
bool PreparePrintingWithDialog(View& view, CSettingsStore& settings, const PrintOptionSlots& slots, PrintInfo& info);

// The print commands of a comparison view: Print, Print Preview (whose Print
// button closes it and prints) and Printer Setup. False for other commands.
bool RunPrintCommand(View& view, UINT id);
