#pragma once
#include <windows.h>

#include <string>

#include "file_compare/print_line_text.h"
#include "file_compare/print_pagination.h"
#include "foundation/print_page_geometry.h"

class CSettingsStore;
class DiffResults;

// A printed file comparison, from the start of a print job (or preview) to
// its end: the fonts at the print scale, the pagination, and the drawing of
// each page. One logical unit is one screen pixel on every page.
class CFilePrintout {
public:
    CFilePrintout(const DiffResults& results, const CSettingsStore& settings, std::string firstName,
                  std::string secondName);
    ~CFilePrintout();
    CFilePrintout(const CFilePrintout&) = delete;
    CFilePrintout& operator=(const CFilePrintout&) = delete;

    // Makes the fonts (on the screen's device context) and the pages (measured
    // on the printer's).
    void Begin(HDC printer, HDC screen);
    // The last page of the printout: the pages that show changes when only
    // those print.
    int MaximumPage() const;
    // Maps the screen's resolution onto the page's device context.
    void PrepareDC(HDC dc) const;
    void PrintPage(HDC dc, int page) const;

    const FilePrintPagination& Pagination() const { return pagination_; }

private:
    PrintPageGeometry Geometry() const;
    // As the panels show the line, read from the settings at Begin.
    void LineText(int side, uint32_t line, std::string& text) const;
    void SelectMeasuringFont(HDC dc, PrintBlockKind style) const;
    int Fit(HDC dc, PrintBlockKind style, const char* text, size_t count, int width) const;
    // The width of PrintWidthBound::kCopies of the byte's character.
    int MeasureCopies(HDC dc, PrintBlockKind style, unsigned char byte) const;
    void DrawHeaderAndFooter(HDC dc, const PrintPageGeometry& page, int pageNumber) const;
    void DrawBody(HDC dc, const PrintRect& margins, size_t record) const;

    const DiffResults& results_;
    const CSettingsStore& settings_;
    std::string names_[2];
    PrintResolution resolution_;
    PrintMargins margins_;
    bool lineNumbers_ = false;
    bool onlyPagesWithChanges_ = false;
    int textScale_ = 100;
    PrintTabs tabs_;
    HFONT headerFont_ = nullptr;
    HFONT styleFonts_[4] = {nullptr, nullptr, nullptr, nullptr};
    int lineHeight_ = 1;
    PrintColumns columns_;
    FilePrintPagination pagination_;
    mutable HGDIOBJ measuringFont_ = nullptr;  // in the printer's context while paginating
};
