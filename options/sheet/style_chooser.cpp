#include "options/sheet/style_chooser.h"

#include <commdlg.h>

#include "foundation/gdi_fonts.h"

namespace {

// Sets the title once the dialog is up; the rest is the system's.
UINT_PTR CALLBACK StyleTitleHook(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam)
{
    (void)wParam;
    if (message != WM_INITDIALOG)
        return 0;
    const auto* options = reinterpret_cast<const CHOOSEFONTA*>(lParam);
    char title[256] = "";
    if (options &&
        LoadStringA(GetModuleHandleA(nullptr), static_cast<UINT>(options->lCustData), title, sizeof title) > 0)
        SetWindowTextA(dialog, title);
    return TRUE;
}

}  // namespace

bool ChooseStyle(std::string& fontDescription, COLORREF& colour, UINT titleStringId, HWND owner)
{
    LOGFONTA font{};
    HDC dc = GetDC(owner);
    const bool known = ReadFontDescription(dc, fontDescription.c_str(), font);
    ReleaseDC(owner, dc);

    CHOOSEFONTA options{};
    options.lStructSize = sizeof options;
    options.hwndOwner = owner;
    options.lpLogFont = &font;
    // A description that makes no font starts the dialog on its own choice.
    options.Flags = CF_SCREENFONTS | CF_EFFECTS | CF_ENABLEHOOK | (known ? CF_INITTOLOGFONTSTRUCT : 0);
    options.rgbColors = colour;
    options.lCustData = static_cast<LPARAM>(titleStringId);
    options.lpfnHook = StyleTitleHook;
    if (!ChooseFontA(&options))
        return false;
    fontDescription = WriteFontDescription(font).c_str();
    colour = options.rgbColors;
    return true;
}
