#include "options/sheet/style_chooser.h"

#include <commdlg.h>
#include <dlgs.h>

#include "foundation/gdi_fonts.h"
#include "options/sheet/style_choice.h"

namespace {

// What the hook needs and learns: the title, and the fields as the dialog
// first showed them and as they were when OK was pressed.
struct StyleDialogState {
    UINT titleStringId = 0;
    FontDialogFields shown;
    FontDialogFields confirmed;
};

std::string BoxReading(HWND dialog, int id)
{
    HWND box = GetDlgItem(dialog, id);
    if (!box)
        return std::string();
    char text[128] = "";
    GetWindowTextA(box, text, sizeof text);
    // The entry chosen as well as the text: a list without an edit field
    // may show no text.
    const LRESULT chosen = SendMessageA(box, CB_GETCURSEL, 0, 0);
    return std::string(text) + "\n" + std::to_string(static_cast<long long>(chosen));
}

FontDialogFields ReadFields(HWND dialog)
{
    FontDialogFields fields;
    fields.face = BoxReading(dialog, cmb1);
    fields.style = BoxReading(dialog, cmb2);
    fields.size = BoxReading(dialog, cmb3);
    fields.colour = BoxReading(dialog, cmb4);
    fields.strikeOut = IsDlgButtonChecked(dialog, chx1) == BST_CHECKED;
    fields.underline = IsDlgButtonChecked(dialog, chx2) == BST_CHECKED;
    return fields;
}

// Sets the title once the dialog is up and notes its fields then and at OK;
// the rest is the system's.
UINT_PTR CALLBACK StyleDialogHook(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_INITDIALOG) {
        const auto* options = reinterpret_cast<const CHOOSEFONTA*>(lParam);
        auto* state = options ? reinterpret_cast<StyleDialogState*>(options->lCustData) : nullptr;
        if (!state)
            return TRUE;
        SetPropA(dialog, "Lumaro.StyleDialog", state);
        char title[256] = "";
        if (LoadStringA(GetModuleHandleA(nullptr), state->titleStringId, title, sizeof title) > 0)
            SetWindowTextA(dialog, title);
        state->shown = ReadFields(dialog);
        state->confirmed = state->shown;
        return TRUE;
    }
    if (message == WM_COMMAND && LOWORD(wParam) == IDOK) {
        if (auto* state = static_cast<StyleDialogState*>(GetPropA(dialog, "Lumaro.StyleDialog")))
            state->confirmed = ReadFields(dialog);
    } else if (message == WM_DESTROY) {
        RemovePropA(dialog, "Lumaro.StyleDialog");
    }
    return 0;
}

}  // namespace

bool ChooseStyle(std::string& fontDescription, COLORREF& colour, UINT titleStringId, HWND owner)
{
    LOGFONTA font{};
    HDC dc = GetDC(owner);
    const bool known = ReadFontDescription(dc, fontDescription.c_str(), font);
    ReleaseDC(owner, dc);
    const std::string storedFont = known ? WriteFontDescription(font).c_str() : "";

    StyleDialogState state;
    state.titleStringId = titleStringId;
    CHOOSEFONTA options{};
    options.lStructSize = sizeof options;
    options.hwndOwner = owner;
    options.lpLogFont = &font;
    // A description that makes no font starts the dialog on its own choice.
    options.Flags = CF_SCREENFONTS | CF_EFFECTS | CF_ENABLEHOOK | (known ? CF_INITTOLOGFONTSTRUCT : 0);
    options.rgbColors = colour;
    options.lCustData = reinterpret_cast<LPARAM>(&state);
    options.lpfnHook = StyleDialogHook;
    if (!ChooseFontA(&options))
        return false;
    const LineStyle stored{fontDescription, static_cast<std::uint32_t>(colour)};
    const LineStyle chosen{WriteFontDescription(font).c_str(), static_cast<std::uint32_t>(options.rgbColors)};
    const LineStyle confirmed = ConfirmedStyle(stored, storedFont, chosen, state.shown, state.confirmed);
    fontDescription = confirmed.font;
    colour = static_cast<COLORREF>(confirmed.colour);
    return true;
}
