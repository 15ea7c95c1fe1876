#pragma once
#include <atomic>
#include <cstdint>
#include <functional>
#include <mutex>

#include "foundation/kx_string.h"
#include "options/settings_slots.h"

// Ends the registry path of this build's settings; the control bars' saved
// layouts use it too ("1.0\BarState" ...).
constexpr char kSettingsVersionLabel[] = "1.0";
constexpr char kDefaultSettingsRootKey[] = "Software\\Ostrel\\Lumaro\\1.0";

// Every user preference: 76 string, 68 integer and 8 real slots, each with a
// default, loaded from HKEY_CURRENT_USER at start-up and saved at exit.
//
// Only the user-interface thread writes; worker threads may read any slot at
// any time. String slots sit behind a mutex, and GetString() hands out a deep
// copy made under it: KxString's reference count is not atomic, so a copy
// sharing the slot's representation would race with the writer's release of
// it. Integer and real slots are atomics, which is all a lone value needs.
//
// Accessors throw KxExRange for a slot outside its kind's range (possible only
// through a cast).
class CSettingsStore {
public:
    CSettingsStore();  // every slot holds its default
    CSettingsStore(const CSettingsStore&) = delete;
    CSettingsStore& operator=(const CSettingsStore&) = delete;

    KxString GetString(StringSlot slot) const;
    void SetString(StringSlot slot, const KxString& text);
    std::int32_t GetInteger(IntegerSlot slot) const;
    void SetInteger(IntegerSlot slot, std::int32_t value);
    double GetReal(RealSlot slot) const;
    void SetReal(RealSlot slot, double value);

    // Adds the text of an entry field to its history (see settings_history.cpp).
    void AddToHistory(const HistoryList& list, const KxString& text);

    // Registry key under HKEY_CURRENT_USER; the start-up migration points it
    // at an earlier version's key for one load.
    KxString GetRootKey() const;
    void SetRootKey(const KxString& path);

#ifdef _WIN32
    // Registry failures are silent: a value that is missing or unusable keeps
    // its slot, a value that cannot be written stays as it was.
    void LoadSettings();
    void SaveSettings() const;
#endif

    // Tells every open view that options changed. The document framework
    // registers the one listener that does this; without one nothing happens.
    void SetChangeListener(std::function<void()> listener);
    void NotifySettingsChanged() const;

private:
    static int CheckedIndex(int index, int count);

    mutable std::mutex stringLock_;  // guards strings_ and rootKey_
    KxString strings_[kStringSlotCount];
    KxString rootKey_;
    // Relaxed atomics: a worker's reads are ordered by the job hand-off; the
    // atomics only keep a concurrent write from tearing.
    std::atomic<std::int32_t> integers_[kIntegerSlotCount];
    std::atomic<double> reals_[kRealSlotCount];
    std::function<void()> changeListener_;
};
