#pragma once
#include <windows.h>

// The printer the program prints on: the system's default printer until
// Printer Setup chooses another, for the rest of the run.
class AppPrinter {
public:
    static AppPrinter& Instance();
    ~AppPrinter();

    // The system's printer setup dialog; true when the user chose OK.
    bool Setup(HWND owner);
    // A device context for the chosen printer, or null when there is no
    // printer. The caller deletes it.
    HDC CreatePrinterDC();

private:
    AppPrinter() = default;
    bool TakeDefault();

    HGLOBAL devMode_ = nullptr;
    HGLOBAL devNames_ = nullptr;
};
