/*
 * Extends the Find dialog with a replacement combo and a Replace All range. Each button first runs
 * ExchangeOut, which chains to the find dialog's exchange and then records the replacement text in
 * its own history. Only then is the dialog handed to the sink, and no button ends the dialog.
 * RunReplaceDialog loads both options and the range, marks whether a selection exists, and writes
 * all three back after DoModal.
 */
#include "find/replace_text_dialog.h"

#include "find/find_text_sink.h"
#include "framework/data_exchange.h"
#include "options/settings_store.h"
#include "resources/resource_ids.h"
#include "shell/common/help_tables.h"
#include "shell/common/history_fields.h"

CReplaceTextDialog::CReplaceTextDialog(HWND parent, CFindTextSink* sink, CSettingsStore* settings)
    : CFindTextDialog(IDD_REPLACE_TEXT, parent, sink, settings)
{}

std::string CReplaceTextDialog::ReplaceText() const
{
    return ComboText(Item(IDC_REPLACE_TEXT));
}

bool CReplaceTextDialog::OnInitDialog()
{
    // The base fills the find combo and attaches drop slot 0 first; its result is passed on.
    const bool result = CFindTextDialog::OnInitDialog();
    FillHistoryCombo(Item(IDC_REPLACE_TEXT), Settings(), kReplaceHistory);
    AcceptDrops(1, Item(IDC_REPLACE_TEXT));
    if (SelectionUnavailable())
        EnableWindow(Item(IDC_REPLACE_SELECTION), FALSE);
    return result;
}

void CReplaceTextDialog::DoDataExchange(DataExchange& dx)
{
    CFindTextDialog::DoDataExchange(dx);
    // The base options are exchanged first, then range_ through the radio group of the Selection
    // button.
    ExchangeRadio(dx, IDC_REPLACE_SELECTION, range_);
}

bool CReplaceTextDialog::ExchangeOut()
{
    if (!CFindTextDialog::ExchangeOut())
        return false;
    AddToHistoryCombo(Item(IDC_REPLACE_TEXT), Settings(), kReplaceHistory);
    return true;
}

void CReplaceTextDialog::EnableFindNext(bool enable)
{
    EnableWindow(Item(IDOK), enable ? TRUE : FALSE);
}

bool CReplaceTextDialog::OnCommand(WORD id, WORD code, HWND control)
{
    switch (id) {
    case IDOK:
        // Find Next keeps the dialog open whatever the sink returns; while disabled, a press
        // reached through Enter does nothing.
        if (IsWindowEnabled(Item(IDOK)) && ExchangeOut())
            RunSink(&CFindTextSink::Find);
        return true;
    case IDC_REPLACE:
        if (ExchangeOut()) {
            RunSink(&CFindTextSink::Replace);
            // The selection no longer marks the range chosen before.
            EnableWindow(Item(IDC_REPLACE_SELECTION), FALSE);
        }
        return true;
    case IDC_REPLACE_ALL:
        if (ExchangeOut()) {
            RunSink(&CFindTextSink::ReplaceAll);
        }
        return true;
    case IDC_REPLACE_SELECTION:
    case IDC_REPLACE_WHOLE_FILE:
        // Only clicks count: choosing Selection disables Find Next, Whole file enables it.
        if (code == BN_CLICKED)
            EnableFindNext(id == IDC_REPLACE_WHOLE_FILE);
        return true;
    default: return CFindTextDialog::OnCommand(id, code, control);
    }
}

INT_PTR RunReplaceDialog(HWND parent, CFindTextSink& sink, bool selectionEmpty, CSettingsStore* settings)
{
    CReplaceTextDialog dialog(parent, &sink, settings);
    CSettingsStore& store = dialog.Settings();
    dialog.SetMatchCase(store.GetInteger(IntegerSlot::FindMatchCase) != 0);
    dialog.SetWholeWord(store.GetInteger(IntegerSlot::FindWholeWordOnly) != 0);
    // SetRange turns any stored value other than 0 into WholeFile, so a stored 7 becomes 1.
    dialog.SetRange(store.GetInteger(IntegerSlot::FindRange));
    dialog.SetSelectionUnavailable(selectionEmpty);
    const INT_PTR result = dialog.DoModal();
    store.SetInteger(IntegerSlot::FindMatchCase, dialog.MatchCase() ? 1 : 0);
    store.SetInteger(IntegerSlot::FindWholeWordOnly, dialog.WholeWord() ? 1 : 0);
    // The range is stored as the dialog last held it, even when its Selection button was disabled.
    store.SetInteger(IntegerSlot::FindRange, dialog.Range());
    return result;
}

const ContextHelpTable* CReplaceTextDialog::HelpTable() const
{
    return &help_tables::kReplaceDialog;
}
