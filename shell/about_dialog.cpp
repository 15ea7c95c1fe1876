/*
 * The About box subclasses its logo static control so that the control paints the loaded logo
 * bitmap itself, then sizes the dialog and places the logo and OK button around that bitmap's
 * size. Attach stores the object pointer as a window property and swaps in ControlProc.
 * ControlProc finds the object through that property and paints the logo; on WM_NCDESTROY it puts
 * back the old procedure and removes the property. OnInitDialog attaches before LayOut because
 * LayOut reads the logo's size from the bitmap that Attach loads.
 */
#include "shell/about_dialog.h"

#include "resources/resource_ids.h"
#include "shell/common/help_tables.h"

namespace {

constexpr char kLogoProperty[] = "Lumaro.StaticLogo";

}  // namespace

bool CStaticLogo::Attach(HWND control)
{
    // If the bitmap does not load, the control keeps its own procedure and nothing is subclassed.
    if (!control || !logo_.Load(IDB_LOGO))
        return false;
    // The property is set before the procedure is swapped, so ControlProc can find the object from
    // the first message it receives.
    SetPropA(control, kLogoProperty, this);
    previousProc_ =
        reinterpret_cast<WNDPROC>(SetWindowLongPtrA(control, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(ControlProc)));
    return true;
}

LRESULT CALLBACK CStaticLogo::ControlProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    auto* self = static_cast<CStaticLogo*>(GetPropA(hwnd, kLogoProperty));
    // With no property, which is the case after WM_NCDESTROY removed it, messages go to the
    // default procedure.
    if (!self)
        return DefWindowProcA(hwnd, message, wParam, lParam);
    // Kept in a local variable because the final forward still needs it after WM_NCDESTROY has
    // cleared the property.
    WNDPROC previous = self->previousProc_;
    switch (message) {
    case WM_PAINT: {
        PAINTSTRUCT paint;
        HDC dc = BeginPaint(hwnd, &paint);
        self->logo_.Paint(dc, 0, 0);
        EndPaint(hwnd, &paint);
        // WM_PAINT is answered here and never reaches the static control's own painting.
        return 0;
    }
    case WM_NCDESTROY:
        // The old procedure is put back and the message is still forwarded, so the static control
        // does its own final cleanup.
        SetWindowLongPtrA(hwnd, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(previous));
        RemovePropA(hwnd, kLogoProperty);
        break;
    default: break;
    }
    return CallWindowProcA(previous, hwnd, message, wParam, lParam);
}

CAboutDlg::CAboutDlg(HWND parent) : CLumaroModalDialog(IDD_ABOUTBOX, parent) {}

const ContextHelpTable* CAboutDlg::HelpTable() const
{
    return &help_tables::kAboutBox;
}

bool CAboutDlg::OnInitDialog()
{
    CLumaroModalDialog::OnInitDialog();
    logo_.Attach(Item(IDC_ABOUT_LOGO));
    LayOut();
    return true;
}

void CAboutDlg::LayOut()
{
    int logoWidth = logo_.LogoWidth();
    int logoHeight = logo_.LogoHeight();
    // Mapping a 1 x 1 dialog-unit rectangle gives the pixel size of one horizontal unit (hx) and
    // one vertical unit (vy).
    RECT unit{0, 0, 1, 1};
    MapDialogRect(Handle(), &unit);
    int hx = unit.right, vy = unit.bottom;

    HWND ok = Item(IDOK);
    RECT okRect;
    GetWindowRect(ok, &okRect);
    int buttonWidth = okRect.right - okRect.left;
    int buttonHeight = okRect.bottom - okRect.top;

    // With a 200 x 100 logo, hx = vy = 2 and a 23-pixel button, the client area is 218 x 149: the
    // logo at 7,7 in a 204 x 104 box, and the button top at 119, leaving 7 pixels below it.
    RECT client{0, 0, logoWidth + 8 * hx + 2, logoHeight + 12 * vy + buttonHeight + 2};
    RECT window = client;
    // Turns the client size into the outer window size for the dialog's current styles, with no
    // menu.
    AdjustWindowRectEx(&window, static_cast<DWORD>(GetWindowLongPtrA(Handle(), GWL_STYLE)), FALSE,
                       static_cast<DWORD>(GetWindowLongPtrA(Handle(), GWL_EXSTYLE)));
    SetWindowPos(Handle(), nullptr, 0, 0, window.right - window.left, window.bottom - window.top,
                 SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);

    SetWindowPos(Item(IDC_ABOUT_LOGO), nullptr, 4 * hx - 1, 4 * vy - 1, logoWidth + 4, logoHeight + 4,
                 SWP_NOZORDER | SWP_NOACTIVATE);
    // Centred horizontally in the client width, 4 vertical units below the logo.
    SetWindowPos(ok, nullptr, (client.right - buttonWidth) / 2, logoHeight + 8 * vy + 3, 0, 0,
                 SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}
