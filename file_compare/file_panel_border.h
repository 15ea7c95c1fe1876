#pragma once
#include <windows.h>

#include <string>
#include <vector>

#include "framework/window.h"

class CFilePanel;
class CFilePanelDropTarget;
class CNewFFRWButton;
class FilePanelHost;

// The sunken frame around a file panel: it owns the panel's scroll bars and
// change buttons and arranges them on the outer side of the view, draws the
// focus rectangle, shows "File not found" in place of a panel whose file
// could not be opened, and takes files dropped on it.
class CFilePanelBorder : public Window {
public:
    static constexpr char kClassName[] = "Lumaro::PanelBorderClass";

    CFilePanelBorder(FilePanelHost& host, int side);
    ~CFilePanelBorder() override;

    // A visible child of the view with the sunken client edge.
    bool Create(HWND view);
    // Hands over the children (created by the view with this border as their
    // parent) and registers the drop target.
    void Attach(int side, CFilePanel* panel, HWND horizontalBar, HWND verticalBar, CNewFFRWButton* previousButton,
                CNewFFRWButton* nextButton);
    void Layout();
    // Enables each change button exactly when its move would happen.
    void UpdateChangeButtons();

    bool BothBarsShown() const { return bothBarsShown_; }
    HWND HorizontalBar() const { return horizontalBar_; }
    HWND VerticalBar() const { return verticalBar_; }
    int Side() const { return side_; }

    // Dropped names (in order): the first two that are not folders go into
    // this side's and the other side's file-name fields, then the view compares.
    void DropFiles(const std::vector<std::string>& names);

protected:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

private:
    void OnPaint();
    void OnCommand(int id);
    void OnScroll(HWND bar, int code, int thumb);
    void OnMouseActivate();
    bool PanelVisible() const;
    bool PanelHasFocus() const;

    FilePanelHost& host_;
    CFilePanelDropTarget* dropTarget_ = nullptr;
    int side_;
    CFilePanel* panel_ = nullptr;
    HWND horizontalBar_ = nullptr;
    HWND verticalBar_ = nullptr;
    CNewFFRWButton* previousButton_ = nullptr;
    CNewFFRWButton* nextButton_ = nullptr;
    bool bothBarsShown_ = false;
    RECT cornerSquare_{0, 0, 0, 0};  // painted in the button face while both bars show
};
