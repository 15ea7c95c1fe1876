#pragma once
#include <windows.h>

#include <string>
#include <unordered_map>

#include "shell/common/icon_bitmap.h"

// Pictures beside menu items: the frames whose menus (menu bar and context
// menus alike) show them pass their menu messages here first. When a pop-up
// opens, the items whose commands have a picture become owner-drawn items
// carrying their image index; their texts are kept here, since an
// owner-drawn item's text is the owner's to draw and to match mnemonics
// against.
//
// Each On... returns whether it handled the message; the frame otherwise
// lets its framework handle it.
class CMenuIconSupport {
public:
    CMenuIconSupport() = default;
    CMenuIconSupport(const CMenuIconSupport&) = delete;
    CMenuIconSupport& operator=(const CMenuIconSupport&) = delete;
    virtual ~CMenuIconSupport();

    // Loads the menu-icon strip; the frame calls it when it is created.
    bool CreateMenuIcons();

    // WM_INITMENUPOPUP, after the frame brought the items' states up to date.
    void OnInitMenuPopup(HMENU popup, bool systemMenu);
    bool OnMeasureItem(HWND frame, MEASUREITEMSTRUCT& item);
    bool OnDrawItem(const DRAWITEMSTRUCT& item);
    bool OnMenuChar(char typed, UINT menuFlags, HMENU menu, LRESULT& result);
    // WM_SYSCOLORCHANGE: the strip takes the new colours.
    void OnSysColorChange();

    // WM_MEASUREITEM, WM_DRAWITEM, WM_MENUCHAR and WM_SYSCOLORCHANGE for one
    // message of the frame's window procedure. WM_INITMENUPOPUP is not among
    // them: the frame calls OnInitMenuPopup after its own update of the items.
    bool HandleMenuMessage(HWND frame, UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result);

    // The text kept for a command, or null.
    const std::string* ItemText(UINT commandId) const;
    const CIconBitmap& MenuIcons() const { return icons_; }

private:
    HFONT MenuFont();
    void DrawItemText(HDC dc, const RECT& area, const std::string& text, const DRAWITEMSTRUCT& item);

    CIconBitmap icons_;
    std::unordered_map<UINT, std::string> texts_;
    HFONT menuFont_ = nullptr;
};
