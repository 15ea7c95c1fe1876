/*
 * Holds the fixed tables that give each dialog control its help number. Each table is a list of
 * (control, help number) pairs ending in two zeros, wrapped with its dialog's topic. kAll lists
 * every table by name. HelpIdOfControl scans one table for a control, and HelpTableOfDialog scans
 * kAll in order for the table whose topic matches a dialog's resource number.
 */
#include "shell/common/help_tables.h"

#include "shell/common/help_ids.h"

using namespace help_ids;

namespace {

// Styles page.
const std::uint32_t stylesPage[] = {
    1,     kOkButton,        2,    kCancelButton,
    12321, kApplyButton,     1032, ForControl(1032),
    1034,  ForControl(1034), 1035, ForControl(1035),
    1033,  ForControl(1033), 1031, ForControl(1031),
    1010,  ForControl(1010), 0,    0,
};

// Lines page.
const std::uint32_t linesPage[] = {
    1,     kOkButton,        2,    kCancelButton,
    12321, kApplyButton,     1022, ForControl(1022),
    1023,  ForControl(1023), 1026, ForControl(1026),
    1012,  ForControl(1012), 1040, ForControl(1040),
    1027,  ForControl(1027), 1013, ForControl(1013),
    1014,  ForControl(1014), 1015, ForControl(1015),
    1051,  ForControl(1051), 0,    0,
};

// Linking page.
const std::uint32_t linkingPage[] = {
    1,     kOkButton,        2,    kCancelButton,
    12321, kApplyButton,     1024, ForControl(1024),
    1025,  ForControl(1025), 1011, ForControl(1011),
    1020,  ForControl(1020), 1021, ForControl(1021),
    1030,  ForControl(1030), 0,    0,
};

// Merging page.
const std::uint32_t mergingPage[] = {
    1,     kOkButton,
    2,     kCancelButton,
    12321, kApplyButton,
    1036,  ForControl(1036),
    1080,  ForControl(1080),
    1083,  ForControl(1083),
    1081,  ForControl(1081),
    1085,  ForControl(1085),
    1086,  ForControl(1086),
    1088,  ForControl(1088),
    1090,  ForControl(1090),
    1107,  ForControl(1107),
    0,     0,
};

// Folder Comparison page.
const std::uint32_t folderComparisonPage[] = {
    1,    kOkButton,        2,    kCancelButton,    12321, kApplyButton,
    1016, ForControl(1016), 1017, ForControl(1017), 1018,  ForControl(1018),
    1019, ForControl(1019), 1039, ForControl(1039), 1029,  ForControl(1029),
    1037, ForControl(1037), 1038, ForControl(1038), 1044,  ForControl(1044),
    1043, ForControl(1043), 1046, ForControl(1046), 1047,  ForControl(1047),
    1049, ForControl(1049), 1050, ForControl(1050), 0,     0,
};

// Miscellaneous page.
const std::uint32_t miscellaneousPage[] = {
    1,    kOkButton,        2,    kCancelButton,    12321, kApplyButton,
    1028, ForControl(1028), 1052, ForControl(1052), 1098,  ForControl(1098),
    1053, ForControl(1053), 1094, ForControl(1094), 0,     0,
};

// About box.
const std::uint32_t aboutBox[] = {
    1, kAboutOkButton, 1048, ForControl(1048), 0, 0,
};

// Windows dialog.
const std::uint32_t windowsDialog[] = {
    1, kOkButton, 2, kCancelButton, 1072, ForControl(1072), 1073, ForControl(1073), 0, 0,
};

// Find dialog.
const std::uint32_t findDialog[] = {
    1, kFindOkButton, 2, kCancelButton, 1074, ForControl(1074), 1075, ForControl(1075), 1076, ForControl(1076), 0, 0,
};

// Replace dialog (shares the Find dialog's topic).
const std::uint32_t replaceDialog[] = {
    1,    kFindOkButton,
    2,    kCancelButton,
    1074, ForControl(1074),
    1077, ForControl(1077),
    1075, ForControl(1075),
    1076, ForControl(1076),
    1078, ForControl(1078),
    1079, ForControl(1079),
    1008, ForControl(1008),
    1009, ForControl(1009),
    0,    0,
};

// Print dialog.
const std::uint32_t printDialog[] = {
    1,    kPrintOkButton,   2,    kCancelButton,    1056, ForControl(1056), 1058, ForControl(1058),
    1057, ForControl(1057), 1059, ForControl(1059), 1054, ForControl(1054), 1070, ForControl(1070),
    1071, ForControl(1071), 1060, ForControl(1060), 1061, ForControl(1061), 1062, ForControl(1062),
    1063, ForControl(1063), 1064, ForControl(1064), 1065, ForControl(1065), 1066, ForControl(1066),
    1067, ForControl(1067), 1068, ForControl(1068), 1069, ForControl(1069), 1007, ForControl(1007),
    1055, ForControl(1055), 1089, ForControl(1089), 1090, ForControl(1090), 1091, ForControl(1091),
    1092, ForControl(1092), 1093, ForControl(1093), 1106, ForControl(1106), 0,    0,
};

// Copy Files dialog.
const std::uint32_t copyFilesDialog[] = {
    1104, ForControl(1104),
    1103, ForControl(1103),
    1102, ForControl(1102),
    1,    kCopyFilesOkButton,
    2,    kCancelButton,
    1105, ForControl(1105),
    0,    0,
};

// Folder comparison view (context menu only).
const std::uint32_t folderComparisonView[] = {
    1041, ForControl(1041), 1099, ForControl(1099), 1042, ForControl(1042), 1100, ForControl(1100),
    1045, ForControl(1045), 1005, ForControl(1005), 1006, ForControl(1006), 0,    0,
};

}  // namespace

// A linear scan: the first pair naming the control wins, and 0 means the table does not name it.
std::uint32_t HelpIdOfControl(const ContextHelpTable& table, int controlId)
{
    // Only a pair of two zeros ends the scan, so every table must end with one; a pair with a
    // single zero is still compared.
    for (const std::uint32_t* pair = table.pairs; pair[0] != 0 || pair[1] != 0; pair += 2) {
        // The control identifier is compared as unsigned, so a negative identifier matches only
        // its 32-bit equivalent.
        if (pair[0] == static_cast<std::uint32_t>(controlId))
            return pair[1];
    }
    return 0;
}

namespace help_tables {

// Each topic is ForDialog of a resource number, and HelpTableOfDialog compares it with ForDialog
// of the number it is given, so these numbers must be the dialogs' own.
const ContextHelpTable kStylesPage{stylesPage, ForDialog(4003)};
const ContextHelpTable kLinesPage{linesPage, ForDialog(4006)};
const ContextHelpTable kLinkingPage{linkingPage, ForDialog(4004)};
const ContextHelpTable kMergingPage{mergingPage, ForDialog(4000)};
const ContextHelpTable kFolderComparisonPage{folderComparisonPage, ForDialog(4007)};
const ContextHelpTable kMiscellaneousPage{miscellaneousPage, ForDialog(4005)};
const ContextHelpTable kAboutBox{aboutBox, ForDialog(4001)};
const ContextHelpTable kWindowsDialog{windowsDialog, ForDialog(4011)};
const ContextHelpTable kFindDialog{findDialog, ForDialog(4012)};
// Same topic as the Find dialog, so HelpTableOfDialog never returns this table; it is reached only
// by name.
const ContextHelpTable kReplaceDialog{replaceDialog, ForDialog(4012)};
const ContextHelpTable kPrintDialog{printDialog, ForDialog(4010)};
const ContextHelpTable kCopyFilesDialog{copyFilesDialog, ForDialog(4015)};
// Topic 0 keeps this table out of HelpTableOfDialog's matches.
const ContextHelpTable kFolderComparisonView{folderComparisonView, 0};

// The order is the search order of HelpTableOfDialog: the first table with a matching topic is
// returned.
const NamedTable kAll[] = {
    {"stylesPage", &kStylesPage},
    {"linesPage", &kLinesPage},
    {"linkingPage", &kLinkingPage},
    {"mergingPage", &kMergingPage},
    {"folderComparisonPage", &kFolderComparisonPage},
    {"miscellaneousPage", &kMiscellaneousPage},
    {"aboutBox", &kAboutBox},
    {"windowsDialog", &kWindowsDialog},
    {"findDialog", &kFindDialog},
    {"replaceDialog", &kReplaceDialog},
    {"printDialog", &kPrintDialog},
    {"copyFilesDialog", &kCopyFilesDialog},
    {"folderComparisonView", &kFolderComparisonView},
};
// Counted from the array, so an added entry is counted without further change.
const int kAllCount = static_cast<int>(sizeof kAll / sizeof kAll[0]);

}  // namespace help_tables

const ContextHelpTable* HelpTableOfDialog(std::uint32_t dialogId)
{
    // The Find dialog's table comes first: the Replace dialog shares its topic.
    for (int i = 0; i < help_tables::kAllCount; ++i) {
        const ContextHelpTable* table = help_tables::kAll[i].table;
        // A table with topic 0 never matches. For example, dialog 4003 reaches kStylesPage through
        // ForDialog(4003).
        if (table->dialogTopic && table->dialogTopic == help_ids::ForDialog(dialogId))
            return table;
    }
    // Null when no listed table has that dialog's topic.
    return nullptr;
}
