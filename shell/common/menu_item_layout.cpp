/*
 * Pure arithmetic and string helpers behind the owner-drawn menu items. They work out an item's
 * size, split its rectangle into image, selection and text areas, choose which frame and picture
 * to draw, pick the text colours and find the mnemonic in a text.
 */
#include "shell/common/menu_item_layout.h"

#include <algorithm>
#include <cctype>

namespace {

constexpr int kImageAreaWidth = 20;
constexpr int kMinimumHeight = 20;
constexpr int kEmptyItemWidth = 32;
// The picture, the gap before the text and the space after it.
constexpr int kTextExtraWidth = 38;
constexpr int kTextLeftInset = 22;
constexpr int kTextRightInset = 18;
constexpr int kImageLeftInset = 2;
constexpr int kImageSize = 16;

}  // namespace

MenuItemSize MeasureMenuItem(bool hasText, int textWidth, int textHeight)
{
    if (!hasText)
        return MenuItemSize{kEmptyItemWidth, kMinimumHeight};
    // The height never drops below 20, which is enough for a 16-pixel picture.
    return MenuItemSize{textWidth + kTextExtraWidth, std::max(textHeight, kMinimumHeight)};
}

std::string MenuTextWithoutTabs(std::string_view text)
{
    std::string result;
    result.reserve(text.size());
    for (char c : text) {
        if (c != '\t')
            result += c;
    }
    return result;
}

MenuTextParts SplitMenuText(std::string_view text)
{
    const size_t tab = text.find('\t');
    if (tab == std::string_view::npos)
        return MenuTextParts{std::string(text), std::string()};
    return MenuTextParts{std::string(text.substr(0, tab)), std::string(text.substr(tab + 1))};
}

// For an item at {0, 0, 200, 20}, the image column spans x 0..20 and the selection x 20..200, the
// text x 22..182, and the picture starts at (2, 2).
MenuItemGeometry LayoutMenuItem(const MenuRect& item)
{
    MenuItemGeometry geometry;
    geometry.imageArea = MenuRect{item.left, item.top, item.left + kImageAreaWidth, item.bottom};
    geometry.selectionArea = MenuRect{item.left + kImageAreaWidth, item.top, item.right, item.bottom};
    geometry.textArea = MenuRect{item.left + kTextLeftInset, item.top, item.right - kTextRightInset, item.bottom};
    geometry.imageX = item.left + kImageLeftInset;
    geometry.imageY = item.top + (item.bottom - item.top - kImageSize) / 2;
    return geometry;
}

MenuIconFrame MenuIconFrameFor(int imageIndex, bool selected, bool checked)
{
    // A checked item with its own picture is drawn sunken. A selected item is drawn raised unless
    // its index is -1, so index 0 still rises when selected.
    if (checked && imageIndex > 0)
        return MenuIconFrame::Sunken;
    if (selected && imageIndex != -1)
        return MenuIconFrame::Raised;
    return MenuIconFrame::None;
}

int MenuImageToDraw(int imageIndex, bool checked)
{
    if (imageIndex > 0)
        return imageIndex;
    // Items without a picture of their own show the check mark only while checked; -1 means
    // nothing is drawn.
    return checked ? 0 : -1;
}

MenuTextLook MenuTextLookFor(bool selected, bool greyed)
{
    MenuTextLook look;
    // A selected greyed item uses the button face colour on the highlight, with no emboss. An
    // unselected enabled item keeps the look's defaults.
    if (selected) {
        look.colour = greyed ? MenuColour::ButtonFace : MenuColour::HighlightText;
    } else if (greyed) {
        look.colour = MenuColour::ButtonShadow;
        look.embossed = true;
        look.embossColour = MenuColour::ButtonHighlight;
    }
    return look;
}

char MenuMnemonic(std::string_view text)
{
    // The loop stops one character short of the end, so a trailing '&' gives no mnemonic. For
    // example, "Save &&As &x" skips the doubled ampersand and returns 'x'.
    for (size_t i = 0; i + 1 < text.size(); ++i) {
        if (text[i] != '&')
            continue;
        if (text[i + 1] != '&')
            return text[i + 1];
        ++i;  // "&&" shows one ampersand
    }
    return 0;
}

bool MenuMnemonicMatches(std::string_view text, char typed)
{
    const char mnemonic = MenuMnemonic(text);
    if (mnemonic == 0 || typed == 0)
        return false;
    // The comparison ignores case, and a zero mnemonic or zero key never matches.
    return std::tolower(static_cast<unsigned char>(mnemonic)) == std::tolower(static_cast<unsigned char>(typed));
}
