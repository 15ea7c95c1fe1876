#pragma once

class CFindTextDialog;

// A window that the find and replace dialogs can search: a file panel
// (find only) or the merge editor (find and replace). Each operation reads
// the texts and options from the dialog that calls it.
class CFindTextSink {
public:
    virtual ~CFindTextSink() = default;

    // True when the dialog's find text was found (and selected).
    virtual bool Find(CFindTextDialog& dialog);
    // Replaces the selection, then finds the next occurrence; true when found.
    virtual bool Replace(CFindTextDialog& dialog);
    // Replaces every occurrence in the dialog's range; true when any was.
    virtual bool ReplaceAll(CFindTextDialog& dialog);
};
