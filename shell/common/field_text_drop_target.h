#pragma once
#include <windows.h>

#include <string>
#include <vector>

#include "framework/file_drop_target.h"

// What an entry field (an edit control or a combo box) takes from a drop:
// the first line of dropped text, or the first of the dropped names; the
// source of dropped files is told that nothing was done with them.
class FieldTextDropTarget : public FileDropTarget {
public:
    explicit FieldTextDropTarget(HWND field) : field_(field) {}

protected:
    bool TakesText() const override { return true; }
    void OnDropText(const std::string& firstLine) override { SetWindowTextA(field_, firstLine.c_str()); }
    void OnDropFiles(const std::vector<std::string>& names) override { SetWindowTextA(field_, names.front().c_str()); }
    DWORD FileDropEffect() const override { return DROPEFFECT_NONE; }

private:
    HWND field_;
};
