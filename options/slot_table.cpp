/*
 * Defines the fixed table of every persisted setting: its kind (string, integer or real), its
 * number within that kind, a name and a default. S, L and D build the entries of each kind, and
 * the table is exposed as a pointer and a count. RegistryValueName turns a kind and number into a
 * value name, the kind's letter followed by the number. Several names repeat over consecutive
 * numbers, forming histories and paired merge styles that share a name but keep distinct numbers.
 */
#include "options/slot_table.h"

#include <iterator>

// Placeholder texts that seed the first entry of each of the two folder histories and the two file
// histories.
const char kFilePlaceholder[] = "You can type a filename here";
const char kFirstFolderPlaceholder[] = "First folder";
const char kSecondFolderPlaceholder[] = "Second folder";

namespace {
// Default font descriptions for the font slots. The italic, bold and strike-out strings each
// differ from the plain one in a single field.
constexpr char kPlainFont[] = "-11,0,0,0,400,0,0,0,0,3,2,1,49,Courier New";
constexpr char kItalicFont[] = "-11,0,0,0,400,255,0,0,0,3,2,1,49,Courier New";
constexpr char kBoldFont[] = "-11,0,0,0,700,0,0,0,0,3,2,1,49,Courier New";
constexpr char kStrikeOutFont[] = "-11,0,0,0,400,0,0,1,0,3,2,1,49,Courier New";
constexpr char kDialogFont[] = "-11,0,0,0,400,0,0,0,0,1,2,1,34,MS Sans Serif";
// Semicolon-separated pattern lists, used as the defaults of FileFilter and IncludeFileFilter.
constexpr char kIgnoredFiles[] =
    "*.obj;*.o;*.exe;*.dll;*.map;*.pch;*.idb;*.mdp;*.mak;*.ncb;*.vcp;*.aps;*.res;*.sbr;*.bsc;*.ilk;*.pdb;*.ide;"
    "*.class;*.tlb;*.hlp;*.lib;*.exp;*.dsw;*.dsp;*.pdf;Debug\\;Release\\;WinDebug\\;WinRel\\;CVS\\;RCS\\";
constexpr char kIncludedFiles[] = "*\\;*.cpp;*.h;*.java";

// Colours in 0x00BBGGRR order, so red sits in the low byte and dark blue in the high one.
constexpr std::int32_t kBlack = 0x000000;
constexpr std::int32_t kRed = 0x0000FF;
constexpr std::int32_t kGrey = 0x808080;
constexpr std::int32_t kDarkBlue = 0x800000;

constexpr SlotInfo S(int n, const char* name, const char* text = "")
{
    // Each helper fills only its own kind's default and leaves the others as an empty string, 0 or
    // 0.0; S's text defaults to empty.
    return {SlotKind::String, n, name, text, 0, 0.0};
}
constexpr SlotInfo L(int n, const char* name, std::int32_t value)
{
    // Integer defaults are seen through the option tables. For example, IgnoreWhitespace's 1 shows
    // as the third radio button, and the negated recursion slot's 0 shows as a checked box.
    return {SlotKind::Integer, n, name, "", value, 0.0};
}
constexpr SlotInfo D(int n, const char* name, double value)
{
    return {SlotKind::Real, n, name, "", 0, value};
}

// Numbers restart at 0 for each kind and run without gaps: strings 0-75, integers 0-67 and reals
// 0-7. Within a kind the number, not the name, tells slots apart. Strings 9-18 and 19-28 are
// ten-entry find and replace histories, 35-44 and 45-54 two folder histories, and 55-64 and 65-74
// two file histories. Merge styles come in pairs, with 33 and 34 giving removed and inserted lines
// different fonts.
const SlotInfo kSlots[] = {
    S(0, "UnchangedFont", kPlainFont),
    S(1, "ChangedFont", kItalicFont),
    S(2, "InsertedFont", kBoldFont),
    S(3, "RemovedFont", kStrikeOutFont),
    S(4, "EditFieldFont", kDialogFont),
    S(5, "Reserved5"),
    S(6, "Reserved6"),
    S(7, "FileListFont", kDialogFont),
    S(8, "FileFilter", kIgnoredFiles),
    S(9, "FindHistory"),
    S(10, "FindHistory"),
    S(11, "FindHistory"),
    S(12, "FindHistory"),
    S(13, "FindHistory"),
    S(14, "FindHistory"),
    S(15, "FindHistory"),
    S(16, "FindHistory"),
    S(17, "FindHistory"),
    S(18, "FindHistory"),
    S(19, "ReplaceHistory"),
    S(20, "ReplaceHistory"),
    S(21, "ReplaceHistory"),
    S(22, "ReplaceHistory"),
    S(23, "ReplaceHistory"),
    S(24, "ReplaceHistory"),
    S(25, "ReplaceHistory"),
    S(26, "ReplaceHistory"),
    S(27, "ReplaceHistory"),
    S(28, "ReplaceHistory"),
    S(29, "UnchangedMergeFont", kPlainFont),
    S(30, "UnchangedMergeFont", kPlainFont),
    S(31, "ChangedMergeFont", kItalicFont),
    S(32, "ChangedMergeFont", kItalicFont),
    S(33, "InsertedRemovedMergeFont", kStrikeOutFont),  // removed lines of the first file
    S(34, "InsertedRemovedMergeFont", kBoldFont),       // inserted lines of the second file
    S(35, "FolderHistory", kFirstFolderPlaceholder),
    S(36, "FolderHistory"),
    S(37, "FolderHistory"),
    S(38, "FolderHistory"),
    S(39, "FolderHistory"),
    S(40, "FolderHistory"),
    S(41, "FolderHistory"),
    S(42, "FolderHistory"),
    S(43, "FolderHistory"),
    S(44, "FolderHistory"),
    S(45, "FolderHistory", kSecondFolderPlaceholder),
    S(46, "FolderHistory"),
    S(47, "FolderHistory"),
    S(48, "FolderHistory"),
    S(49, "FolderHistory"),
    S(50, "FolderHistory"),
    S(51, "FolderHistory"),
    S(52, "FolderHistory"),
    S(53, "FolderHistory"),
    S(54, "FolderHistory"),
    S(55, "FileHistory", kFilePlaceholder),
    S(56, "FileHistory"),
    S(57, "FileHistory"),
    S(58, "FileHistory"),
    S(59, "FileHistory"),
    S(60, "FileHistory"),
    S(61, "FileHistory"),
    S(62, "FileHistory"),
    S(63, "FileHistory"),
    S(64, "FileHistory"),
    S(65, "FileHistory", kFilePlaceholder),
    S(66, "FileHistory"),
    S(67, "FileHistory"),
    S(68, "FileHistory"),
    S(69, "FileHistory"),
    S(70, "FileHistory"),
    S(71, "FileHistory"),
    S(72, "FileHistory"),
    S(73, "FileHistory"),
    S(74, "FileHistory"),
    S(75, "IncludeFileFilter", kIncludedFiles),

    L(0, "UnchangedFgnd", kBlack),
    L(1, "ChangedFgnd", kRed),
    L(2, "InsertedFgnd", kRed),
    L(3, "RemovedFgnd", kRed),
    L(4, "LinkingLinesFgnd", kGrey),
    L(5, "OverviewFgnd", kGrey),
    L(6, "Reserved6", 0xFFFFFF),
    L(7, "Reserved7", 0xFFFFFF),
    L(8, "Reserved8", 0xFFFFFF),
    L(9, "Reserved9", 0xFFFFFF),
    L(10, "ExtendLinkingLines", 1),
    L(11, "ExpandTabs", 1),
    L(12, "ExpandTabsTo", 8),
    L(13, "LinkVertically", 1),
    L(14, "LinkHorizontally", 1),
    L(15, "IgnoreWhitespace", 1),
    L(16, "MaximizeLumaroOnStart", 0),
    L(17, "MinFldrCompAfterComparingFiles", 0),
    L(18, "Reserved18", 0xC0C0C0),
    L(19, "ShowLineNumbers", 1),
    L(20, "DelayedLink", 0),
    L(21, "CloseOnErrorOrNFF", 0),
    L(22, "CloseOnNoChanges", 1),
    L(23, "LimitOpenedViews", 1),
    L(24, "OpenViewLimit", 48),
    L(25, "HideCRLF", 1),
    L(26, "ShowLinkingCentre", 1),
    L(27, "ShowOverviewStrips", 1),
    L(28, "EnableMerging", 1),
    L(29, "Reserved29", 0),
    L(30, "Reserved30", 0),
    L(31, "PerformThoroughComparison", 1),
    L(32, "RecursiveFolderComparisonNegated", 0),
    L(33, "ShowInsertedRemoved", 1),
    L(34, "ShowUnchangedFiles", 1),
    L(35, "UseFileFilter", 0),
    L(36, "Reserved36", 1),
    L(37, "IgnoreCase", 0),
    L(38, "OpenInitialComparisonWindow", 1),
    L(39, "ConfirmLumaroClose", 1),
    L(40, "FolderPrintShowLineNumbers", 1),
    L(41, "FolderPrintMarginUnits", 0),
    L(42, "FilePrintShowLineNumbers", 1),
    L(43, "FilePrintMarginUnits", 0),
    L(44, "FolderPrintTextScale", 100),
    L(45, "FilePrintTextScale", 100),
    L(46, "ShowFileTimestamps", 0),
    L(47, "FindMatchCase", 0),
    L(48, "FindWholeWordOnly", 0),
    L(49, "FindRange", 1),
    L(50, "UnchangedMergeFgnd", kDarkBlue),
    L(51, "UnchangedMergeFgnd", kRed),
    L(52, "ChangedMergeFgnd", kDarkBlue),
    L(53, "ChangedMergeFgnd", kRed),
    L(54, "InsertedRemovedMergeFgnd", kDarkBlue),
    L(55, "InsertedRemovedMergeFgnd", kRed),
    L(56, "Reserved56", 0),
    L(57, "MergeEditorWordWrap", 1),
    L(58, "FolderWindowWidth", 0),
    L(59, "FolderWindowHeight", 0),
    L(60, "PreferencesMigrated", 0),
    L(61, "MaximizeFileComparisonWindows", 0),
    L(62, "FilePrintWordWrap", 3),
    L(63, "OpenInitialFolderComparisonWindow", 0),
    L(64, "UseIncludeFileFilter", 0),
    L(65, "CopyFilesAutoFolderCreate", 0),
    L(66, "PrintOnlyPagesWithChanges", 0),
    L(67, "SelectRightChangesDefault", 0),

    D(0, "FolderPrintLeftMargin", 0.5),
    D(1, "FolderPrintRightMargin", 0.5),
    D(2, "FolderPrintTopMargin", 0.5),
    D(3, "FolderPrintBottomMargin", 0.5),
    D(4, "FilePrintLeftMargin", 0.5),
    D(5, "FilePrintRightMargin", 0.5),
    D(6, "FilePrintTopMargin", 0.5),
    D(7, "FilePrintBottomMargin", 0.5),
};
}  // namespace

const SlotInfo* SlotTable()
{
    // Callers must keep indices below SlotTableSize().
    return kSlots;
}
int SlotTableSize()
{
    // std::size gives the array's element count, 152 here (76 strings, 68 integers, 8 reals).
    return static_cast<int>(std::size(kSlots));
}

std::string RegistryValueName(SlotKind kind, int number)
{
    // Any kind other than String or Integer gets 'D', so Real maps there. For example, Integer 12
    // gives "L12" and String 75 gives "S75".
    const char letter = kind == SlotKind::String ? 'S' : kind == SlotKind::Integer ? 'L' : 'D';
    return letter + std::to_string(number);
}
