#include "framework/app_printer.h"

#include <commdlg.h>

#include "framework/app_base.h"

namespace {

constexpr char kNoPrinterText[] =
    "No printer is installed.\nAdd a printer in the printer settings of Windows, then try again.";

}  // namespace

AppPrinter& AppPrinter::Instance()
{
    static AppPrinter printer;
    return printer;
}

AppPrinter::~AppPrinter()
{
    if (devMode_)
        GlobalFree(devMode_);
    if (devNames_)
        GlobalFree(devNames_);
}

bool AppPrinter::TakeDefault()
{
    PRINTDLGA dialog{};
    dialog.lStructSize = sizeof dialog;
    dialog.Flags = PD_RETURNDEFAULT;
    if (!PrintDlgA(&dialog))
        return false;
    devMode_ = dialog.hDevMode;
    devNames_ = dialog.hDevNames;
    return true;
}

bool AppPrinter::AnyPrinterInstalled()
{
    // The system lists its printers under [devices]; asking the spooler
    // would load it (and, under Wine, CUPS) into every run.
    char names[256] = "";
    return GetProfileStringA("devices", nullptr, "", names, sizeof names) > 0;
}

bool AppPrinter::EnsurePrinter()
{
    // Printers without a default one still let Printer Setup choose.
    if (devNames_ || TakeDefault() || AnyPrinterInstalled())
        return true;
    AppMessageBox(kNoPrinterText, MB_OK | MB_ICONEXCLAMATION);
    return false;
}

bool AppPrinter::Setup(HWND owner)
{
    // Without a printer the system's dialog shows a box of its own, or
    // nothing at all, and fails.
    if (!EnsurePrinter())
        return false;
    PRINTDLGA dialog{};
    dialog.lStructSize = sizeof dialog;
    dialog.hwndOwner = owner;
    dialog.hDevMode = devMode_;
    dialog.hDevNames = devNames_;
    dialog.Flags = PD_PRINTSETUP;
    const bool chosen = PrintDlgA(&dialog) != FALSE;
    // The dialog may replace the handles whatever the answer.
    devMode_ = dialog.hDevMode;
    devNames_ = dialog.hDevNames;
    return chosen;
}

HDC AppPrinter::CreatePrinterDC()
{
    if (!devNames_ && !TakeDefault()) {
        SetLastError(ERROR_INVALID_PRINTER_NAME);
        return nullptr;
    }
    const auto* names = static_cast<const DEVNAMES*>(GlobalLock(devNames_));
    if (!names)
        return nullptr;
    const auto* base = reinterpret_cast<const char*>(names);
    const auto* mode = devMode_ ? static_cast<const DEVMODEA*>(GlobalLock(devMode_)) : nullptr;
    HDC dc = CreateDCA(base + names->wDriverOffset, base + names->wDeviceOffset, nullptr, mode);
    const DWORD error = GetLastError();
    if (mode)
        GlobalUnlock(devMode_);
    GlobalUnlock(devNames_);
    SetLastError(error);
    return dc;
}

std::string AppPrinter::Description() const
{
    const auto* names = devNames_ ? static_cast<const DEVNAMES*>(GlobalLock(devNames_)) : nullptr;
    if (!names)
        return "the printer";
    const auto* base = reinterpret_cast<const char*>(names);
    std::string text = std::string("\"") + (base + names->wDeviceOffset) + "\"";
    const std::string port = base + names->wOutputOffset;
    if (!port.empty())
        text += " (" + port + ")";
    GlobalUnlock(devNames_);
    return text;
}
