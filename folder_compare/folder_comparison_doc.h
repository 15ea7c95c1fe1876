#pragma once
#include <string>

#include "framework/document.h"

// The document behind a folder comparison window: the two folder names.
class CFolderComparisonDoc : public Document {
public:
    enum Hint : long { HintNewFolders = 3 };

    // Stores both names and titles the document after them.
    void SetFolders(const std::string& first, const std::string& second);
    const std::string& GetFolder(int side) const { return side == 0 ? first_ : second_; }

private:
    std::string first_, second_;
};
