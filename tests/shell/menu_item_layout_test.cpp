/*
 * Checks the pure helpers behind drawing a menu item: the table that maps a command id to an image
 * index, the size and layout arithmetic for one item, how the item's frame, image and text colour
 * follow its selected and checked state, and how tab-separated shortcuts and ampersand mnemonics
 * are read from the item text. Each helper is called directly with plain values, so no window or
 * device context is involved.
 */
#include <gtest/gtest.h>

#include "shell/common/menu_icon_table.h"
#include "shell/common/menu_item_layout.h"

namespace {

TEST(MenuIconTable, GivesEachCommandItsImage)
{
    // One row per command id with the image index FindMenuIcon must report; -1 and 0 are found
    // entries too, not the same as being absent from the table.
    struct Case {
        unsigned command;
        int image;
    };
    const Case cases[] = {
        {33002, 2},   // Compare Files
        {33001, 3},   // Compare Folders
        {57607, 26},  // Print
        {57606, -1},  // Printer Setup: no picture, no raised frame
        {59392, 0},   // Toolbar: only the check mark
        {33073, 0},   // Tab Panel
        {57665, -1},  // Exit
        {57643, 16},  // Undo
        {33072, 50},  // Select All in a folder window
        {33071, 49},  // Re-test Selected
        {65289, 30},  // Windows...
        {33050, 45},  // folder history, first and last entry
        {33059, 45},
        {33060, 46},  // file history, first and last entry
        {33069, 46},
        // Listed twice: the later row wins where the two differ.
        {33029, 35},
        {33013, 36},
        {33014, 37},
        {33030, 35},
        {33016, 36},
        {33017, 37},
        {33022, 8},  // listed twice alike
    };
    for (const auto& c : cases) {
        // Preset to a value no row expects, so a lookup that returns true without writing the
        // image fails the comparison.
        int image = 99;
        ASSERT_TRUE(FindMenuIcon(c.command, image)) << c.command;
        EXPECT_EQ(image, c.image) << c.command;
    }
}

TEST(MenuIconTable, LeavesOtherCommandsAlone)
{
    // Enter, Toggle Timestamps, the progress pane, the tab panel's id, the
    // help command, the MDI window list, the system menu's Close.
    for (unsigned command : {0u, 33003u, 33040u, 33043u, 33074u, 57670u, 0xFF00u, 61536u}) {
        // Same preset: a miss must return false and leave the out value as it was.
        int image = 99;
        EXPECT_FALSE(FindMenuIcon(command, image)) << command;
        EXPECT_EQ(image, 99) << "untouched for " << command;
    }
}

TEST(MeasureMenuItem, TextWidensTheItemAndTallTextHeightensIt)
{
    struct Case {
        bool hasText;
        int textWidth, textHeight;
        int width, height;
    };
    // The rows pin width at 32 without text and at text width plus 38 with it (100 gives 138, 0
    // gives 38), and height at the text height but never under 20 (13 gives 20, 24 gives 24).
    const Case cases[] = {
        {false, 0, 0, 32, 20},    {false, 100, 30, 32, 20},  // no text kept: the text's size is ignored
        {true, 100, 13, 138, 20},                            // never below 20
        {true, 100, 20, 138, 20}, {true, 57, 24, 95, 24},    // a tall menu font
        {true, 0, 0, 38, 20},
    };
    for (const auto& c : cases) {
        const MenuItemSize size = MeasureMenuItem(c.hasText, c.textWidth, c.textHeight);
        EXPECT_EQ(size.width, c.width) << c.textWidth;
        EXPECT_EQ(size.height, c.height) << c.textHeight;
    }
    // Every tab is dropped, not only the first, and nothing is put in its place.
    EXPECT_EQ(MenuTextWithoutTabs("&Find...\tCtrl+F"), "&Find...Ctrl+F");
    EXPECT_EQ(MenuTextWithoutTabs("\tA\t\tB"), "AB");
}

TEST(SplitMenuText, ShortcutFollowsTheFirstTab)
{
    EXPECT_EQ(SplitMenuText("&Print...\tCtrl+P").label, "&Print...");
    EXPECT_EQ(SplitMenuText("&Print...\tCtrl+P").shortcut, "Ctrl+P");
    EXPECT_EQ(SplitMenuText("E&xit").label, "E&xit");
    EXPECT_EQ(SplitMenuText("E&xit").shortcut, "");
    // Only the first tab splits: later tabs stay inside the shortcut.
    EXPECT_EQ(SplitMenuText("A\tB\tC").shortcut, "B\tC");
    EXPECT_EQ(SplitMenuText("Trailing\t").shortcut, "");
}

TEST(LayoutMenuItem, PlacesImageTextAndHighlight)
{
    // Traced on this 200 by 22 rectangle: the image column is the first 20 pixels, the highlight
    // covers the rest, the text runs from 2 past the column to 18 short of the right edge, and the
    // image sits 2 in from the left.
    const MenuItemGeometry g = LayoutMenuItem(MenuRect{3, 40, 203, 62});
    EXPECT_EQ(g.imageArea.left, 3);
    EXPECT_EQ(g.imageArea.right, 23);
    EXPECT_EQ(g.imageArea.top, 40);
    EXPECT_EQ(g.imageArea.bottom, 62);
    EXPECT_EQ(g.selectionArea.left, 23);
    EXPECT_EQ(g.selectionArea.right, 203);
    EXPECT_EQ(g.textArea.left, 25);
    EXPECT_EQ(g.textArea.right, 185);
    EXPECT_EQ(g.imageX, 5);
    EXPECT_EQ(g.imageY, 43);  // (22 - 16) / 2 below the top
    // Heights 20 and 21 both give 2, so the centring rounds down: (21 - 16) / 2 is 2.
    EXPECT_EQ(LayoutMenuItem(MenuRect{0, 0, 50, 20}).imageY, 2);
    EXPECT_EQ(LayoutMenuItem(MenuRect{0, 0, 50, 21}).imageY, 2);
}

TEST(MenuItemLook, FramesImagesAndTextColoursFollowTheItemState)
{
    struct Case {
        int image;
        bool selected, checked;
        MenuIconFrame frame;
        int drawn;
    };
    // Across the rows: a picture above 0 is raised when selected and sunken whenever checked;
    // image 0 shows only when checked and is raised when selected; -1 never gets a frame.
    // MenuImageToDraw gives -1 for nothing to draw and 0 for the check mark.
    const Case cases[] = {
        {26, false, false, MenuIconFrame::None, 26},
        {26, true, false, MenuIconFrame::Raised, 26},
        {26, false, true, MenuIconFrame::Sunken, 26},
        {26, true, true, MenuIconFrame::Sunken, 26},  // checked picture: sunken even when selected
        {0, false, false, MenuIconFrame::None, -1},
        {0, true, false, MenuIconFrame::Raised, -1},
        {0, false, true, MenuIconFrame::None, 0},  // the check mark
        {0, true, true, MenuIconFrame::Raised, 0},
        {-1, true, false, MenuIconFrame::None, -1},  // no picture: stays flat
        {-1, true, true, MenuIconFrame::None, 0},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(MenuIconFrameFor(c.image, c.selected, c.checked), c.frame)
            << c.image << " selected " << c.selected << " checked " << c.checked;
        EXPECT_EQ(MenuImageToDraw(c.image, c.checked), c.drawn) << c.image << " checked " << c.checked;
    }

    // The first flag picks the highlight colours, the second the disabled look; only the
    // unselected disabled item is embossed, shadow over highlight.
    EXPECT_EQ(MenuTextLookFor(true, false).colour, MenuColour::HighlightText);
    EXPECT_EQ(MenuTextLookFor(true, true).colour, MenuColour::ButtonFace);
    EXPECT_FALSE(MenuTextLookFor(true, true).embossed);
    EXPECT_EQ(MenuTextLookFor(false, false).colour, MenuColour::WindowText);
    EXPECT_FALSE(MenuTextLookFor(false, false).embossed);
    const MenuTextLook greyed = MenuTextLookFor(false, true);
    EXPECT_EQ(greyed.colour, MenuColour::ButtonShadow);
    EXPECT_TRUE(greyed.embossed);
    EXPECT_EQ(greyed.embossColour, MenuColour::ButtonHighlight);
}

TEST(MenuMnemonic, MatchesTheCharacterAfterASingleAmpersand)
{
    // A doubled ampersand is a literal and gives no mnemonic, an ampersand at the very end gives
    // 0, and the character comes back in the case it was written.
    EXPECT_EQ(MenuMnemonic("Compare Fol&ders\tCtrl+D"), 'd');
    EXPECT_EQ(MenuMnemonic("Save to AAA"), 0);
    EXPECT_EQ(MenuMnemonic("Fish && &Chips"), 'C');
    EXPECT_EQ(MenuMnemonic("Ends with &"), 0);
    EXPECT_EQ(MenuMnemonic("&&"), 0);

    // Matching ignores case, takes digits as written, and fails for text without a mnemonic or for
    // a zero key.
    EXPECT_TRUE(MenuMnemonicMatches("Compare Fol&ders", 'D'));
    EXPECT_TRUE(MenuMnemonicMatches("Compare Fol&ders", 'd'));
    EXPECT_TRUE(MenuMnemonicMatches("&1 c:\\work\\a.txt", '1'));
    EXPECT_FALSE(MenuMnemonicMatches("Compare Fol&ders", 'c'));
    EXPECT_FALSE(MenuMnemonicMatches("Save to AAA", 'S'));
    EXPECT_FALSE(MenuMnemonicMatches("&File", 0));
}

}  // namespace
