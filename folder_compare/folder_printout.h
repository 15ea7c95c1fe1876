#pragma once
#include <windows.h>

#include <cstdint>
#include <string>
#include <vector>

#include "folder_compare/folder_list_geometry.h"
#include "foundation/print_page_geometry.h"

class CSettingsStore;
class FolderResultsModel;

// One row of a printed folder comparison, taken from the list when printing
// starts: rows published later, or a list refreshed meanwhile, do not change
// a printout under way.
struct FolderPrintRow {
    struct Half {
        bool real = false;  // an entry of this side, not only the folder it would be in
        int level = 0;
        std::vector<folder_list::PlacedImage> lines;  // relative to its tree column
        int icon = -1;
        std::string name;
        uint64_t time = 0;
    };
    Half halves[2];
};
std::vector<FolderPrintRow> TakeFolderPrintRows(const FolderResultsModel& model);

// A printed folder comparison: the rows the list shows, in two indented tree
// columns with their icons, names and (when shown) timestamps, under a header
// naming both folders and above "Page n of m". One logical unit is one
// screen pixel on every page.
class CFolderPrintout {
public:
    CFolderPrintout(std::vector<FolderPrintRow> rows, const CSettingsStore& settings, std::string firstFolder,
                    std::string secondFolder);
    ~CFolderPrintout();
    CFolderPrintout(const CFolderPrintout&) = delete;
    CFolderPrintout& operator=(const CFolderPrintout&) = delete;

    void Begin(HDC printer, HDC screen);
    int PageCount() const { return pageCount_; }
    void PrepareDC(HDC dc) const;
    void PrintPage(HDC dc, int page) const;

private:
    PrintPageGeometry Geometry() const;
    void DrawHeaderAndFooter(HDC dc, const PrintPageGeometry& page, int pageNumber) const;
    void DrawHalf(HDC dc, const FolderPrintRow::Half& half, int side, int top) const;
    void DrawIcon(HDC dc, int image, int x, int y) const;

    std::vector<FolderPrintRow> rows_;
    const CSettingsStore& settings_;
    std::string folders_[2];
    PrintResolution resolution_;
    PrintMargins margins_;
    bool lineNumbers_ = false;
    bool timestamps_ = false;
    HFONT listFont_ = nullptr;
    HFONT headerFont_ = nullptr;
    int rowHeight_ = 16;
    int rowsPerPage_ = 1;
    int pageCount_ = 1;
    // The icons on white, 32 bits a pixel, top row first.
    std::vector<uint32_t> iconPixels_;
    int iconCount_ = 0;
};
