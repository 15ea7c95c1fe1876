#pragma once
#include <vector>

#include "options/settings_slots.h"

// Which control of which options page carries which option, and the few rules
// between controls that need no window: the whitespace radio buttons, the two
// filter check boxes, the negated recursion box.

enum class OptionsPage { Styles, Lines, Linking, Merging, FolderComparison, Miscellaneous };

// A check box holding a Boolean option (1 checked, 0 not); a negated one is
// checked while the slot holds 0.
struct CheckBoxOption {
    OptionsPage page;
    int controlId;
    IntegerSlot slot;
    bool negated;
};

// A button that picks a font and its colour in the font dialog.
struct StyleButtonOption {
    OptionsPage page;
    int controlId;
    StringSlot font;
    IntegerSlot colour;
    int titleStringId;  // the font dialog's title
};

// A button that picks a plain colour in the colour dialog.
struct ColourButtonOption {
    OptionsPage page;
    int controlId;
    IntegerSlot colour;
    int titleStringId;
};

const std::vector<CheckBoxOption>& CheckBoxOptions();
const std::vector<StyleButtonOption>& StyleButtonOptions();
const std::vector<ColourButtonOption>& ColourButtonOptions();

// The option's value shown by a check box, and the other way round.
int CheckStateOfOption(const CheckBoxOption& option, int slotValue);
int OptionOfCheckState(const CheckBoxOption& option, int checked);

// The Lines page's whitespace radio buttons, in their order: "Don't ignore"
// (value 0), "at start of lines" (2), "all whitespace" (1). The button to
// check for a value, -1 for a value none stands for.
int WhitespaceRadioIndex(int ignoreWhitespace);
// The value for the checked button (-1 none): with none checked the value
// stays as it was.
int IgnoreWhitespaceOfRadio(int checkedIndex, int previous);

// The tab width the Lines page accepts.
constexpr int kMinTabWidth = 1;
constexpr int kMaxTabWidth = kMaxExpandTabsTo;
// The range of the Folder Comparison page's spin for the window limit; the
// field itself takes any whole number.
constexpr int kMinViewLimitSpin = 1;
constexpr int kMaxViewLimitSpin = 100;

// At most one folder filter is in use: checking one of the two filter boxes
// unchecks the other. The control to uncheck after a click on controlId,
// which is now checked or not; 0 when nothing changes.
int FilterBoxToUncheck(int clickedControlId, bool clickedNowChecked);
