#include "shell/common/edit_field_drop_target.h"

#include <commctrl.h>

#include <algorithm>
#include <string>

#include "shell/common/field_text_drop_target.h"
#include "shell/common/path_component_stops.h"

namespace {

constexpr UINT_PTR kSubclassId = 0x4c46;  // one subclass of ours per field

size_t Distance(size_t a, size_t b)
{
    return a > b ? a - b : b - a;
}

std::wstring FieldText(HWND field)
{
    const int length = GetWindowTextLengthW(field);
    std::wstring text(size_t(length > 0 ? length : 0) + 1, L'\0');
    text.resize(size_t(GetWindowTextW(field, &text[0], length + 1)));
    return text;
}

}  // namespace

CEditFieldDropTarget::~CEditFieldDropTarget()
{
    Detach();
}

bool CEditFieldDropTarget::Attach(HWND edit)
{
    if (edit_ || !edit)
        return false;
    if (!SetWindowSubclass(edit, &CEditFieldDropTarget::FieldProc, kSubclassId, reinterpret_cast<DWORD_PTR>(this)))
        return false;
    edit_ = edit;
    target_ = new FieldTextDropTarget(edit);
    // Without OLE (a failed registration) the field still edits and moves.
    target_->Register(edit);
    return true;
}

IDropTarget* CEditFieldDropTarget::DropTarget() const
{
    return target_;
}

void CEditFieldDropTarget::Detach()
{
    if (!edit_)
        return;
    RemoveWindowSubclass(edit_, &CEditFieldDropTarget::FieldProc, kSubclassId);
    target_->Revoke();
    target_->Release();
    target_ = nullptr;
    edit_ = nullptr;
}

void CEditFieldDropTarget::MoveByComponent(bool right, bool extend)
{
    DWORD start = 0, end = 0;
    SendMessageW(edit_, EM_GETSEL, reinterpret_cast<WPARAM>(&start), reinterpret_cast<LPARAM>(&end));
    // The moving end is the one at the caret; the other is the anchor. The
    // selection this made last tells it best; otherwise the caret's place.
    size_t caret = end;
    POINT caretPoint;
    if (start == std::min(lastAnchor_, lastCaret_) && end == std::max(lastAnchor_, lastCaret_)) {
        caret = lastCaret_;
    } else if (start != end && GetCaretPos(&caretPoint)) {
        const LRESULT at = SendMessageW(edit_, EM_CHARFROMPOS, 0, MAKELPARAM(caretPoint.x, caretPoint.y));
        const size_t index = LOWORD(at);
        caret = Distance(index, start) < Distance(index, end) ? start : end;
    }
    const size_t anchor = caret == start ? end : start;
    const std::wstring text = FieldText(edit_);
    const size_t moved = right ? NextPathStop(text, caret) : PreviousPathStop(text, caret);
    // The edit control keeps the caret at the second position it is given.
    lastCaret_ = moved;
    lastAnchor_ = !extend ? moved : anchor;
    SendMessageW(edit_, EM_SETSEL, lastAnchor_, lastCaret_);
    SendMessageW(edit_, EM_SCROLLCARET, 0, 0);
}

LRESULT CALLBACK CEditFieldDropTarget::FieldProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR,
                                                 DWORD_PTR selfPointer)
{
    auto* self = reinterpret_cast<CEditFieldDropTarget*>(selfPointer);
    switch (message) {
    case WM_SETFOCUS: {
        const LRESULT result = DefSubclassProc(window, message, wParam, lParam);
        // Posted, so that the selection follows the control's own handling
        // of the click that brought the focus.
        PostMessageW(window, EM_SETSEL, 0, -1);
        return result;
    }
    case WM_KEYDOWN:
        if ((wParam == VK_LEFT || wParam == VK_RIGHT) && GetKeyState(VK_CONTROL) < 0) {
            self->MoveByComponent(wParam == VK_RIGHT, GetKeyState(VK_SHIFT) < 0);
            return 0;
        }
        break;
    case WM_NCDESTROY: {
        const LRESULT result = DefSubclassProc(window, message, wParam, lParam);
        self->Detach();
        return result;
    }
    default: break;
    }
    return DefSubclassProc(window, message, wParam, lParam);
}
