#pragma once
#include <string>

#include "framework/document.h"

// The document of a merge editor window: the paths and shown names of the
// two compared files, and whether the text was changed since it was filled
// or last saved.
class CFileMergeDoc : public Document {
public:
    // Takes the paths and names and titles the window
    // "<first name> and <second name> - File Merge".
    void SetFiles(const std::string& firstPath, const std::string& secondPath, const std::string& firstName,
                  const std::string& secondName);
    const std::string& Path(int side) const { return paths_[side]; }
    const std::string& DisplayName(int side) const { return names_[side]; }

    bool IsModified() const { return modified_; }
    void SetModified(bool modified) { modified_ = modified; }

    // A changed text asks message 3014: Yes saves (and closes only when the
    // save succeeded), No closes, Cancel stays.
    bool SaveModified() override;

private:
    std::string paths_[2];
    std::string names_[2];
    bool modified_ = false;
};
