#pragma once
#include <windows.h>

#include <string>

#include "shell/common/combo_box_drop_target.h"
#include "shell/common/modal_dialogs.h"

class CFindTextSink;
class CSettingsStore;

// The Find dialog (template 4012): the find text with its history (S9 and
// S10..S18), "Match case" and "Match whole word only". "Find Next" hands
// the searched window (the sink) this dialog; when the sink finds the text
// the dialog closes with IDOK, otherwise it stays open.
//
// The sink reads what to search for from the dialog: FindText(), MatchCase()
// and WholeWord() (and, from a CReplaceTextDialog, ReplaceText() and
// Range()). The histories are written as each button is pressed; the caller
// stores the options (RunFindDialog does both).
class CFindTextDialog : public CLumaroModalDialog {
public:
    // The histories live in `settings`; without one, in the application's
    // settings store (KxExActionFailed when there is no application).
    CFindTextDialog(HWND parent, CFindTextSink* sink, CSettingsStore* settings = nullptr);

    // The find combo's text: after a button press, the text just added to
    // the history (S9).
    std::string FindText() const;
    bool MatchCase() const { return matchCase_ != 0; }
    bool WholeWord() const { return wholeWord_ != 0; }
    void SetMatchCase(bool on) { matchCase_ = on ? 1 : 0; }
    void SetWholeWord(bool on) { wholeWord_ = on ? 1 : 0; }

    // Set while the searched window has no selection: the replace dialog's
    // "Selection" choice is then disabled.
    void SetSelectionUnavailable(bool unavailable) { selectionUnavailable_ = unavailable ? 1 : 0; }
    bool SelectionUnavailable() const { return selectionUnavailable_ != 0; }

    CFindTextSink* Sink() const { return sink_; }
    CSettingsStore& Settings() const { return *settings_; }

protected:
    CFindTextDialog(UINT templateId, HWND parent, CFindTextSink* sink, CSettingsStore* settings);

    bool OnInitDialog() override;
    bool OnCommand(WORD id, WORD code, HWND control) override;
    INT_PTR OnMessage(UINT message, WPARAM wParam, LPARAM lParam, bool& handled) override;
    void DoDataExchange(DataExchange& dx) override;

    // Reads the options and adds the combo texts to their histories.
    // False when the exchange failed.
    virtual bool ExchangeOut();
    // Runs one of the sink's operations under the wait cursor; false without a sink.
    bool RunSink(bool (CFindTextSink::*operation)(CFindTextDialog&));
    // F1 and right clicks: the Find dialog's controls.
    const ContextHelpTable* HelpTable() const override;
    // Lets the combo box take dropped text and names (0 the find combo,
    // 1 the replacement combo).
    void AcceptDrops(int combo, HWND control) { combos_[combo].Attach(control); }

private:
    CFindTextSink* sink_;
    CSettingsStore* settings_;
    int matchCase_ = 0;
    int wholeWord_ = 0;
    unsigned char selectionUnavailable_ = 0;
    CComboBoxDropTarget combos_[2];
};

// Runs the Find dialog on `sink` with match case and whole word loaded from
// FindMatchCase (L47) and FindWholeWordOnly (L48) and stored back whatever
// the result. Returns what DoModal returned: IDOK when the text was found.
// Without a settings store, the application's.
INT_PTR RunFindDialog(HWND parent, CFindTextSink& sink, CSettingsStore* settings = nullptr);
