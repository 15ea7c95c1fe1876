/*
 * Carries out what each options page shares. It exchanges the check boxes the tables assign to
 * this page, answers context help from the table found for the page's dialog template, and routes
 * button clicks to the font or colour dialog. All values are read and written through the
 * sheet-wide OptionsSheetValues maps, keyed by control id, so every page edits the same object and
 * nothing reaches the settings here.
 */
#include "options/sheet/options_page.h"

#include <windowsx.h>

#include "foundation/colour_chooser.h"
#include "framework/data_exchange.h"
#include "options/sheet/style_chooser.h"
#include "resources/resource_ids.h"
#include "shell/common/context_help.h"
#include "shell/common/help_tables.h"

COptionsPage::COptionsPage(UINT templateId, OptionsPage page, OptionsSheetValues& values)
    : CPropertyPage(templateId), page_(page), values_(values)
{}

void COptionsPage::DoDataExchange(DataExchange& dx)
{
    // values_.checks is indexed with the map's operator[], which inserts a 0 entry for a control
    // id it lacks.
    for (const CheckBoxOption& option : CheckBoxOptions()) {
        if (option.page == page_)
            ExchangeCheck(dx, option.controlId, values_.checks[option.controlId]);
    }
}

bool COptionsPage::OnContextHelp(UINT message, WPARAM wParam, LPARAM lParam)
{
    const ContextHelpTable* table = HelpTableOfDialog(TemplateId());
    if (!table)
        return false;
    // With no table for this template the message goes unhandled. A WM_HELP with a null lParam
    // also returns false, and any other message is handled as a context menu, with its screen
    // point packed in lParam.
    if (message == WM_HELP)
        return lParam && DialogHelp(PageWindow(), *reinterpret_cast<const HELPINFO*>(lParam), *table);
    return DialogContextMenuHelp(reinterpret_cast<HWND>(wParam), POINT{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)},
                                 *table);
}

bool COptionsPage::OnCommand(WORD id, WORD code, HWND control)
{
    // Style buttons are tried before colour buttons; a click on neither falls through to the base
    // handler.
    if (code == BN_CLICKED && (ChooseStyleOf(id) || ChooseColourOf(id)))
        return true;
    return CPropertyPage::OnCommand(id, code, control);
}

bool COptionsPage::ChooseStyleOf(int controlId)
{
    for (const StyleButtonOption& option : StyleButtonOptions()) {
        if (option.page != page_ || option.controlId != controlId)
            continue;
        OptionsSheetValues::Style& style = values_.styles[controlId];
        COLORREF colour = static_cast<COLORREF>(style.colour);
        // The colour goes through a COLORREF copy and is stored back only when ChooseStyle reports
        // OK; the font string is passed by reference.
        if (ChooseStyle(style.font, colour, static_cast<UINT>(option.titleStringId), SheetWindow()))
            style.colour = static_cast<std::int32_t>(colour);
        return true;
    }
    return false;
}

bool COptionsPage::ChooseColourOf(int controlId)
{
    for (const ColourButtonOption& option : ColourButtonOptions()) {
        if (option.page != page_ || option.controlId != controlId)
            continue;
        COLORREF colour = static_cast<COLORREF>(values_.colours[controlId]);
        // The sheet stays disabled until the colour dialog is gone.
        HWND sheet = SheetWindow();
        if (sheet)
            EnableWindow(sheet, FALSE);
        // The colour dialog gets the sheet as its owner and its own dialog template.
        const bool chosen = ChooseColour(colour, static_cast<UINT>(option.titleStringId), sheet, IDD_CHOOSE_COLOUR);
        if (sheet) {
            // The dialog's end found its owner disabled and left the sheet
            // inactive: take activation and the button's focus back.
            EnableWindow(sheet, TRUE);
            SetActiveWindow(sheet);
            SetFocus(Item(controlId));
        }
        if (chosen)
            values_.colours[controlId] = static_cast<std::int32_t>(colour);
        return true;
    }
    return false;
}
