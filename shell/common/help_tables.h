#pragma once
#include <cstdint>

// Which help number each control of a dialog shows: pairs of (control
// identifier, help number) ending with a pair of zeros, in the order in
// which the help engine's own tables list them, and the dialog's topic.
struct ContextHelpTable {
    const std::uint32_t* pairs;
    std::uint32_t dialogTopic;  // 0 where the window has no topic of its own
};

// The help number of a control, or 0 when the table does not name it.
std::uint32_t HelpIdOfControl(const ContextHelpTable& table, int controlId);
// The table of a dialog or options page by its resource number; null for
// one that has none.
const ContextHelpTable* HelpTableOfDialog(std::uint32_t dialogId);

namespace help_tables {

extern const ContextHelpTable kStylesPage;
extern const ContextHelpTable kLinesPage;
extern const ContextHelpTable kLinkingPage;
extern const ContextHelpTable kMergingPage;
extern const ContextHelpTable kFolderComparisonPage;
extern const ContextHelpTable kMiscellaneousPage;
extern const ContextHelpTable kAboutBox;
extern const ContextHelpTable kWindowsDialog;
extern const ContextHelpTable kFindDialog;
extern const ContextHelpTable kReplaceDialog;
extern const ContextHelpTable kPrintDialog;
extern const ContextHelpTable kCopyFilesDialog;
extern const ContextHelpTable kFolderComparisonView;

// Every table above, for the checks that the help file answers them all.
struct NamedTable {
    const char* name;
    const ContextHelpTable* table;
};
extern const NamedTable kAll[];
extern const int kAllCount;

}  // namespace help_tables
