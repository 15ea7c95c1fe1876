#pragma once
#include <optional>
#include <vector>

#include "options/settings_slots.h"

// One option property of the automation interfaces, as a row of a table:
// which slot of the settings store it reads and writes, the values its setter
// takes, and whether writing it tells the open views. The rules below touch
// no window and no store.

// What the property's value is, and so which kind of slot holds it.
enum class OptionValueKind {
    Text,        // a string slot, passed as BSTR
    Colour,      // an integer slot holding a COLORREF, passed as I4
    Boolean,     // an integer slot holding 1 or 0, passed as VARIANT_BOOL
    Short,       // an integer slot, passed as I2
    Real,        // a real slot, passed as R8
    HistorySize  // no slot: always the length of a history list, never written
};

// The index parameters of a parameterised property.
enum class OptionIndexKind {
    None,
    HistoryEntry,        // sIndex 0-9: one history list
    Side,                // sSide 0-1: lines from the first or the second file
    SideAndHistoryEntry  // sSide 0-1, sIndex 0-9: the first or second field's list
};

struct OptionProperty {
    const wchar_t* name;
    int dispatchId;
    OptionValueKind kind;
    int slot;  // the first slot of a parameterised property
    OptionIndexKind index;
    // The values a numeric setter takes, inclusive; others are ignored.
    double minimum;
    double maximum;
    bool notifiesViews;  // the views re-read their options after a write
    bool negated;        // the slot holds the negation of the Boolean
};

// Table rows, one helper per value kind; Quiet() for an option whose change
// only takes effect at the next comparison or printout.
constexpr OptionProperty TextOption(const wchar_t* name, int id, StringSlot slot,
                                    OptionIndexKind index = OptionIndexKind::None)
{
    return {name, id, OptionValueKind::Text, static_cast<int>(slot), index, 0, 0, true, false};
}
constexpr OptionProperty ColourOption(const wchar_t* name, int id, IntegerSlot slot,
                                      OptionIndexKind index = OptionIndexKind::None)
{
    return {name, id, OptionValueKind::Colour, static_cast<int>(slot), index, 0, 0, true, false};
}
constexpr OptionProperty BooleanOption(const wchar_t* name, int id, IntegerSlot slot)
{
    return {name, id, OptionValueKind::Boolean, static_cast<int>(slot), OptionIndexKind::None, 0, 1, true, false};
}
constexpr OptionProperty NegatedBooleanOption(const wchar_t* name, int id, IntegerSlot slot)
{
    return {name, id, OptionValueKind::Boolean, static_cast<int>(slot), OptionIndexKind::None, 0, 1, true, true};
}
constexpr OptionProperty ShortOption(const wchar_t* name, int id, IntegerSlot slot, int minimum, int maximum)
{
    return {name,
            id,
            OptionValueKind::Short,
            static_cast<int>(slot),
            OptionIndexKind::None,
            double(minimum),
            double(maximum),
            true,
            false};
}
constexpr OptionProperty MarginOption(const wchar_t* name, int id, RealSlot slot)
{
    return {name, id, OptionValueKind::Real, static_cast<int>(slot), OptionIndexKind::None, 0, 100, false, false};
}
constexpr OptionProperty HistorySizeOption(const wchar_t* name, int id)
{
    return {name, id, OptionValueKind::HistorySize, 0, OptionIndexKind::None, 0, 0, false, false};
}
constexpr OptionProperty Quiet(OptionProperty option)
{
    option.notifiesViews = false;
    return option;
}

// How many index parameters the property takes (0 to 2).
int IndexParameterCount(const OptionProperty& option);

// The slot the property addresses with these index values (side first, as
// the parameters come), or none when an index is out of range.
std::optional<int> OptionSlot(const OptionProperty& option, const std::vector<int>& indexes);

// Whether a setter takes a numeric value (colours take any; a NaN never).
bool AcceptsValue(const OptionProperty& option, double value);

// The slot's content for a value written, and the value a slot reports
// (Booleans as 1 or 0, nonzero being true).
int StoredValue(const OptionProperty& option, int value);
int ReportedValue(const OptionProperty& option, int slotValue);
