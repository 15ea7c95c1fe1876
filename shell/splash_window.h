#pragma once
#include <windows.h>

#include "shell/common/dib_bitmap.h"

// The logo shown while the program starts: a modeless dialog sized to the
// logo bitmap, centred on the screen. Start-up paints it explicitly, since
// the message loop is not running yet.
class CSplashDialog {
public:
    CSplashDialog() = default;
    CSplashDialog(const CSplashDialog&) = delete;
    CSplashDialog& operator=(const CSplashDialog&) = delete;
    ~CSplashDialog();

    bool Create();
    void BringToTopAndPaint();
    void Destroy();
    HWND Handle() const { return hwnd_; }

private:
    static INT_PTR CALLBACK DialogProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);
    void FitToLogo();

    HWND hwnd_ = nullptr;
    DibResource logo_;
};
