#pragma once
#include "framework/file_drop_target.h"

class CMainFrame;

// Files dropped on the main frame (not on a comparison window's fields):
// the first two are compared, as files or as folders.
class CMainFrameDropTarget : public FileDropTarget {
public:
    explicit CMainFrameDropTarget(CMainFrame& frame) : frame_(frame) {}

protected:
    bool AcceptsAt(POINTL point) const override;
    void OnDropFiles(const std::vector<std::string>& names) override;

private:
    CMainFrame& frame_;
};
