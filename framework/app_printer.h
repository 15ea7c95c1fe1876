#pragma once
#include <windows.h>

#include <string>

// The printer the program prints on: the system's default printer until
// Printer Setup chooses another, for the rest of the run.
class AppPrinter {
public:
    static AppPrinter& Instance();
    ~AppPrinter();

    // True when there is a printer to print on; otherwise says so in a
    // message box (a fresh system has none).
    bool EnsurePrinter();
    // The system's printer setup dialog; true when the user chose OK. Without
    // a printer, the message of EnsurePrinter in its place.
    bool Setup(HWND owner);
    // A device context for the chosen printer, or null (GetLastError tells
    // why). The caller deletes it.
    HDC CreatePrinterDC();
    // The chosen printer's name and port, for messages: "Name" (PORT).
    std::string Description() const;

private:
    AppPrinter() = default;
    bool TakeDefault();
    static bool AnyPrinterInstalled();

    HGLOBAL devMode_ = nullptr;
    HGLOBAL devNames_ = nullptr;
};
