/*
 * Shows the start-up logo in a modeless dialog built from a resource. The dialog procedure finds
 * its object through the DWLP_USER slot and paints the loaded logo. Create loads the logo first so
 * that FitToLogo can size the window to it. Destroy can be called any number of times, and the
 * destructor calls it.
 */
#include "shell/splash_window.h"

#include "resources/resource_ids.h"

CSplashDialog::~CSplashDialog()
{
    Destroy();
}

bool CSplashDialog::Create()
{
    logo_.Load(IDB_LOGO);
    // this travels as the init parameter and is stored in DWLP_USER at WM_INITDIALOG, where
    // DialogProc finds it later.
    hwnd_ = CreateDialogParamA(GetModuleHandleA(nullptr), MAKEINTRESOURCEA(IDD_SPLASH), nullptr, DialogProc,
                               reinterpret_cast<LPARAM>(this));
    if (!hwnd_)
        return false;
    SetWindowTextA(hwnd_, "Lumaro");
    FitToLogo();
    ShowWindow(hwnd_, SW_SHOW);
    UpdateWindow(hwnd_);
    return true;
}

void CSplashDialog::FitToLogo()
{
    RECT window, client;
    GetWindowRect(hwnd_, &window);
    GetClientRect(hwnd_, &client);
    // The frame's thickness is the window width less the client width (client.left is 0), plus the
    // logo width. For a 300 wide window with a 294 wide client and a 400 wide logo, the window
    // becomes 406 wide.
    int width = (window.right - window.left) - client.right + logo_.Width();
    int height = (window.bottom - window.top) - client.bottom + logo_.Height();
    SetWindowPos(hwnd_, HWND_TOP, 0, 0, width, height, SWP_NOMOVE | SWP_NOACTIVATE);
    // Centre on the screen's work area.
    RECT work;
    SystemParametersInfoA(SPI_GETWORKAREA, 0, &work, 0);
    // For a work area from 0 to 1920 and a width of 406, x is (1920 - 406) / 2 = 757.
    int x = work.left + ((work.right - work.left) - width) / 2;
    int y = work.top + ((work.bottom - work.top) - height) / 2;
    SetWindowPos(hwnd_, nullptr, x, y, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

void CSplashDialog::BringToTopAndPaint()
{
    if (!hwnd_)
        return;
    SetWindowPos(hwnd_, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_SHOWWINDOW);
    // RDW_UPDATENOW paints during the call, so the logo appears without waiting for WM_PAINT to be
    // dispatched.
    RedrawWindow(hwnd_, nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW | RDW_ERASE);
}

void CSplashDialog::Destroy()
{
    if (hwnd_) {
        DestroyWindow(hwnd_);
        hwnd_ = nullptr;
    }
}

INT_PTR CALLBACK CSplashDialog::DialogProc(HWND hwnd, UINT message, WPARAM, LPARAM lParam)
{
    if (message == WM_INITDIALOG) {
        SetWindowLongPtrA(hwnd, DWLP_USER, lParam);
        return TRUE;
    }
    // Messages that arrive before WM_INITDIALOG find the slot still 0, so painting is skipped;
    // FALSE leaves every other message to the default handling.
    auto* splash = reinterpret_cast<CSplashDialog*>(GetWindowLongPtrA(hwnd, DWLP_USER));
    if (message == WM_PAINT && splash) {
        PAINTSTRUCT paint;
        HDC dc = BeginPaint(hwnd, &paint);
        splash->logo_.Paint(dc, 0, 0);
        EndPaint(hwnd, &paint);
        return TRUE;
    }
    return FALSE;
}
