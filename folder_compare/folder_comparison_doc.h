#pragma once
#include <cstdint>
#include <string>

#include "folder_compare/folder_results_model.h"
#include "framework/document.h"

// The document behind a folder comparison window: the two folder names, the
// panel titles another program may set, the rules that decide which rows
// are shown (with the names the user hid, kept for the document's life) and
// the error flags of the last comparison.
class CFolderComparisonDoc : public Document {
public:
    // Each document keeps a program that serves other programs running.
    CFolderComparisonDoc();
    ~CFolderComparisonDoc() override;

    enum Hint : long {
        HintOptionsChanged = 2,  // the settings changed
        HintNewFolders = 3,      // the folders were set from outside: fill the fields and compare
        HintTitlesChanged = 4,   // panel titles set or cleared
    };

    // Stores both names and titles the document after them.
    void SetFolders(const std::string& first, const std::string& second);
    const std::string& GetFolder(int side) const { return side == 0 ? first_ : second_; }
    // Shown in place of the folder fields while the first is not empty.
    void SetPanelTitles(const std::string& first, const std::string& second);
    const std::string& GetPanelTitle(int side) const { return side == 0 ? firstTitle_ : secondTitle_; }

    FolderRowRules& Rules() { return rules_; }
    const FolderRowRules& Rules() const { return rules_; }

    int32_t GetErrorFlags() const { return errorFlags_; }
    void SetErrorFlags(int32_t flags) { errorFlags_ = flags; }

private:
    std::string first_, second_;
    std::string firstTitle_, secondTitle_;
    FolderRowRules rules_;
    int32_t errorFlags_ = 0;
};
