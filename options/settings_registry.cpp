// Loading and saving the settings store: one registry value per slot under
// HKEY_CURRENT_USER\<root key>, named by kind letter and slot number.
#include <windows.h>

#include <cmath>
#include <cstring>
#include <new>
#include <string>
#include <vector>

#include "options/settings_store.h"
#include "options/slot_table.h"

namespace {
class Key {
public:
    explicit Key(HKEY key) : key_(key) {}
    ~Key()
    {
        if (key_)
            RegCloseKey(key_);
    }
    Key(const Key&) = delete;
    Key& operator=(const Key&) = delete;
    HKEY get() const { return key_; }

private:
    HKEY key_;
};

// Reads exactly size bytes of a value of any type. A shorter or longer value
// is unusable: taking its bytes would leave part of the slot stale.
// A tab width beyond the limit would make every comparison allocate
// gigabytes; such a value is damage, not a setting, and the default stays.
bool IntegerCanBeLoaded(int slotNumber, std::int32_t value)
{
    if (slotNumber == static_cast<int>(IntegerSlot::ExpandTabsTo))
        return value >= 0 && value <= kMaxExpandTabsTo;
    return true;
}

bool ReadFixed(HKEY key, const std::string& name, void* out, DWORD size)
{
    BYTE buffer[8] = {};
    DWORD got = sizeof buffer;
    if (RegQueryValueExA(key, name.c_str(), nullptr, nullptr, buffer, &got) != ERROR_SUCCESS)
        return false;
    if (got != size)
        return false;
    std::memcpy(out, buffer, size);
    return true;
}

// Reads a value of any type as text up to its first NUL, whether or not the
// stored bytes end in one.
bool ReadText(HKEY key, const std::string& name, KxString& out)
{
    DWORD size = 0;
    if (RegQueryValueExA(key, name.c_str(), nullptr, nullptr, nullptr, &size) != ERROR_SUCCESS)
        return false;
    try {
        std::vector<char> buffer(static_cast<size_t>(size) + 1, '\0');
        DWORD got = size;
        if (RegQueryValueExA(key, name.c_str(), nullptr, nullptr, reinterpret_cast<BYTE*>(buffer.data()), &got) !=
            ERROR_SUCCESS)
            return false;  // includes a value that grew in between
        if (got > size)
            return false;
        out = KxString(buffer.data(), strnlen(buffer.data(), got));
        return true;
    } catch (const std::bad_alloc&) {
        return false;
    }
}
}  // namespace

void CSettingsStore::LoadSettings()
{
    // Opened once for all values; a missing key leaves every slot as it is.
    HKEY opened = nullptr;
    if (RegOpenKeyExA(HKEY_CURRENT_USER, GetRootKey().c_str(), 0, KEY_QUERY_VALUE, &opened) != ERROR_SUCCESS)
        return;
    const Key key(opened);

    const SlotInfo* table = SlotTable();
    for (int i = 0; i < SlotTableSize(); ++i) {
        const SlotInfo& slot = table[i];
        const std::string name = RegistryValueName(slot.kind, slot.number);
        switch (slot.kind) {
        case SlotKind::String: {
            KxString text;
            if (ReadText(key.get(), name, text))
                SetString(static_cast<StringSlot>(slot.number), text);
            break;
        }
        case SlotKind::Integer: {
            std::int32_t value = 0;
            if (ReadFixed(key.get(), name, &value, sizeof value) && IntegerCanBeLoaded(slot.number, value))
                SetInteger(static_cast<IntegerSlot>(slot.number), value);
            break;
        }
        case SlotKind::Real: {
            double value = 0.0;
            // Margins feed page layout arithmetic: an infinity or NaN
            // there is damage, not a setting.
            if (ReadFixed(key.get(), name, &value, sizeof value) && std::isfinite(value))
                SetReal(static_cast<RealSlot>(slot.number), value);
            break;
        }
        }
    }
}

void CSettingsStore::SaveSettings() const
{
    HKEY created = nullptr;
    if (RegCreateKeyExA(HKEY_CURRENT_USER, GetRootKey().c_str(), 0, nullptr, REG_OPTION_NON_VOLATILE, KEY_SET_VALUE,
                        nullptr, &created, nullptr) != ERROR_SUCCESS)
        return;
    const Key key(created);

    const SlotInfo* table = SlotTable();
    for (int i = 0; i < SlotTableSize(); ++i) {
        const SlotInfo& slot = table[i];
        const std::string name = RegistryValueName(slot.kind, slot.number);
        switch (slot.kind) {
        case SlotKind::String: {
            const KxString text = GetString(static_cast<StringSlot>(slot.number));
            // A REG_SZ ends at its first NUL for every reader.
            const size_t size = std::strlen(text.c_str()) + 1;
            if (size > MAXDWORD)
                break;
            RegSetValueExA(key.get(), name.c_str(), 0, REG_SZ, reinterpret_cast<const BYTE*>(text.c_str()),
                           static_cast<DWORD>(size));
            break;
        }
        case SlotKind::Integer: {
            const std::int32_t value = GetInteger(static_cast<IntegerSlot>(slot.number));
            RegSetValueExA(key.get(), name.c_str(), 0, REG_DWORD, reinterpret_cast<const BYTE*>(&value), sizeof value);
            break;
        }
        case SlotKind::Real: {
            const double value = GetReal(static_cast<RealSlot>(slot.number));
            RegSetValueExA(key.get(), name.c_str(), 0, REG_BINARY, reinterpret_cast<const BYTE*>(&value), sizeof value);
            break;
        }
        }
    }
}
