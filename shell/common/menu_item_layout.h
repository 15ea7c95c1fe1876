#pragma once
#include <string>
#include <string_view>

// The arithmetic of an owner-drawn menu item with a picture: its measured
// size, where its parts go, which frame and image it shows and in which
// colours its text is drawn. Window-free; the drawing is CMenuIconSupport's.

struct MenuRect {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;
};

struct MenuItemSize {
    int width = 0;
    int height = 0;
};

// An item without text is 32 x 20; one with text is as wide as its text
// (tabs left out) plus room for the picture and the space after the text,
// and as tall as the text but never below 20.
MenuItemSize MeasureMenuItem(bool hasText, int textWidth, int textHeight);

// The text as it is measured: without its tab characters.
std::string MenuTextWithoutTabs(std::string_view text);

// The label up to the first tab, and the shortcut after it (empty when the
// item has none).
struct MenuTextParts {
    std::string label;
    std::string shortcut;
};
MenuTextParts SplitMenuText(std::string_view text);

struct MenuItemGeometry {
    MenuRect imageArea;      // the item's first 20 pixels
    MenuRect selectionArea;  // from the image area's edge to the right end
    MenuRect textArea;       // label left-aligned, shortcut right-aligned
    int imageX = 0;
    int imageY = 0;  // a 16-pixel image centred vertically
};
MenuItemGeometry LayoutMenuItem(const MenuRect& item);

enum class MenuIconFrame { None, Raised, Sunken };

// The frame around the image area: sunken while a picture of its own is
// checked, raised while the item is selected (unless it has no picture at
// all, or the sunken frame is shown), none otherwise.
MenuIconFrame MenuIconFrameFor(int imageIndex, bool selected, bool checked);

// The image drawn: the item's own picture, the check mark (image 0) for a
// checked item without one, or -1 for none.
int MenuImageToDraw(int imageIndex, bool checked);

// The system colours the text is drawn in. `embossColour` is drawn first,
// one pixel down and right, when `embossed`.
enum class MenuColour { HighlightText, ButtonFace, WindowText, ButtonShadow, ButtonHighlight };
struct MenuTextLook {
    MenuColour colour = MenuColour::WindowText;
    bool embossed = false;
    MenuColour embossColour = MenuColour::ButtonHighlight;
};
MenuTextLook MenuTextLookFor(bool selected, bool greyed);

// The mnemonic of an item's text: the character after a single "&" (a
// doubled "&&" is a plain ampersand), or 0 when it has none.
char MenuMnemonic(std::string_view text);
// Whether a typed character picks that mnemonic, letter case aside.
bool MenuMnemonicMatches(std::string_view text, char typed);
