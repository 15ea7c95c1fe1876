/*
 * Tests ConfirmedStyle, which decides which line style to keep once a font dialog is confirmed. It
 * compares the dialog fields read when the dialog opened with those read at OK, and takes from the
 * dialog's returned font and colour only the parts whose fields differ. Everything else comes from
 * the stored style. The fixtures model a dialog that cannot show the stored face, so it
 * substitutes a face, size and colour of its own.
 */
#include <gtest/gtest.h>

#include "options/sheet/style_choice.h"

namespace {

// The stored default, and that font as the dialog was given it.
const LineStyle kStored{"-11,0,0,0,400,0,0,0,0,3,2,1,49,Courier New", 0x000080};
// The second argument to ConfirmedStyle; unchanged parts of the result come from this numeric
// form, not from the returned font.
const char kStoredNumeric[] = "-11,0,0,0,400,0,0,0,0,3,2,1,49,Courier New";

// Wine's dialog does not list Courier New: it shows another face, a size of
// its own and no colour, and returns what it shows.
const char kReturnedFont[] = "-13,0,0,0,400,0,0,0,0,0,0,0,34,Tahoma";
// Black, matching the empty colour field the dialog shows.
constexpr std::uint32_t kReturnedColour = 0x000000;

// The same field values serve as both the opening fields and the unchanged confirmed fields, so
// equal fields mean the user changed nothing.
FontDialogFields Shown()
{
    FontDialogFields fields;
    fields.face = "Tahoma\n0";
    fields.style = "Regular\n0";
    fields.size = "10\n3";
    fields.colour = "\n-1";
    return fields;
}

TEST(StyleChoice, OkWithoutAChangeKeepsTheStyleExactly)
{
    const LineStyle chosen{kReturnedFont, kReturnedColour};
    // Fields are unchanged, so the substituted Tahoma font and black colour are ignored and the
    // stored style comes back whole.
    EXPECT_EQ(ConfirmedStyle(kStored, kStoredNumeric, chosen, Shown(), Shown()), kStored);
    // An old point-form description stays as it was written, too.
    const LineStyle pointForm{"10.Courier New (Bold)", 0x123456};
    // The stored text is returned as written even though the numeric form given alongside it
    // differs.
    EXPECT_EQ(ConfirmedStyle(pointForm, "-13,0,0,0,700,0,0,0,0,3,2,1,49,Courier New", chosen, Shown(), Shown()),
              pointForm);
}

TEST(StyleChoice, OnlyWhatTheUserChangedIsTaken)
{
    struct Case {
        const char* what;
        void (*change)(FontDialogFields&);
        const char* returnedFont;
        std::uint32_t returnedColour;
        LineStyle expected;
    };
    // Worked results: bold replaces only the weight, 400 becoming 700; size 12 takes the height
    // -16 from the returned font; a new face takes the whole tail 3,2,1,49 and face name; a colour
    // takes 0x0000FF while the font stays Courier New.
    const Case cases[] = {
        {"bold chosen: the face and size stay",
         [](FontDialogFields& f) { f.style = "Bold\n2"; },
         "-13,0,0,0,700,0,0,0,0,0,0,0,34,Tahoma",
         kReturnedColour,
         {"-11,0,0,0,700,0,0,0,0,3,2,1,49,Courier New", 0x000080}},
        {"a size chosen: the face stays",
         [](FontDialogFields& f) { f.size = "12\n5"; },
         "-16,0,0,0,400,0,0,0,0,0,0,0,34,Tahoma",
         kReturnedColour,
         {"-16,0,0,0,400,0,0,0,0,3,2,1,49,Courier New", 0x000080}},
        {"another face chosen: it comes with its character set and family",
         [](FontDialogFields& f) { f.face = "DejaVu Sans Mono\n2"; },
         "-13,0,0,0,400,0,0,0,0,3,2,1,49,DejaVu Sans Mono",
         kReturnedColour,
         {"-11,0,0,0,400,0,0,0,0,3,2,1,49,DejaVu Sans Mono", 0x000080}},
        {"a colour chosen: the font stays",
         [](FontDialogFields& f) { f.colour = "Red\n3"; },
         kReturnedFont,
         0x0000FF,
         {"-11,0,0,0,400,0,0,0,0,3,2,1,49,Courier New", 0x0000FF}},
        {"underline ticked: only it changes",
         [](FontDialogFields& f) { f.underline = true; },
         "-13,0,0,0,400,0,1,0,0,0,0,0,34,Tahoma",
         kReturnedColour,
         {"-11,0,0,0,400,0,1,0,0,3,2,1,49,Courier New", 0x000080}},
        {"a face typed with a size: both taken",
         [](FontDialogFields& f) {
             f.face = "Liberation Mono\n-1";
             f.size = "9\n-1";
         },
         "-12,0,0,0,400,0,0,0,0,3,2,1,49,Liberation Mono",
         kReturnedColour,
         {"-12,0,0,0,400,0,0,0,0,3,2,1,49,Liberation Mono", 0x000080}},
    };
    // Each case starts from the shown fields, so exactly one change separates the confirmed fields
    // from the opening ones.
    for (const Case& c : cases) {
        FontDialogFields confirmed = Shown();
        c.change(confirmed);
        const LineStyle chosen{c.returnedFont, c.returnedColour};
        EXPECT_EQ(ConfirmedStyle(kStored, kStoredNumeric, chosen, Shown(), confirmed), c.expected) << c.what;
    }
}

// Stored text that parsed to no font is passed with an empty numeric form.
TEST(StyleChoice, StoredTextThatMadeNoFont)
{
    // The dialog started on its own choice: a change takes the dialog's font
    // whole; no change keeps the text as it was.
    const LineStyle broken{"not a font", 0x000080};
    const LineStyle chosen{kReturnedFont, kReturnedColour};
    EXPECT_EQ(ConfirmedStyle(broken, "", chosen, Shown(), Shown()), broken);
    FontDialogFields confirmed = Shown();
    confirmed.style = "Bold\n2";
    // With a change, the dialog's font is taken whole because there is no stored font to merge
    // into; the colour field did not change, so the stored colour stays.
    EXPECT_EQ(ConfirmedStyle(broken, "", chosen, Shown(), confirmed), (LineStyle{kReturnedFont, 0x000080}));
}

}  // namespace
