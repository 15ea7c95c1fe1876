/*
 * Compares folder comparison options and reads them from the settings store.
 */
#include "folder_compare/folder_comparison_options.h"

#include "options/settings_store.h"

bool FolderComparisonOptions::operator==(const FolderComparisonOptions& other) const
{
    return recursive == other.recursive && ignoreFilter == other.ignoreFilter && includeFilter == other.includeFilter &&
           thorough == other.thorough && ignoreWhitespace == other.ignoreWhitespace && ignoreCase == other.ignoreCase;
}

FolderComparisonOptions ReadFolderComparisonOptions(const CSettingsStore& settings)
{
    FolderComparisonOptions options;
    // The slot holds the negation: 0 means recurse, and any other value means not.
    options.recursive = settings.GetInteger(IntegerSlot::RecursiveFolderComparisonNegated) == 0;
    // A filter counts only while its Use flag is set; otherwise it stays empty.
    if (settings.GetInteger(IntegerSlot::UseFileFilter) != 0)
        options.ignoreFilter = settings.GetString(StringSlot::FileFilter).c_str();
    if (settings.GetInteger(IntegerSlot::UseIncludeFileFilter) != 0)
        options.includeFilter = settings.GetString(StringSlot::IncludeFileFilter).c_str();
    options.thorough = settings.GetInteger(IntegerSlot::PerformThoroughComparison) != 0;
    // Line options are read only for a thorough comparison. Outside one they stay 0, so changing
    // them does not make operator== see a change.
    if (options.thorough) {
        options.ignoreWhitespace = settings.GetInteger(IntegerSlot::IgnoreWhitespace);
        // This is normalized to 0 or 1, while ignoreWhitespace keeps the stored integer as it is.
        options.ignoreCase = settings.GetInteger(IntegerSlot::IgnoreCase) != 0 ? 1 : 0;
    }
    return options;
}
