#include "folder_compare/folder_comparison_view.h"

#include <string>

#include "folder_compare/folder_comparison_doc.h"
#include "foundation/ui_text.h"

void CFolderComparisonView::OnUpdate(View*, long)
{
    Invalidate(true);
}

LRESULT CFolderComparisonView::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_PAINT) {
        PAINTSTRUCT paint;
        HDC dc = BeginPaint(Handle(), &paint);
        RECT client = ClientRect();
        FillRect(dc, &client, GetSysColorBrush(COLOR_WINDOW));
        if (auto* document = dynamic_cast<CFolderComparisonDoc*>(GetDocument())) {
            HGDIOBJ old = SelectObject(dc, GetStockObject(DEFAULT_GUI_FONT));
            SetBkMode(dc, TRANSPARENT);
            for (int side = 0; side < 2; ++side) {
                const std::string& folder = document->GetFolder(side);
                const std::wstring wide = UiText(folder);
                TextOutW(dc, 8, 8 + side * 20, wide.c_str(), static_cast<int>(wide.size()));
            }
            SelectObject(dc, old);
        }
        EndPaint(Handle(), &paint);
        return 0;
    }
    return View::WindowProc(message, wParam, lParam);
}
