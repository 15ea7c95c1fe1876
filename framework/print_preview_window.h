#pragma once
#include <windows.h>

#include <map>

#include "foundation/print_preview_layout.h"
#include "framework/print_info.h"
#include "framework/window.h"

class View;

// The preview's window: a bar of buttons over the pages. Its pages are
// enhanced metafiles recorded on the printer's device context, made when
// first shown and kept until the preview closes.
class PrintPreviewWindow : public Window {
public:
    PrintPreviewWindow(View& view, PrintInfo& info);
    ~PrintPreviewWindow() override;

    // Shows the window over `owner` and runs until it is closed.
    void Run(HWND owner);
    bool PrintAsked() const { return printAsked_; }

    // Buttons, also for tests.
    enum Button {
        kPrintButton = 100,
        kNextButton,
        kPreviousButton,
        kPagesButton,
        kZoomInButton,
        kZoomOutButton,
        kCloseButton,
    };
    int FirstPage() const { return firstPage_; }
    int PagesShown() const { return pagesShown_; }
    int Zoom() const { return zoom_; }

protected:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

private:
    void CreateButtons();
    void OnButton(int id);
    void OnKey(WPARAM key);
    bool OnMnemonic(WPARAM key);
    void OnScroll(int bar, WORD request);
    void UpdateControls();
    void LayoutButtons();
    PreviewLayout Layout() const;
    RECT PageArea() const;
    void Paint(HDC dc);
    HENHMETAFILE PagePicture(int page);
    void ShowPage(int first);
    void Close();

    View& view_;
    PrintInfo& info_;
    std::map<int, HENHMETAFILE> pictures_;
    int pageWidthHimetric_ = 0;  // the printer's page in 0.01 mm
    int pageHeightHimetric_ = 0;
    int firstPage_ = 1;
    int pagesShown_ = 1;
    int zoom_ = 1;
    int scrollX_ = 0;
    int scrollY_ = 0;
    bool printAsked_ = false;
    bool closed_ = false;
    HFONT barFont_ = nullptr;
};
