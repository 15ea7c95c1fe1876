/*
 * Pure rules for option rows: they map a row and its index values to a store slot, check candidate
 * values, and translate Booleans between the slot and the property. No store or window is touched.
 */
#include "automation/option_property.h"

namespace {

// Number of sides an index can address: the first and the second.
constexpr int kSides = 2;

// Checks the half-open range [0, count), so for sides 1 passes and 2 fails.
bool InRange(int value, int count)
{
    return value >= 0 && value < count;
}

}  // namespace

int IndexParameterCount(const OptionProperty& option)
{
    switch (option.index) {
    case OptionIndexKind::None: return 0;
    case OptionIndexKind::HistoryEntry:
    case OptionIndexKind::Side: return 1;
    case OptionIndexKind::SideAndHistoryEntry: return 2;
    }
    return 0;
}

std::optional<int> OptionSlot(const OptionProperty& option, const std::vector<int>& indexes)
{
    // A wrong number of indexes gives no slot, the same as an index out of range.
    if (static_cast<int>(indexes.size()) != IndexParameterCount(option))
        return std::nullopt;
    switch (option.index) {
    case OptionIndexKind::None: return option.slot;
    case OptionIndexKind::HistoryEntry:
        if (!InRange(indexes[0], kHistorySize))
            return std::nullopt;
        return option.slot + indexes[0];
    case OptionIndexKind::Side:
        if (!InRange(indexes[0], kSides))
            return std::nullopt;
        return option.slot + indexes[0];
    case OptionIndexKind::SideAndHistoryEntry:
        if (!InRange(indexes[0], kSides) || !InRange(indexes[1], kHistorySize))
            return std::nullopt;
        // Each side holds kHistorySize consecutive slots, so side 1, entry 3 maps to slot +
        // kHistorySize + 3, and the second side's list follows the first side's.
        return option.slot + indexes[0] * kHistorySize + indexes[1];
    }
    return std::nullopt;
}

bool AcceptsValue(const OptionProperty& option, double value)
{
    switch (option.kind) {
    case OptionValueKind::Text:
    case OptionValueKind::Colour: return true;
    case OptionValueKind::HistorySize: return false;
    case OptionValueKind::Boolean:
    case OptionValueKind::Short:
    // Both limits are inclusive, so a 0..1 Boolean range accepts exactly 0 and 1.
    case OptionValueKind::Real: return value >= option.minimum && value <= option.maximum;
    }
    return false;
}

int StoredValue(const OptionProperty& option, int value)
{
    if (option.kind == OptionValueKind::Boolean && option.negated)
        return value != 0 ? 0 : 1;
    return value;
}

int ReportedValue(const OptionProperty& option, int slotValue)
{
    if (option.kind != OptionValueKind::Boolean)
        return slotValue;
    const bool set = slotValue != 0;
    // A set slot reads as true unless the row is negated. So slot 0 on a negated row reports 1,
    // and slot 5 on a plain row reports 1.
    return (set != option.negated) ? 1 : 0;
}
