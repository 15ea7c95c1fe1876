#include "file_panel_border.h"

#include "file_panel_host.h"

// Stubs until the border is written.
CFilePanelBorder::CFilePanelBorder(FilePanelHost& host, int side) : host_(host), side_(side) {}
CFilePanelBorder::~CFilePanelBorder() = default;
bool CFilePanelBorder::Create(HWND view)
{
    return Window::Create(WS_EX_CLIENTEDGE, kClassName, "", WS_CHILD | WS_VISIBLE | WS_CLIPCHILDREN, 0, 0, 0, 0,
                          view, nullptr);
}
void CFilePanelBorder::Attach(int side, CFilePanel* panel, HWND horizontalBar, HWND verticalBar,
                              CNewFFRWButton* previousButton, CNewFFRWButton* nextButton)
{
    side_ = side;
    panel_ = panel;
    horizontalBar_ = horizontalBar;
    verticalBar_ = verticalBar;
    previousButton_ = previousButton;
    nextButton_ = nextButton;
}
void CFilePanelBorder::Layout() {}
void CFilePanelBorder::UpdateChangeButtons() {}
void CFilePanelBorder::DropFiles(const std::vector<std::string>&) {}
void CFilePanelBorder::OnPaint() {}
void CFilePanelBorder::OnCommand(int) {}
LRESULT CFilePanelBorder::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    return Window::WindowProc(message, wParam, lParam);
}
