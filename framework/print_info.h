#pragma once
#include <windows.h>

#include <string>

#include "foundation/print_page_range.h"

// What a print job or a preview tells the view it prints, and what the view
// tells it back: the page range and whether to go on.
struct PrintInfo {
    bool preview = false;
    bool continuePrinting = true;
    int minPage = 1;
    int maxPage = kPrintToTheEnd;
    int fromPage = 1;
    int toPage = kPrintToTheEnd;
    int currentPage = 1;
    // The printer's device context, made by DoPreparePrinting; the job
    // deletes it.
    HDC printerDC = nullptr;
    // The printer's name and port, for messages.
    std::string printerName;
    std::string documentName;
};

// Makes the printer's device context for a job from the application's
// printer, without a dialog. False, after saying why, when there is none.
bool DoPreparePrinting(PrintInfo& info);
