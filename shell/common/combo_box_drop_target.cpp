/*
 * Wraps a combo box so that it accepts dropped text through a FieldTextDropTarget registered on it
 * and widens the sideways scroll of its drop-down list to its widest entry. Attach and Detach pair
 * up, and the destructor detaches.
 */
#include "shell/common/combo_box_drop_target.h"

#include <string>
#include <vector>

#include "shell/common/field_text_drop_target.h"

CComboBoxDropTarget::~CComboBoxDropTarget()
{
    Detach();
}

bool CComboBoxDropTarget::Attach(HWND combo)
{
    // A second Attach, or one with no window, is refused and changes nothing.
    if (combo_ || !combo)
        return false;
    combo_ = combo;
    target_ = new FieldTextDropTarget(combo);
    // The target is kept even when Register fails, so Detach still revokes and releases it.
    return target_->Register(combo);
}

void CComboBoxDropTarget::Detach()
{
    if (!target_)
        return;
    target_->Revoke();
    target_->Release();
    target_ = nullptr;
    combo_ = nullptr;
}

IDropTarget* CComboBoxDropTarget::DropTarget() const
{
    return target_;
}

void CComboBoxDropTarget::OnDropDown()
{
    if (!combo_)
        return;
    HDC dc = GetDC(combo_);
    if (!dc)
        return;
    // Measuring in the control's own font makes the extents match what the list draws.
    HGDIOBJ oldFont = SelectObject(dc, reinterpret_cast<HFONT>(SendMessageW(combo_, WM_GETFONT, 0, 0)));
    LONG widest = 0;
    const LRESULT count = SendMessageW(combo_, CB_GETCOUNT, 0, 0);
    for (LRESULT i = 0; i < count; ++i) {
        const LRESULT length = SendMessageW(combo_, CB_GETLBTEXTLEN, i, 0);
        if (length <= 0)
            continue;
        // One more character for the terminating null that CB_GETLBTEXT writes.
        std::wstring item(size_t(length) + 1, L'\0');
        SendMessageW(combo_, CB_GETLBTEXT, i, reinterpret_cast<LPARAM>(&item[0]));
        SIZE size{};
        if (GetTextExtentPoint32W(dc, item.c_str(), int(length), &size) && size.cx > widest)
            widest = size.cx;
    }
    SelectObject(dc, oldFont);
    ReleaseDC(combo_, dc);
    SendMessageW(combo_, CB_SETHORIZONTALEXTENT, WPARAM(widest + 8), 0);
}
