/*
 * Runs the Find dialog. The constructor settles which settings store holds the histories, and
 * OnInitDialog fills the find combo from that store. A Find Next press exchanges the check boxes
 * out and adds the combo text to the history. It then hands the dialog to the sink under a wait
 * cursor and closes with IDOK only when the sink reports a find. RunFindDialog wraps one modal
 * run, loading the two options before DoModal and writing them back after it.
 */
#include "find/find_text_dialog.h"

#include "find/find_text_sink.h"
#include "find/wait_cursor.h"
#include "foundation/kx_exceptions.h"
#include "framework/data_exchange.h"
#include "options/settings_store.h"
#include "resources/resource_ids.h"
#include "shell/common/application_services.h"
#include "shell/common/help_tables.h"
#include "shell/common/history_fields.h"

namespace {

// A given store wins, then the current application's store; with neither, the constructor throws
// before the dialog exists, so settings_ is never null afterwards.
CSettingsStore* SettingsOrApplications(CSettingsStore* settings)
{
    if (settings)
        return settings;
    if (ApplicationServices* app = ApplicationServices::Current())
        return &app->Settings();
    throw KxExActionFailed();
}

}  // namespace

CFindTextDialog::CFindTextDialog(HWND parent, CFindTextSink* sink, CSettingsStore* settings)
    : CFindTextDialog(IDD_FIND_TEXT, parent, sink, settings)
{}

CFindTextDialog::CFindTextDialog(UINT templateId, HWND parent, CFindTextSink* sink, CSettingsStore* settings)
    : CLumaroModalDialog(templateId, parent), sink_(sink), settings_(SettingsOrApplications(settings))
{}

std::string CFindTextDialog::FindText() const
{
    return ComboText(Item(IDC_FIND_TEXT));
}

bool CFindTextDialog::OnInitDialog()
{
    CLumaroModalDialog::OnInitDialog();
    FillHistoryCombo(Item(IDC_FIND_TEXT), *settings_, kFindHistory);
    // Drop slot 0 belongs to the find combo; the replace dialog attaches slot 1.
    AcceptDrops(0, Item(IDC_FIND_TEXT));
    return true;
}

void CFindTextDialog::DoDataExchange(DataExchange& dx)
{
    ExchangeCheck(dx, IDC_FIND_MATCH_CASE, matchCase_);
    ExchangeCheck(dx, IDC_FIND_WHOLE_WORD, wholeWord_);
}

bool CFindTextDialog::ExchangeOut()
{
    // UpdateData(true) reads the check boxes into matchCase_ and wholeWord_ through
    // DoDataExchange; when it fails the history is left untouched.
    if (!UpdateData(true))
        return false;
    AddToHistoryCombo(Item(IDC_FIND_TEXT), *settings_, kFindHistory);
    return true;
}

bool CFindTextDialog::RunSink(bool (CFindTextSink::*operation)(CFindTextDialog&))
{
    if (!sink_)
        return false;
    // The previous cursor comes back when wait leaves scope, also if the sink throws.
    WaitCursor wait;
    return (sink_->*operation)(*this);
}

bool CFindTextDialog::OnCommand(WORD id, WORD code, HWND control)
{
    // A drop-down goes to whichever drop target holds that control, and the notification counts as
    // handled even when none does.
    if (code == CBN_DROPDOWN) {
        for (CComboBoxDropTarget& combo : combos_)
            if (combo.Handle() == control)
                combo.OnDropDown();
        return true;
    }
    // The dialog closes only when the exchange succeeded and the sink found the text; a failed
    // search leaves it open for another press.
    if (id == IDOK) {
        // Enter reaches a disabled default button too.
        if (IsWindowEnabled(Item(IDOK)) && ExchangeOut() && RunSink(&CFindTextSink::Find))
            EndDialog(IDOK);
        return true;
    }
    return CLumaroModalDialog::OnCommand(id, code, control);
}

INT_PTR CFindTextDialog::OnMessage(UINT message, WPARAM wParam, LPARAM lParam, bool& handled)
{
    // The drop targets go with the controls they were registered on.
    if (message == WM_DESTROY)
        for (CComboBoxDropTarget& combo : combos_)
            combo.Detach();
    return CLumaroModalDialog::OnMessage(message, wParam, lParam, handled);
}

const ContextHelpTable* CFindTextDialog::HelpTable() const
{
    return &help_tables::kFindDialog;
}

INT_PTR RunFindDialog(HWND parent, CFindTextSink& sink, CSettingsStore* settings)
{
    CFindTextDialog dialog(parent, &sink, settings);
    // Settings() is the store the constructor settled on, so the options go to the same store as
    // the histories.
    CSettingsStore& store = dialog.Settings();
    dialog.SetMatchCase(store.GetInteger(IntegerSlot::FindMatchCase) != 0);
    dialog.SetWholeWord(store.GetInteger(IntegerSlot::FindWholeWordOnly) != 0);
    // The options are written back after any result, a cancel included.
    const INT_PTR result = dialog.DoModal();
    store.SetInteger(IntegerSlot::FindMatchCase, dialog.MatchCase() ? 1 : 0);
    store.SetInteger(IntegerSlot::FindWholeWordOnly, dialog.WholeWord() ? 1 : 0);
    return result;
}
