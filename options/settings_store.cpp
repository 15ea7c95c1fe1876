/*
 * Holds the settings slots, filled by the constructor from the slot table's defaults. Every
 * accessor bounds-checks its slot through CheckedIndex before touching it. String slots and the
 * root key are read and written under stringLock_ as deep copies. Integer and real slots are
 * relaxed atomics and need no lock. The change listener is stored and called as given.
 */
#include "options/settings_store.h"

#include <utility>

#include "foundation/kx_exceptions.h"
#include "options/slot_table.h"

namespace {
// A copy that shares no representation with the original, so that its
// reference count is never touched by two threads.
KxString DeepCopy(const KxString& text)
{
    return KxString(text.data(), text.Length());
}
}  // namespace

CSettingsStore::CSettingsStore() : rootKey_(kDefaultSettingsRootKey)
{
    const SlotInfo* table = SlotTable();
    for (int i = 0; i < SlotTableSize(); ++i) {
        const SlotInfo& slot = table[i];
        switch (slot.kind) {
        // Table slot numbers are used here unchecked, so each entry's number must be below its
        // kind's count.
        case SlotKind::String: strings_[slot.number] = slot.text; break;
        case SlotKind::Integer: integers_[slot.number].store(slot.integer, std::memory_order_relaxed); break;
        case SlotKind::Real: reals_[slot.number].store(slot.real, std::memory_order_relaxed); break;
        }
    }
}

int CSettingsStore::CheckedIndex(int index, int count)
{
    // Example: index 76 with count 76 throws, since the string slots run from 0 to 75.
    if (index < 0 || index >= count)
        throw KxExRange();
    return index;
}

KxString CSettingsStore::GetString(StringSlot slot) const
{
    // The index is checked before locking, so an out-of-range slot throws without taking the
    // mutex.
    const int index = CheckedIndex(static_cast<int>(slot), kStringSlotCount);
    std::lock_guard<std::mutex> lock(stringLock_);
    return DeepCopy(strings_[index]);
}

void CSettingsStore::SetString(StringSlot slot, const KxString& text)
{
    const int index = CheckedIndex(static_cast<int>(slot), kStringSlotCount);
    std::lock_guard<std::mutex> lock(stringLock_);
    strings_[index] = DeepCopy(text);
}

std::int32_t CSettingsStore::GetInteger(IntegerSlot slot) const
{
    return integers_[CheckedIndex(static_cast<int>(slot), kIntegerSlotCount)].load(std::memory_order_relaxed);
}

void CSettingsStore::SetInteger(IntegerSlot slot, std::int32_t value)
{
    integers_[CheckedIndex(static_cast<int>(slot), kIntegerSlotCount)].store(value, std::memory_order_relaxed);
}

double CSettingsStore::GetReal(RealSlot slot) const
{
    return reals_[CheckedIndex(static_cast<int>(slot), kRealSlotCount)].load(std::memory_order_relaxed);
}

void CSettingsStore::SetReal(RealSlot slot, double value)
{
    reals_[CheckedIndex(static_cast<int>(slot), kRealSlotCount)].store(value, std::memory_order_relaxed);
}

KxString CSettingsStore::GetRootKey() const
{
    std::lock_guard<std::mutex> lock(stringLock_);
    return DeepCopy(rootKey_);
}

void CSettingsStore::SetRootKey(const KxString& path)
{
    std::lock_guard<std::mutex> lock(stringLock_);
    rootKey_ = DeepCopy(path);
}

void CSettingsStore::SetChangeListener(std::function<void()> listener)
{
    // Replaces any earlier listener; an empty function makes NotifySettingsChanged do nothing.
    changeListener_ = std::move(listener);
}

void CSettingsStore::NotifySettingsChanged() const
{
    if (changeListener_)
        changeListener_();
}
