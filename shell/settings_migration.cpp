/*
 * Copies settings from an earlier registry key into the current settings store, once per store. A
 * nonzero migration marker ends the work at once. Otherwise the earlier keys are probed newest
 * first, and the first whose S0 entry can be read is loaded by pointing the store's root key there
 * for a moment.
 */
#include "shell/settings_migration.h"

#include <string>

#include "foundation/registry_strings.h"
#include "options/settings_store.h"

namespace {

struct EarlierVersion {
    const char* key;
    MigrationSource outcome;
};

// Newest first: the first key that holds settings is the one migrated.
constexpr EarlierVersion kEarlierVersions[] = {
    {"Software\\Ostrel\\Lumaro\\4.6", MigrationSource::Silent},
    {"Software\\Ostrel\\Lumaro\\4.5", MigrationSource::NeedsNote},
    {"Software\\Ostrel\\Lumaro\\4.0", MigrationSource::NeedsNote},
};

}  // namespace

MigrationSource MigrateSettings(CSettingsStore& settings)
{
    // Any nonzero marker counts as done, so nothing is loaded again on later runs.
    if (settings.GetInteger(IntegerSlot::PreferencesMigrated) != 0)
        return MigrationSource::AlreadyDone;
    MigrationSource outcome = MigrationSource::Nothing;
    for (const EarlierVersion& version : kEarlierVersions) {
        KxString probe;
        if (!ReadRegistryString(HKEY_CURRENT_USER, (std::string(version.key) + "\\S0").c_str(), probe))
            continue;
        // The root key is restored right after loading, so later saves go to the current key and
        // not the earlier one.
        KxString currentRoot = settings.GetRootKey();
        settings.SetRootKey(version.key);
        settings.LoadSettings();
        settings.SetRootKey(currentRoot);
        outcome = version.outcome;
        break;
    }
    // The marker is written even when no earlier key was found, so the probing happens only once.
    settings.SetInteger(IntegerSlot::PreferencesMigrated, kPreferencesMigratedMark);
    return outcome;
}
