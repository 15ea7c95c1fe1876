#include "file_comparison_view.h"

#include <algorithm>

#include "diff_results.h"
#include "file_comparison_doc.h"
#include "resource_ids.h"

namespace {

constexpr int kFirstFieldId = 1001;
constexpr int kSecondFieldId = 1002;

COLORREF StateColour(int state)
{
    switch (state) {
    case 1: return RGB(255, 255, 170);  // changed
    case 2: return RGB(200, 240, 200);  // inserted
    case 3: return RGB(250, 205, 205);  // removed
    default: return GetSysColor(COLOR_WINDOW);
    }
}

}  // namespace

CFileComparisonDoc* CFileComparisonView::GetComparisonDocument() const
{
    return dynamic_cast<CFileComparisonDoc*>(GetDocument());
}

void CFileComparisonView::CreateFields()
{
    font_ = static_cast<HFONT>(GetStockObject(DEFAULT_GUI_FONT));
    for (HWND* field : {&firstField_, &secondField_}) {
        int id = field == &firstField_ ? kFirstFieldId : kSecondFieldId;
        *field = CreateWindowExA(WS_EX_CLIENTEDGE, "EDIT", "",
                                 WS_CHILD | WS_VISIBLE | WS_TABSTOP | ES_AUTOHSCROLL, 0, 0, 0, 0,
                                 Handle(), reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)),
                                 GetModuleHandleA(nullptr), nullptr);
        SendMessageA(*field, WM_SETFONT, reinterpret_cast<WPARAM>(font_), FALSE);
    }
}

void CFileComparisonView::LayOutFields()
{
    RECT client = ClientRect();
    int half = client.right / 2;
    MoveWindow(firstField_, 0, 0, half - 1, fieldHeight_, TRUE);
    MoveWindow(secondField_, half + 1, 0, client.right - half - 1, fieldHeight_, TRUE);
}

void CFileComparisonView::SetFilePaths(const std::string& first, const std::string& second)
{
    SetWindowTextA(firstField_, first.c_str());
    SetWindowTextA(secondField_, second.c_str());
}

void CFileComparisonView::StartComparison()
{
    if (CFileComparisonDoc* document = GetComparisonDocument())
        document->StartComparison(WindowText(firstField_).c_str(), WindowText(secondField_).c_str(),
                                  false, false, false);
}

void CFileComparisonView::OnInitialUpdate()
{
    Invalidate(true);
}

void CFileComparisonView::OnUpdate(View*, long hint)
{
    if (hint == CFileComparisonDoc::HintComparisonDone) {
        if (CFileComparisonDoc* document = GetComparisonDocument())
            SetFilePaths(document->GetPath(0).c_str(), document->GetPath(1).c_str());
    }
    Invalidate(true);
}

bool CFileComparisonView::OnCommand(UINT id)
{
    switch (id) {
    case ID_FIELD_ENTER:
    case ID_VIEW_REFRESH:
        StartComparison();
        return true;
    case ID_FIELD_NEXT:
    case ID_FIELD_PREVIOUS: {
        HWND next = GetFocus() == firstField_ ? secondField_ : firstField_;
        SetFocus(next);
        return true;
    }
    default:
        return false;
    }
}

bool CFileComparisonView::OnUpdateCommand(CommandState& state)
{
    switch (state.Id()) {
    case ID_FIELD_ENTER:
    case ID_VIEW_REFRESH:
    case ID_FIELD_NEXT:
    case ID_FIELD_PREVIOUS:
        return true;
    default:
        return false;
    }
}

void CFileComparisonView::Paint(HDC dc)
{
    RECT client = ClientRect();
    RECT area{0, fieldHeight_ + 2, client.right, client.bottom};
    FillRect(dc, &area, GetSysColorBrush(COLOR_WINDOW));
    CFileComparisonDoc* document = GetComparisonDocument();
    const DiffResults* results = document ? document->GetResults() : nullptr;
    if (!results)
        return;
    HFONT old = static_cast<HFONT>(SelectObject(dc, GetStockObject(ANSI_FIXED_FONT)));
    TEXTMETRICA metrics;
    GetTextMetricsA(dc, &metrics);
    int lineHeight = metrics.tmHeight;
    int half = client.right / 2;
    SetBkMode(dc, TRANSPARENT);
    for (int side = 0; side < 2; ++side) {
        uint32_t count = results->GetLineCount(side);
        int left = side == 0 ? 0 : half + 1;
        for (uint32_t line = 0; line < count; ++line) {
            int top = area.top + static_cast<int>(line) * lineHeight;
            if (top > client.bottom)
                break;
            RECT row{left, top, side == 0 ? half - 1 : client.right, top + lineHeight};
            HBRUSH brush = CreateSolidBrush(StateColour(results->GetLineState(side, line)));
            FillRect(dc, &row, brush);
            DeleteObject(brush);
            TextOutA(dc, left + 2, top, results->GetLineText(side, line),
                     static_cast<int>(results->GetLineLengthWithoutEnd(side, line)));
        }
    }
    SelectObject(dc, old);
}

LRESULT CFileComparisonView::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_CREATE:
        CreateFields();
        break;
    case WM_SIZE:
        LayOutFields();
        Invalidate(true);
        break;
    case WM_SETFOCUS:
        SetFocus(firstField_);
        return 0;
    case WM_PAINT: {
        PAINTSTRUCT paint;
        HDC dc = BeginPaint(Handle(), &paint);
        Paint(dc);
        EndPaint(Handle(), &paint);
        return 0;
    }
    case WM_ERASEBKGND:
        return 1;
    default:
        break;
    }
    return View::WindowProc(message, wParam, lParam);
}
