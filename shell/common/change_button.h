#pragma once
#include <windows.h>
#include <commctrl.h>

#include <string>

#include "framework/window.h"

// Where a change button draws its image: the image lists hold 10-pixel
// images whose arrow covers their top-left 5 x 7 pixels, so that glyph is
// centred in the client area; one pixel right and down while pressed.
POINT ChangeButtonImageOrigin(const RECT& client, bool pressed);

// The image a change button shows: the pressed or the normal one, and the
// greyed image two places further on while the button is disabled.
int ChangeButtonImageIndex(int normalIndex, int pressedIndex, bool pressed, bool enabled);

// The whole look of a change button in `client`: frame, face and image.
void PaintChangeButton(HDC dc, const RECT& client, HIMAGELIST images, int imageIndex, bool pressed);

// The small previous-change and next-change buttons of the file panel
// borders: a window of its own (not a system button) that presses while the
// left button is held over it, sends WM_COMMAND with its control id to its
// parent when released over it, and shows a tool tip.
//
// Owned by its parent's C++ object; destroying the object destroys the window.
class CNewFFRWButton : public Window {
public:
    static constexpr char kClassName[] = "Lumaro::ChangeButtonClass";

    // `toolTipString`: the string resource shown as the tool tip.
    explicit CNewFFRWButton(UINT toolTipString) : toolTipString_(toolTipString) {}

    // A visible child window with control id `id`, with its tool tip.
    bool Create(HWND parent, int id, const RECT& rect);
    // The image list is not owned; it must outlive the button.
    void SetImages(HIMAGELIST images, int normalIndex, int pressedIndex);

    bool IsPressed() const { return pressed_; }
    HWND ToolTip() const { return toolTip_; }

protected:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

private:
    static bool RegisterWindowClass();
    void CreateToolTip();
    void RelayToToolTip(UINT message, WPARAM wParam, LPARAM lParam);
    bool PointerInside(LPARAM lParam) const;
    void SetPressed(bool pressed);
    void OnLeftButtonDown();
    void OnMouseMove(LPARAM lParam);
    void OnLeftButtonUp(LPARAM lParam);
    void OnPaint();

    UINT toolTipString_;
    std::string toolTipText_;
    HWND toolTip_ = nullptr;
    HIMAGELIST images_ = nullptr;
    int normalIndex_ = 0;
    int pressedIndex_ = 0;
    bool pressed_ = false;
};
