#include "foundation/colour_chooser.h"

#include <commdlg.h>

namespace {

// The custom colours the user mixes stay for the rest of the run.
COLORREF customColours[16] = {
    RGB(255, 255, 255), RGB(255, 255, 255), RGB(255, 255, 255), RGB(255, 255, 255),
    RGB(255, 255, 255), RGB(255, 255, 255), RGB(255, 255, 255), RGB(255, 255, 255),
    RGB(255, 255, 255), RGB(255, 255, 255), RGB(255, 255, 255), RGB(255, 255, 255),
    RGB(255, 255, 255), RGB(255, 255, 255), RGB(255, 255, 255), RGB(255, 255, 255),
};

// Sets the caption once the dialog is up; the rest is the system's.
UINT_PTR CALLBACK TitleHook(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam)
{
    (void)wParam;
    if (message != WM_INITDIALOG)
        return 0;
    const auto* options = reinterpret_cast<const CHOOSECOLORA*>(lParam);
    char title[256] = "";
    if (options &&
        LoadStringA(GetModuleHandleA(nullptr), static_cast<UINT>(options->lCustData), title, sizeof title) > 0)
        SetWindowTextA(dialog, title);
    return TRUE;  // the system picks the first control to focus
}

}  // namespace

bool ChooseColour(COLORREF& colour, UINT titleStringId, HWND owner, UINT templateId)
{
    CHOOSECOLORA options{};
    options.lStructSize = sizeof(options);
    options.hwndOwner = owner;
    options.rgbResult = colour;
    options.lpCustColors = customColours;
    options.Flags = CC_RGBINIT | CC_FULLOPEN | CC_ENABLEHOOK;
    if (templateId) {
        options.Flags |= CC_ENABLETEMPLATE;
        options.hInstance = reinterpret_cast<HWND>(GetModuleHandleA(nullptr));
        options.lpTemplateName = MAKEINTRESOURCEA(templateId);
    }
    options.lCustData = static_cast<LPARAM>(titleStringId);
    options.lpfnHook = TitleHook;
    if (!ChooseColorA(&options))
        return false;
    colour = options.rgbResult;
    return true;
}
