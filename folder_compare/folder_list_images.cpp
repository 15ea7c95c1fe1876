/*
 * Loads the folder list's picture strip from the program's resources into an image list, and draws
 * single pictures from it through a memory copy. Load must succeed before Draw does anything. On
 * each Draw call, Prepare renders every picture onto the current system window colour in one
 * strip, and later draws become one block copy from that strip. A change of window colour rebuilds
 * the strip. If the strip cannot be built, Draw paints from the image list through its mask.
 * Release frees only the strip; the destructor also destroys the list.
 */
#include "folder_compare/folder_list_images.h"

#include "folder_compare/folder_list_geometry.h"
#include "resources/resource_ids.h"

namespace {

// The colour that stands for "no picture here" in the pictures' bitmap.
constexpr COLORREF kImageMaskColour = RGB(0, 255, 0);

}  // namespace

HIMAGELIST LoadFolderListImageList()
{
    // Each picture is kImageSize wide, so the bitmap is cut into that many squares, and pixels of
    // the mask colour become transparent.
    return ImageList_LoadImageA(GetModuleHandleA(nullptr), MAKEINTRESOURCEA(IDB_FOLDER_LIST_IMAGES),
                                folder_list::kImageSize, 0, kImageMaskColour, IMAGE_BITMAP, LR_CREATEDIBSECTION);
}

FolderListImages::~FolderListImages()
{
    Release();
    if (list_)
        ImageList_Destroy(list_);
}

bool FolderListImages::Load()
{
    // A second Load keeps the list it already has and reports success.
    if (list_)
        return true;
    list_ = LoadFolderListImageList();
    if (!list_)
        return false;
    // CLR_NONE makes ImageList_Draw paint through the mask instead of filling a fixed background
    // colour.
    ImageList_SetBkColor(list_, CLR_NONE);
    count_ = ImageList_GetImageCount(list_);
    ImageList_GetIconSize(list_, &width_, &height_);
    return true;
}

void FolderListImages::Release()
{
    if (copyDc_) {
        // The old bitmap goes back into the DC before DeleteDC, so the strip bitmap is no longer
        // selected when it is deleted below.
        SelectObject(copyDc_, oldBitmap_);
        DeleteDC(copyDc_);
    }
    if (copyBitmap_)
        DeleteObject(copyBitmap_);
    copyDc_ = nullptr;
    copyBitmap_ = nullptr;
    oldBitmap_ = nullptr;
    // With copyDc_ cleared, the next Draw always goes through Prepare, whatever colour is passed.
    background_ = CLR_INVALID;
}

bool FolderListImages::Prepare(HDC dc, COLORREF background)
{
    Release();
    copyDc_ = CreateCompatibleDC(dc);
    // Picture i sits at x = i * width_ in a single row; for example, 10 pictures 16 wide give a
    // strip of 160 by 16.
    copyBitmap_ = copyDc_ ? CreateCompatibleBitmap(dc, count_ * width_, height_) : nullptr;
    if (!copyBitmap_) {
        Release();
        return false;
    }
    oldBitmap_ = SelectObject(copyDc_, copyBitmap_);
    RECT all{0, 0, count_ * width_, height_};
    HBRUSH brush = CreateSolidBrush(background);
    // The fill comes before the pictures, so their transparent parts show the background colour.
    FillRect(copyDc_, &all, brush);
    DeleteObject(brush);
    for (int i = 0; i < count_; ++i)
        ImageList_Draw(list_, i, copyDc_, i * width_, 0, ILD_TRANSPARENT);
    background_ = background;
    return true;
}

void FolderListImages::Draw(HDC dc, int image, int x, int y)
{
    if (!list_ || image < 0 || image >= count_)
        return;
    // A new window colour (the user changed the scheme) draws them afresh.
    const COLORREF background = GetSysColor(COLOR_WINDOW);
    // The strip is reused only while it exists and matches the colour. Otherwise it is rebuilt,
    // and a failed rebuild falls back to masked drawing. That rebuild is tried again on every
    // call.
    if ((copyDc_ && background == background_) || Prepare(dc, background))
        BitBlt(dc, x, y, width_, height_, copyDc_, image * width_, 0, SRCCOPY);
    else
        ImageList_Draw(list_, image, dc, x, y, ILD_TRANSPARENT);
}
