#pragma once
#include <windows.h>

#include <vector>

// A private copy of a bitmap resource cut into images of one size, drawn at
// any whole scale through its own palette (the folder printouts' pictures,
// where a printer's pixels are far smaller than the screen's).
class CDibStrip {
public:
    CDibStrip() = default;
    CDibStrip(const CDibStrip&) = delete;
    CDibStrip& operator=(const CDibStrip&) = delete;
    ~CDibStrip();

    bool Load(UINT resourceId, int imageWidth, int imageHeight);
    bool IsLoaded() const { return !bytes_.empty(); }
    int ImageCount() const;

    // Stretches image `index` to imageWidth x horizontalScale by
    // imageHeight x verticalScale with its top-left corner at (x, y).
    void DrawImage(HDC dc, int index, int x, int y, int horizontalScale, int verticalScale) const;

private:
    std::vector<unsigned char> bytes_;
    HPALETTE palette_ = nullptr;
    int imageWidth_ = 0;
    int imageHeight_ = 0;
};
