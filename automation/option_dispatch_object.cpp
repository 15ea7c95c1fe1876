/*
 * Turns rows of an option table into dispatch properties backed by the running application's
 * settings store. AddOptionProperty registers, for each row, a getter and (except for history-size
 * rows) a setter; both capture the row by value. On each call, the body reads the leading I2 index
 * arguments and resolves them to a store slot with OptionSlot. It then reads or writes the string,
 * integer or real slot that matches the row's kind. Reads go through ReportedValue and writes
 * through AcceptsValue and StoredValue, which handle negated Booleans and range limits. A
 * completed write may also tell the open views.
 */
#include "automation/option_dispatch_object.h"

#include <climits>
#include <cmath>

#include "options/settings_store.h"
#include "shell/common/application_services.h"

namespace {

// The VT_EMPTY fallback only applies to a kind value outside the enumeration.
VARTYPE VariantTypeOf(OptionValueKind kind)
{
    switch (kind) {
    case OptionValueKind::Text: return VT_BSTR;
    case OptionValueKind::Colour: return VT_I4;
    case OptionValueKind::Boolean: return VT_BOOL;
    case OptionValueKind::Short:
    case OptionValueKind::HistorySize: return VT_I2;
    case OptionValueKind::Real: return VT_R8;
    }
    return VT_EMPTY;
}

// The index arguments come first, converted to I2.
std::vector<int> IndexesOf(const OptionProperty& option, const DispatchCall& call)
{
    // Each index arrives as a short, one per index parameter of the row. IndexParameterCount
    // decides how many there are, from 0 to 2.
    std::vector<int> indexes;
    for (int i = 0; i < IndexParameterCount(option); ++i)
        indexes.push_back(call.Short(static_cast<size_t>(i)));
    return indexes;
}

// A slot may hold more than an I2 carries (a hand-edited registry value):
// report the nearest value rather than a wrapped one.
short ClampedToShort(int value)
{
    // For example, a stored 40000 is reported as 32767 and a stored -40000 as -32768.
    if (value > SHRT_MAX)
        return SHRT_MAX;
    if (value < SHRT_MIN)
        return SHRT_MIN;
    return static_cast<short>(value);
}

// A history-size row answers kHistorySize even here, since its value never comes from the store.
void ReturnNeutral(const OptionProperty& option, DispatchCall& call)
{
    switch (option.kind) {
    case OptionValueKind::Text: call.ReturnString(std::string()); break;
    case OptionValueKind::Colour: call.ReturnLong(-1); break;
    case OptionValueKind::Boolean: call.ReturnBool(false); break;
    case OptionValueKind::Short: call.ReturnShort(0); break;
    case OptionValueKind::Real: call.ReturnDouble(0.0); break;
    case OptionValueKind::HistorySize: call.ReturnShort(kHistorySize); break;
    }
}

void GetOption(const OptionProperty& option, DispatchCall& call)
{
    // Answered before looking up the application, so this property works even when no application
    // is registered.
    if (option.kind == OptionValueKind::HistorySize) {
        call.ReturnShort(kHistorySize);
        return;
    }
    ApplicationServices* application = ApplicationServices::Current();
    const std::optional<int> slot = OptionSlot(option, IndexesOf(option, call));
    // An out-of-range index produces the neutral value rather than a dispatch error.
    if (!application || !slot) {
        ReturnNeutral(option, call);
        return;
    }
    CSettingsStore& settings = application->Settings();
    switch (option.kind) {
    case OptionValueKind::Text: {
        const KxString text = settings.GetString(static_cast<StringSlot>(*slot));
        // The text is copied using its explicit length, so it is not cut short at an embedded
        // null.
        call.ReturnString(std::string(text.data(), text.Length()));
        break;
    }
    case OptionValueKind::Colour:
        // ReportedValue leaves a colour unchanged, so the stored COLORREF is passed through as it
        // is.
        call.ReturnLong(ReportedValue(option, settings.GetInteger(static_cast<IntegerSlot>(*slot))));
        break;
    case OptionValueKind::Boolean:
        // For a negated row a stored 0 reads as true. For a plain row any nonzero value reads as
        // true.
        call.ReturnBool(ReportedValue(option, settings.GetInteger(static_cast<IntegerSlot>(*slot))) != 0);
        break;
    case OptionValueKind::Short:
        call.ReturnShort(ClampedToShort(settings.GetInteger(static_cast<IntegerSlot>(*slot))));
        break;
    case OptionValueKind::Real: call.ReturnDouble(settings.GetReal(static_cast<RealSlot>(*slot))); break;
    // Not reachable, since history-size rows return before the switch.
    case OptionValueKind::HistorySize: break;
    }
}

// The new value is the argument after the indexes.
void PutOption(const OptionProperty& option, DispatchCall& call)
{
    ApplicationServices* application = ApplicationServices::Current();
    const std::optional<int> slot = OptionSlot(option, IndexesOf(option, call));
    if (!application || !slot)
        return;
    // The new value follows the indexes. For example, a SideAndHistoryEntry row takes side and
    // entry at arguments 0 and 1, and its value at 2.
    const size_t value = static_cast<size_t>(IndexParameterCount(option));
    CSettingsStore& settings = application->Settings();
    switch (option.kind) {
    case OptionValueKind::Text: {
        // A null string leaves the slot unchanged. An empty string, by contrast, is stored.
        if (call.IsNullString(value))
            return;
        const std::string text = call.String(value);
        settings.SetString(static_cast<StringSlot>(*slot), KxString(text.data(), text.size()));
        break;
    }
    case OptionValueKind::Colour:
        // Colours skip the range check, so any 32-bit value is stored.
        settings.SetInteger(static_cast<IntegerSlot>(*slot), static_cast<std::int32_t>(call.Long(value)));
        break;
    case OptionValueKind::Boolean:
    case OptionValueKind::Short: {
        // A Boolean becomes 1 or 0 before the check against its 0..1 range. A Short is checked
        // against the row's limits, so with limits 1..16 a write of 20 is dropped without any
        // error.
        const int number = option.kind == OptionValueKind::Boolean ? (call.Bool(value) ? 1 : 0) : call.Short(value);
        if (!AcceptsValue(option, number))
            return;
        // StoredValue inverts the value for negated rows, so writing true to a negated row stores
        // 0.
        settings.SetInteger(static_cast<IntegerSlot>(*slot), StoredValue(option, number));
        break;
    }
    case OptionValueKind::Real: {
        // AcceptsValue rejects a NaN, because every comparison with NaN is false.
        const double number = call.Double(value);
        if (!AcceptsValue(option, number))
            return;
        settings.SetReal(static_cast<RealSlot>(*slot), number);
        break;
    }
    // Not reachable, because history-size rows are registered without a setter.
    case OptionValueKind::HistorySize: return;
    }
    // The early returns above skip this, so views are only told after an actual write.
    if (option.notifiesViews)
        application->NotifySettingsChanged();
}

}  // namespace

// Members are added in table order, one per row.
COptionDispatchObject::COptionDispatchObject(const IID& interfaceId, const std::vector<OptionProperty>& table)
    : DispatchObject(interfaceId)
{
    for (const OptionProperty& option : table)
        AddOptionProperty(option);
}

void COptionDispatchObject::AddOptionProperty(const OptionProperty& option)
{
    // A history-size row gets an empty put body. Its flag is also passed as the member's final
    // argument.
    const bool historySize = option.kind == OptionValueKind::HistorySize;
    DispatchMember::Body put;
    if (!historySize)
        put = [option](DispatchCall& call) { PutOption(option, call); };
    // The member declares one VT_I2 parameter per index of the row.
    AddMember(DispatchMember(
        option.name, option.dispatchId, DispatchMember::Kind::Property, VariantTypeOf(option.kind),
        std::vector<VARTYPE>(static_cast<size_t>(IndexParameterCount(option)), VT_I2),
        [option](DispatchCall& call) { GetOption(option, call); }, std::move(put), historySize));
}
