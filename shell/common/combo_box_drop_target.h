#pragma once
#include <windows.h>
#include <ole2.h>

class FieldTextDropTarget;

// A combo box of the find and replace dialogs that takes the first line of
// text dragged from another program, or the first name dragged from the
// shell, as its text, and whose drop-down list scrolls sideways to show
// long entries whole.
class CComboBoxDropTarget {
public:
    CComboBoxDropTarget() = default;
    ~CComboBoxDropTarget();
    CComboBoxDropTarget(const CComboBoxDropTarget&) = delete;
    CComboBoxDropTarget& operator=(const CComboBoxDropTarget&) = delete;

    // Registers the combo box as a drop target until Detach (or destruction).
    bool Attach(HWND combo);
    void Detach();
    HWND Handle() const { return combo_; }
    IDropTarget* DropTarget() const;

    // When the list drops down: wide enough to scroll to the end of its
    // widest entry, in the control's font, with 8 pixels to spare.
    void OnDropDown();

private:
    HWND combo_ = nullptr;
    FieldTextDropTarget* target_ = nullptr;
};
