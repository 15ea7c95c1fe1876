#pragma once
#include "framework/file_drop_target.h"

class CFilePanelBorder;

// Files dropped on a panel border; the border decides what the names do.
class CFilePanelDropTarget : public FileDropTarget {
public:
    explicit CFilePanelDropTarget(CFilePanelBorder& border) : border_(border) {}

protected:
    void OnDropFiles(const std::vector<std::string>& names) override;

private:
    CFilePanelBorder& border_;
};
