/*
 * Turns menu items whose commands have an image into owner-drawn items, then measures them, draws
 * them and matches their mnemonics. OnInitMenuPopup stores each such item's text in texts_ under
 * its command id, and its image index in the item data. OnMeasureItem and OnDrawItem read both
 * back, take their layout and colour choices from the menu item layout functions, and draw the
 * pictures from icons_. OnMenuChar looks for the owner-drawn item whose kept text carries the
 * typed mnemonic. HandleMenuMessage routes a frame's messages to these; no item is owner-drawn
 * until OnInitMenuPopup has run for its pop-up.
 */
#include "shell/common/menu_icon_support.h"

#include <algorithm>

#include "foundation/gdi_fonts.h"
#include "resources/resource_ids.h"
#include "shell/common/menu_icon_table.h"
#include "shell/common/menu_item_layout.h"

namespace {

// The text buffer holds this many characters plus the terminating null.
constexpr int kMaxItemText = 255;

RECT ToRect(const MenuRect& r)
{
    return RECT{r.left, r.top, r.right, r.bottom};
}

int SystemColourIndex(MenuColour colour)
{
    switch (colour) {
    case MenuColour::HighlightText: return COLOR_HIGHLIGHTTEXT;
    case MenuColour::ButtonFace: return COLOR_BTNFACE;
    case MenuColour::ButtonShadow: return COLOR_BTNSHADOW;
    case MenuColour::ButtonHighlight: return COLOR_BTNHIGHLIGHT;
    case MenuColour::WindowText: break;
    }
    return COLOR_WINDOWTEXT;
}

// Light along the top and left, dark along the bottom and right.
void DrawFrame(HDC dc, const RECT& r, int lightIndex, int darkIndex)
{
    const RECT top{r.left, r.top, r.right - 1, r.top + 1};
    const RECT left{r.left, r.top, r.left + 1, r.bottom - 1};
    const RECT bottom{r.left, r.bottom - 1, r.right, r.bottom};
    const RECT right{r.right - 1, r.top, r.right, r.bottom};
    FillRect(dc, &top, GetSysColorBrush(lightIndex));
    FillRect(dc, &left, GetSysColorBrush(lightIndex));
    FillRect(dc, &bottom, GetSysColorBrush(darkIndex));
    FillRect(dc, &right, GetSysColorBrush(darkIndex));
}

// Goes back through INT_PTR, the reverse of how OnInitMenuPopup stored the index, so an index of
// -1 comes back as -1.
int ImageIndexOf(ULONG_PTR itemData)
{
    return static_cast<int>(static_cast<INT_PTR>(itemData));
}

}  // namespace

CMenuIconSupport::~CMenuIconSupport()
{
    if (menuFont_)
        DeleteObject(menuFont_);
}

bool CMenuIconSupport::CreateMenuIcons()
{
    return icons_.Create(IDB_MENU_ICONS, MENU_ICON_SIZE);
}

const std::string* CMenuIconSupport::ItemText(UINT commandId) const
{
    auto found = texts_.find(commandId);
    return found == texts_.end() ? nullptr : &found->second;
}

HFONT CMenuIconSupport::MenuFont()
{
    // The font is made on first use and kept until the destructor deletes it.
    if (!menuFont_)
        menuFont_ = CreateMenuFont();
    return menuFont_;
}

void CMenuIconSupport::OnInitMenuPopup(HMENU popup, bool systemMenu)
{
    if (systemMenu || !popup)
        return;
    const int count = GetMenuItemCount(popup);
    for (int position = 0; position < count; ++position) {
        MENUITEMINFOA info{};
        info.cbSize = sizeof info;
        info.fMask = MIIM_FTYPE | MIIM_ID | MIIM_SUBMENU;
        // Submenu entries and separators are never converted; neither are commands that
        // FindMenuIcon does not list.
        if (!GetMenuItemInfoA(popup, position, TRUE, &info) || info.hSubMenu || (info.fType & MFT_SEPARATOR))
            continue;
        int image = 0;
        if (!FindMenuIcon(info.wID, image))
            continue;
        // The text as the menu gives it now: a string item's, or the one the
        // command's update handler set on an item that is owner-drawn already.
        char text[kMaxItemText + 1] = "";
        MENUITEMINFOA textInfo{};
        textInfo.cbSize = sizeof textInfo;
        textInfo.fMask = MIIM_STRING;
        textInfo.dwTypeData = text;
        textInfo.cch = sizeof text;
        // The text is read on every opening of the pop-up, because an update handler may have
        // changed it. An empty or unreadable text leaves the text kept earlier in place, and
        // bitmap items are not read at all.
        if (!(info.fType & (MFT_BITMAP | MFT_SEPARATOR)) && GetMenuItemInfoA(popup, position, TRUE, &textInfo) &&
            text[0] != '\0')
            texts_[info.wID] = text;
        if (info.fType & MFT_OWNERDRAW)
            continue;  // once owner-drawn, always so
        MENUITEMINFOA owner{};
        owner.cbSize = sizeof owner;
        owner.fMask = MIIM_FTYPE | MIIM_DATA;
        // The item keeps its other type flags and gains MFT_OWNERDRAW. The image index travels in
        // the item data to OnDrawItem.
        owner.fType = (info.fType & ~MFT_STRING) | MFT_OWNERDRAW;
        owner.dwItemData = static_cast<ULONG_PTR>(static_cast<INT_PTR>(image));
        SetMenuItemInfoA(popup, position, TRUE, &owner);
    }
}

bool CMenuIconSupport::OnMeasureItem(HWND frame, MEASUREITEMSTRUCT& item)
{
    if (item.CtlType != ODT_MENU)
        return false;
    const std::string* text = ItemText(item.itemID);
    int textWidth = 0;
    int textHeight = 0;
    if (text) {
        HDC dc = GetDC(frame);
        HGDIOBJ oldFont = SelectObject(dc, MenuFont());
        // Tabs are removed, so the label and shortcut are measured as a single run. For example, a
        // text width of 100 and a height of 15 give an item of 138 by 20.
        const std::string measured = MenuTextWithoutTabs(*text);
        SIZE extent{};
        GetTextExtentPoint32A(dc, measured.c_str(), static_cast<int>(measured.size()), &extent);
        TEXTMETRICA metrics{};
        GetTextMetricsA(dc, &metrics);
        textWidth = extent.cx;
        textHeight = std::max<int>(extent.cy, metrics.tmHeight);
        SelectObject(dc, oldFont);
        ReleaseDC(frame, dc);
    }
    // An item with no kept text still gets the fixed empty size.
    const MenuItemSize size = MeasureMenuItem(text != nullptr, textWidth, textHeight);
    item.itemWidth = static_cast<UINT>(size.width);
    item.itemHeight = static_cast<UINT>(size.height);
    return true;
}

bool CMenuIconSupport::OnDrawItem(const DRAWITEMSTRUCT& item)
{
    if (item.CtlType != ODT_MENU)
        return false;
    HDC dc = item.hDC;
    const MenuItemGeometry geometry =
        LayoutMenuItem(MenuRect{item.rcItem.left, item.rcItem.top, item.rcItem.right, item.rcItem.bottom});
    const bool selected = (item.itemState & ODS_SELECTED) != 0;
    const bool checked = (item.itemState & ODS_CHECKED) != 0;
    const bool greyed = (item.itemState & (ODS_GRAYED | ODS_DISABLED)) != 0;
    const int image = ImageIndexOf(item.itemData);

    const RECT imageArea = ToRect(geometry.imageArea);
    // An ODA_FOCUS-only action leaves the backgrounds as they are. Only the text part takes the
    // highlight colour, while the image column stays in the button face.
    if (item.itemAction & (ODA_DRAWENTIRE | ODA_SELECT)) {
        FillRect(dc, &imageArea, GetSysColorBrush(COLOR_BTNFACE));
        const RECT rest = ToRect(geometry.selectionArea);
        FillRect(dc, &rest, GetSysColorBrush(selected ? COLOR_HIGHLIGHT : COLOR_BTNFACE));
    }
    const std::string* text = ItemText(item.itemID);
    // With no kept text, only the background is drawn: no frame, picture or text.
    if (!text)
        return true;

    switch (MenuIconFrameFor(image, selected, checked)) {
    case MenuIconFrame::Raised: DrawFrame(dc, imageArea, COLOR_BTNHIGHLIGHT, COLOR_BTNSHADOW); break;
    case MenuIconFrame::Sunken: DrawFrame(dc, imageArea, COLOR_BTNSHADOW, COLOR_BTNHIGHLIGHT); break;
    case MenuIconFrame::None: break;
    }
    const int drawn = MenuImageToDraw(image, checked);
    if (drawn >= 0)
        icons_.DrawImage(dc, drawn, geometry.imageX, geometry.imageY, greyed && drawn > 0);

    DrawItemText(dc, ToRect(geometry.textArea), *text, item);
    return true;
}

void CMenuIconSupport::DrawItemText(HDC dc, const RECT& area, const std::string& text, const DRAWITEMSTRUCT& item)
{
    const bool selected = (item.itemState & ODS_SELECTED) != 0;
    const bool greyed = (item.itemState & (ODS_GRAYED | ODS_DISABLED)) != 0;
    const MenuTextParts parts = SplitMenuText(text);
    const MenuTextLook look = MenuTextLookFor(selected, greyed);
    // While the menu hides keyboard cues, ampersands stay hidden instead of underlining.
    const UINT prefix = (item.itemState & ODS_NOACCEL) ? DT_HIDEPREFIX : 0;

    HGDIOBJ oldFont = SelectObject(dc, MenuFont());
    const int oldMode = SetBkMode(dc, TRANSPARENT);
    const COLORREF oldColour = GetTextColor(dc);
    // Both parts are drawn into the same rectangle, the label aligned left and the shortcut
    // aligned right, so they meet only when the text is wider than the area.
    auto drawParts = [&](const RECT& r) {
        RECT labelRect = r;
        DrawTextA(dc, parts.label.c_str(), -1, &labelRect, DT_LEFT | DT_SINGLELINE | DT_VCENTER | prefix);
        if (!parts.shortcut.empty()) {
            RECT shortcutRect = r;
            DrawTextA(dc, parts.shortcut.c_str(), -1, &shortcutRect, DT_RIGHT | DT_SINGLELINE | DT_VCENTER | prefix);
        }
    };
    // The shadow copy is drawn one pixel down and to the right in the emboss colour, and the
    // normal copy goes on top. The DC's colour, mode and font are restored afterwards.
    if (look.embossed) {
        SetTextColor(dc, GetSysColor(SystemColourIndex(look.embossColour)));
        RECT shifted = area;
        OffsetRect(&shifted, 1, 1);
        drawParts(shifted);
    }
    SetTextColor(dc, GetSysColor(SystemColourIndex(look.colour)));
    drawParts(area);
    SetTextColor(dc, oldColour);
    SetBkMode(dc, oldMode);
    SelectObject(dc, oldFont);
}

bool CMenuIconSupport::OnMenuChar(char typed, UINT menuFlags, HMENU menu, LRESULT& result)
{
    if ((menuFlags & MF_SYSMENU) || !menu)
        return false;
    const int count = GetMenuItemCount(menu);
    // Items are tried in position order, and the first owner-drawn match decides the result, even
    // when it is disabled.
    for (int position = 0; position < count; ++position) {
        const UINT id = GetMenuItemID(menu, position);
        const std::string* text = ItemText(id);
        if (!text || !MenuMnemonicMatches(*text, typed))
            continue;
        MENUITEMINFOA info{};
        info.cbSize = sizeof info;
        info.fMask = MIIM_FTYPE | MIIM_STATE;
        if (!GetMenuItemInfoA(menu, position, TRUE, &info) || !(info.fType & MFT_OWNERDRAW))
            continue;  // the system matches plain items itself
        if (info.fState & (MFS_DISABLED | MFS_GRAYED)) {
            // A disabled match consumes the key without running the command.
            result = MAKELRESULT(0, MNC_IGNORE);
            return true;
        }
        // Closes the menu and sends the command, as a click on the item would.
        result = MAKELRESULT(position, MNC_EXECUTE);
        return true;
    }
    return false;
}

void CMenuIconSupport::OnSysColorChange()
{
    icons_.Rebuild();
}

bool CMenuIconSupport::HandleMenuMessage(HWND frame, UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result)
{
    switch (message) {
    case WM_MEASUREITEM:
        // Menus send these with no control id.
        if (wParam == 0 && OnMeasureItem(frame, *reinterpret_cast<MEASUREITEMSTRUCT*>(lParam))) {
            result = TRUE;
            return true;
        }
        return false;
    case WM_DRAWITEM:
        if (wParam == 0 && OnDrawItem(*reinterpret_cast<const DRAWITEMSTRUCT*>(lParam))) {
            result = TRUE;
            return true;
        }
        return false;
    case WM_MENUCHAR:
        return OnMenuChar(static_cast<char>(LOWORD(wParam)), HIWORD(wParam), reinterpret_cast<HMENU>(lParam), result);
    // The frame also gets false here, so its own handling of the colour change still runs.
    case WM_SYSCOLORCHANGE: OnSysColorChange(); return false;
    default: return false;
    }
}
