#pragma once
#include <windows.h>

#include <string>

#include "find/find_text_dialog.h"

// The Replace dialog (template 4013): the Find dialog's fields plus the
// replacement text with its history (S19 and S20..S28) and the range of
// Replace All. Its buttons keep it open: "Find Next" calls the sink's Find,
// "Replace" its Replace (and then disables "Selection", which no longer
// marks the range chosen before), "Replace All" its ReplaceAll. While
// "Selection" is chosen "Find Next" is disabled.
class CReplaceTextDialog : public CFindTextDialog {
public:
    enum Range { Selection = 0, WholeFile = 1 };

    CReplaceTextDialog(HWND parent, CFindTextSink* sink, CSettingsStore* settings = nullptr);

    // The replace combo's text: after a button press, the text just added
    // to the history (S19).
    std::string ReplaceText() const;
    // Where Replace All works: Selection (0) or WholeFile (1).
    int Range() const { return range_; }
    void SetRange(int range) { range_ = range == Selection ? Selection : WholeFile; }

protected:
    bool OnInitDialog() override;
    bool OnCommand(WORD id, WORD code, HWND control) override;
    void DoDataExchange(DataExchange& dx) override;
    bool ExchangeOut() override;
    const ContextHelpTable* HelpTable() const override;

private:
    void EnableFindNext(bool enable);

    int range_ = WholeFile;
};

// Runs the Replace dialog on `sink` with match case, whole word and range
// loaded from L47, L48 and L49 and stored back afterwards. With
// `selectionEmpty` the "Selection" choice is disabled (the stored range keeps
// its value). Returns what DoModal returned (IDCANCEL when closed).
INT_PTR RunReplaceDialog(HWND parent, CFindTextSink& sink, bool selectionEmpty, CSettingsStore* settings = nullptr);
