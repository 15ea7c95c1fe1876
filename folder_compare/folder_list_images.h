#pragma once
#include <windows.h>
#include <commctrl.h>

// The folder list's image list from the program's resources, null when it
// cannot be loaded; the caller destroys it.
HIMAGELIST LoadFolderListImageList();

// The folder list's pictures (tree lines, boxes, icons), drawn once onto the
// window colour and copied from there row by row. Drawing a picture from
// the image list with its mask costs close to a millisecond under Wine, and
// a page of rows holds hundreds of them; a copy costs a few microseconds.
// Every picture stands on the window colour, so the copies look the same.
class FolderListImages {
public:
    FolderListImages() = default;
    ~FolderListImages();
    FolderListImages(const FolderListImages&) = delete;
    FolderListImages& operator=(const FolderListImages&) = delete;

    // Loads the pictures from the program's resources; false when they
    // cannot be loaded (the list then draws without them).
    bool Load();
    bool Loaded() const { return list_ != nullptr; }

    // Draws picture `image` with its top left corner at (x, y).
    void Draw(HDC dc, int image, int x, int y);

private:
    // Draws every picture onto `background` in a memory bitmap; false
    // when the bitmap cannot be made.
    bool Prepare(HDC dc, COLORREF background);
    void Release();

    HIMAGELIST list_ = nullptr;
    int count_ = 0;
    int width_ = 0;
    int height_ = 0;
    HDC copyDc_ = nullptr;
    HBITMAP copyBitmap_ = nullptr;
    HGDIOBJ oldBitmap_ = nullptr;
    COLORREF background_ = CLR_INVALID;
};
