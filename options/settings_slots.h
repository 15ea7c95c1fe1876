#pragma once

// Named slots of the settings store. Every option is addressed through these
// constants, never by a bare number; the numbers are fixed because they name
// the registry values ("S0", "L15", "D7") that earlier runs saved.

constexpr int kStringSlotCount = 76;
constexpr int kIntegerSlotCount = 68;
constexpr int kRealSlotCount = 8;

// The widest tab stop the program takes, as the options page allows: wider
// ones only cost memory (a tab of 2,147,483,647 columns made a 4-byte file
// take 6 GB). A stored value beyond it is not loaded.
constexpr int kMaxExpandTabsTo = 255;

enum class StringSlot : int {
    UnchangedFont = 0,
    ChangedFont = 1,
    InsertedFont = 2,
    RemovedFont = 3,
    EditFieldFont = 4,
    Reserved5 = 5,
    Reserved6 = 6,
    FileListFont = 7,
    FileFilter = 8,
    FindHistory = 9,      // first of ten entries
    ReplaceHistory = 19,  // first of ten entries
    // Merge editor fonts: index 0 = lines from the first file, 1 = from the
    // second; pick one with MergeOption().
    UnchangedMergeFont = 29,
    ChangedMergeFont = 31,
    InsertedRemovedMergeFont = 33,
    FolderHistory = 35,  // first folder field; the second one's list starts at 45
    FileHistory = 55,    // first file field; the second one's list starts at 65
    IncludeFileFilter = 75,
};

enum class IntegerSlot : int {
    UnchangedFgnd = 0,
    ChangedFgnd = 1,
    InsertedFgnd = 2,
    RemovedFgnd = 3,
    LinkingLinesFgnd = 4,
    OverviewFgnd = 5,
    Reserved6 = 6,
    Reserved7 = 7,
    Reserved8 = 8,
    Reserved9 = 9,
    ExtendLinkingLines = 10,
    ExpandTabs = 11,
    ExpandTabsTo = 12,
    LinkVertically = 13,
    LinkHorizontally = 14,
    IgnoreWhitespace = 15,  // 0 = none, 1 = all whitespace, 2 = leading only
    MaximizeLumaroOnStart = 16,
    MinFldrCompAfterComparingFiles = 17,
    Reserved18 = 18,
    ShowLineNumbers = 19,
    DelayedLink = 20,
    CloseOnErrorOrNFF = 21,
    CloseOnNoChanges = 22,
    LimitOpenedViews = 23,
    OpenViewLimit = 24,
    HideCRLF = 25,
    ShowLinkingCentre = 26,
    ShowOverviewStrips = 27,
    EnableMerging = 28,
    Reserved29 = 29,
    Reserved30 = 30,
    PerformThoroughComparison = 31,
    // Holds 1 when sub-folders are NOT searched: the option
    // RecursiveFolderComparison is the negation of this slot.
    RecursiveFolderComparisonNegated = 32,
    ShowInsertedRemoved = 33,
    ShowUnchangedFiles = 34,
    UseFileFilter = 35,
    Reserved36 = 36,
    IgnoreCase = 37,
    OpenInitialComparisonWindow = 38,
    ConfirmLumaroClose = 39,
    FolderPrintShowLineNumbers = 40,
    FolderPrintMarginUnits = 41,  // 0 = inches, 1 = centimetres
    FilePrintShowLineNumbers = 42,
    FilePrintMarginUnits = 43,
    FolderPrintTextScale = 44,
    FilePrintTextScale = 45,
    ShowFileTimestamps = 46,
    FindMatchCase = 47,
    FindWholeWordOnly = 48,
    FindRange = 49,  // 0 = the selection, 1 = the whole file
    // Merge editor colours, index 0 / 1 as for the merge fonts.
    UnchangedMergeFgnd = 50,
    ChangedMergeFgnd = 52,
    InsertedRemovedMergeFgnd = 54,
    Reserved56 = 56,
    MergeEditorWordWrap = 57,
    FolderWindowWidth = 58,
    FolderWindowHeight = 59,
    PreferencesMigrated = 60,
    MaximizeFileComparisonWindows = 61,
    FilePrintWordWrap = 62,  // bit 0: wrap; bit 1: at any character
    OpenInitialFolderComparisonWindow = 63,
    UseIncludeFileFilter = 64,
    CopyFilesAutoFolderCreate = 65,
    PrintOnlyPagesWithChanges = 66,
    SelectRightChangesDefault = 67,
};

enum class RealSlot : int {
    FolderPrintLeftMargin = 0,
    FolderPrintRightMargin = 1,
    FolderPrintTopMargin = 2,
    FolderPrintBottomMargin = 3,
    FilePrintLeftMargin = 4,
    FilePrintRightMargin = 5,
    FilePrintTopMargin = 6,
    FilePrintBottomMargin = 7,
};

// The slot of a merge option for the lines of the first (0) or second (1) file.
constexpr StringSlot MergeOption(StringSlot option, int side)
{
    return static_cast<StringSlot>(static_cast<int>(option) + side);
}
constexpr IntegerSlot MergeOption(IntegerSlot option, int side)
{
    return static_cast<IntegerSlot>(static_cast<int>(option) + side);
}

// A history list: consecutive string slots, entry 0 the text last used, then
// earlier texts newest first.
constexpr int kHistorySize = 10;
struct HistoryList {
    StringSlot first;
    int size;
};

constexpr HistoryList kFindHistory{StringSlot::FindHistory, kHistorySize};
constexpr HistoryList kReplaceHistory{StringSlot::ReplaceHistory, kHistorySize};
// side 0 = the first entry field, 1 = the second.
constexpr HistoryList FolderHistoryList(int side)
{
    return {static_cast<StringSlot>(static_cast<int>(StringSlot::FolderHistory) + side * kHistorySize), kHistorySize};
}
constexpr HistoryList FileHistoryList(int side)
{
    return {static_cast<StringSlot>(static_cast<int>(StringSlot::FileHistory) + side * kHistorySize), kHistorySize};
}
constexpr StringSlot HistoryEntry(const HistoryList& list, int entry)
{
    return static_cast<StringSlot>(static_cast<int>(list.first) + entry);
}
