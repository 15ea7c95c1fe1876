#pragma once
#include <windows.h>
#include <ole2.h>

class FieldTextDropTarget;

// A file or folder name field (an edit control its view made) that takes a
// name dragged from the shell, or the first line of text dragged from
// another program; selects its whole text when it gets the focus; and moves
// by path components with Ctrl+Left and Ctrl+Right (with Shift, extending
// the selection).
class CEditFieldDropTarget {
public:
    CEditFieldDropTarget() = default;
    ~CEditFieldDropTarget();
    CEditFieldDropTarget(const CEditFieldDropTarget&) = delete;
    CEditFieldDropTarget& operator=(const CEditFieldDropTarget&) = delete;

    // Takes over the edit control for the rest of its life. False when the
    // control could not be taken over; it then stays a plain edit control.
    bool Attach(HWND edit);
    HWND Handle() const { return edit_; }
    // The field's drop target, for tests that drop without a drag.
    IDropTarget* DropTarget() const;

private:
    static LRESULT CALLBACK FieldProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR id,
                                      DWORD_PTR self);
    void MoveByComponent(bool right, bool extend);
    void Detach();

    HWND edit_ = nullptr;
    FieldTextDropTarget* target_ = nullptr;
    // The selection the last move made: anchor, and caret at the moving end.
    size_t lastAnchor_ = 0;
    size_t lastCaret_ = 0;
};
