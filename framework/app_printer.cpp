#include "framework/app_printer.h"

#include <commdlg.h>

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

bool AppPrinter::Setup(HWND owner)
{
    if (!devNames_)
        TakeDefault();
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
    if (!devNames_ && !TakeDefault())
        return nullptr;
    const auto* names = static_cast<const DEVNAMES*>(GlobalLock(devNames_));
    if (!names)
        return nullptr;
    const auto* base = reinterpret_cast<const char*>(names);
    const auto* mode = devMode_ ? static_cast<const DEVMODEA*>(GlobalLock(devMode_)) : nullptr;
    HDC dc = CreateDCA(base + names->wDriverOffset, base + names->wDeviceOffset, nullptr, mode);
    if (mode)
        GlobalUnlock(devMode_);
    GlobalUnlock(devNames_);
    return dc;
}
