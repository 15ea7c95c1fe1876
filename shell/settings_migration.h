#pragma once

class CSettingsStore;

// Marks the settings of this version as migrated.
constexpr int kPreferencesMigratedMark = 462;

enum class MigrationSource {
    AlreadyDone,  // this key's settings were migrated before
    Nothing,      // no earlier settings found
    Silent,       // migrated from a version whose patterns work alike
    NeedsNote,    // migrated from a version whose folder patterns differ
};

// Once per settings key: loads the settings of the newest earlier version
// found under HKEY_CURRENT_USER over the current ones and marks the store
// migrated. The caller shows the note about folder patterns when told to.
MigrationSource MigrateSettings(CSettingsStore& settings);
