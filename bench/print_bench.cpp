// How long a printout of a 1,000,000-line comparison takes to begin (fonts
// and pagination, measured on the printer's device context) and to show one
// page far into it in the preview: the page recorded as an enhanced metafile
// on the printer's context, and played into a screen-sized bitmap. Run by
// bench/print.sh under Wine, on the prefix's PostScript file printer.
//
// Usage: print_bench [runs] [lines] [page] [text scale %] [line numbers 0/1]
//   (defaults 5, 1000000, 5000, and the settings' defaults: 100 %, numbers on)
#include <windows.h>
#include <psapi.h>
#include <winspool.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/diff_results.h"
#include "file_compare/file_printout.h"
#include "options/settings_store.h"

namespace {

// Line i of both files, with regular differences: every 500th line changed,
// every 2000th line inserted into the second file and, half-way between, one
// removed from the first. Every tenth line runs on past a printed column,
// with spaces to break at; every 250th is one long word.
std::string MakeText(int lines, int side)
{
    std::string text;
    text.reserve(static_cast<size_t>(lines) * 64);
    char line[256];
    for (int i = 0; i < lines; ++i) {
        if (side == 1 && i % 2000 == 1000) {
            std::snprintf(line, sizeof line, "\tinserted before line %d\r\n", i);
            text += line;
        }
        if (side == 0 && i % 2000 == 1500) {
            std::snprintf(line, sizeof line, "\tremoved before line %d\r\n", i);
            text += line;
        }
        const char* variant = i % 500 == 250 ? (side == 0 ? "first" : "second") : "both";
        const char* tail = i % 250 == 125 ? " ////////////////////////////////////////////////////////////////////////"
                           : i % 10 == 5  ? " and a comment that runs on well past the edge of a printed column"
                           : i % 3 == 0   ? " (short)"
                                          : "";
        std::snprintf(line, sizeof line, "%07d\tint value = compute(%d); // %s%s\r\n", i, i % 977, variant, tail);
        text += line;
    }
    return text;
}

double Milliseconds(const LARGE_INTEGER& from, const LARGE_INTEGER& to)
{
    static LARGE_INTEGER frequency = [] {
        LARGE_INTEGER f;
        QueryPerformanceFrequency(&f);
        return f;
    }();
    return 1000.0 * static_cast<double>(to.QuadPart - from.QuadPart) / static_cast<double>(frequency.QuadPart);
}

double TimeMs(const std::function<void()>& action)
{
    GdiFlush();
    LARGE_INTEGER start, end;
    QueryPerformanceCounter(&start);
    action();
    GdiFlush();
    QueryPerformanceCounter(&end);
    return Milliseconds(start, end);
}

double Median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    const size_t n = values.size();
    return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

// Wine leaves PrivateUsage at 0; the commit charge is what it fills in.
double CommittedMegabytes()
{
    PROCESS_MEMORY_COUNTERS counters{};
    counters.cb = sizeof counters;
    GetProcessMemoryInfo(GetCurrentProcess(), &counters, sizeof counters);
    return static_cast<double>(counters.PagefileUsage) / (1024.0 * 1024.0);
}

double PeakMegabytes()
{
    PROCESS_MEMORY_COUNTERS counters{};
    counters.cb = sizeof counters;
    GetProcessMemoryInfo(GetCurrentProcess(), &counters, sizeof counters);
    return static_cast<double>(counters.PeakPagefileUsage) / (1024.0 * 1024.0);
}

// The played page as a 24-bit BMP.
bool SaveBitmap(HDC memory, HBITMAP bitmap, int width, int height, const char* path)
{
    BITMAPINFOHEADER info{};
    info.biSize = sizeof info;
    info.biWidth = width;
    info.biHeight = height;
    info.biPlanes = 1;
    info.biBitCount = 24;
    info.biCompression = BI_RGB;
    const int stride = (width * 3 + 3) & ~3;
    std::vector<unsigned char> pixels(static_cast<size_t>(stride) * static_cast<size_t>(height));
    // GetDIBits wants the bitmap out of every context.
    HBITMAP unselected = CreateCompatibleBitmap(memory, 1, 1);
    HGDIOBJ old = SelectObject(memory, unselected);
    GetDIBits(memory, bitmap, 0, static_cast<UINT>(height), pixels.data(), reinterpret_cast<BITMAPINFO*>(&info),
              DIB_RGB_COLORS);
    SelectObject(memory, old);
    DeleteObject(unselected);
    BITMAPFILEHEADER header{};
    header.bfType = 0x4D42;
    header.bfOffBits = sizeof header + sizeof info;
    header.bfSize = header.bfOffBits + static_cast<DWORD>(pixels.size());
    FILE* file = std::fopen(path, "wb");
    if (!file)
        return false;
    const bool written = std::fwrite(&header, sizeof header, 1, file) == 1 &&
                         std::fwrite(&info, sizeof info, 1, file) == 1 &&
                         std::fwrite(pixels.data(), 1, pixels.size(), file) == pixels.size();
    return std::fclose(file) == 0 && written;
}

HDC CreateDefaultPrinterDC()
{
    char name[512];
    DWORD size = sizeof name;
    if (!GetDefaultPrinterA(name, &size))
        return nullptr;
    return CreateDCA("WINSPOOL", name, nullptr, nullptr);
}

// A digest of where every row of every page goes, to compare the layout of
// two builds: a faster pagination must print the same.
uint64_t LayoutDigest(const FilePrintPagination& pagination)
{
    uint64_t digest = 1469598103934665603ull;
    auto mix = [&digest](uint64_t value) { digest = (digest ^ value) * 1099511628211ull; };
    for (size_t page = 0; page < pagination.PageCount(); ++page) {
        mix(page);
        pagination.ForEachRowOfPage(page, [&](const PrintRow& row, int rowOnPage) {
            mix(static_cast<uint64_t>(rowOnPage) << 32 | row.block);
            for (int side = 0; side < 2; ++side) {
                mix(row.hasPiece[side] ? row.line[side] : UINT32_MAX);
                mix(static_cast<uint64_t>(row.pieceStart[side]) << 32 | row.pieceEnd[side]);
            }
        });
    }
    return digest;
}

void ReportTimes(const char* what, const std::vector<double>& times, double target)
{
    std::printf("%-44s", what);
    for (double t : times)
        std::printf(" %8.1f", t);
    std::printf("   median %8.1f ms", Median(times));
    if (target > 0)
        std::printf(" (target %.0f ms)", target);
    std::printf("\n");
    std::fflush(stdout);
}

}  // namespace

int main(int argc, char** argv)
{
    const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 5;
    const int lines = argc > 2 ? std::max(1, std::atoi(argv[2])) : 1000000;
    const int pageNumber = argc > 3 ? std::max(1, std::atoi(argv[3])) : 5000;
    const int textScale = argc > 4 ? std::max(10, std::atoi(argv[4])) : 100;
    const int lineNumbers = argc > 5 ? std::atoi(argv[5]) : -1;  // -1: the settings' default

    HDC printer = CreateDefaultPrinterDC();
    if (!printer) {
        std::printf("no default printer: %lu\n", GetLastError());
        return 1;
    }
    HDC screen = GetDC(nullptr);

    const std::string first = MakeText(lines, 0);
    const std::string second = MakeText(lines, 1);
    DiffResults results;
    LARGE_INTEGER start, end;
    QueryPerformanceCounter(&start);
    results.CompareTexts(DiffResults::Lines, 0, first.data(), static_cast<uint32_t>(first.size()), second.data(),
                         static_cast<uint32_t>(second.size()));
    QueryPerformanceCounter(&end);
    std::printf("%u + %u lines, %u blocks, compared in %.0f ms; printer %dx%d at %d dpi\n", results.GetLineCount(0),
                results.GetLineCount(1), results.GetBlockCount(), Milliseconds(start, end),
                GetDeviceCaps(printer, HORZRES), GetDeviceCaps(printer, VERTRES), GetDeviceCaps(printer, LOGPIXELSX));

    std::printf("commit charge with both files and the results: %.1f MB (peak so far %.1f MB)\n", CommittedMegabytes(),
                PeakMegabytes());

    // The preview's picture of a page: the printer's page in 0.01 mm.
    const int dpiX = std::max(GetDeviceCaps(printer, LOGPIXELSX), 1);
    const int dpiY = std::max(GetDeviceCaps(printer, LOGPIXELSY), 1);
    const RECT frame{0, 0, MulDiv(GetDeviceCaps(printer, HORZRES), 2540, dpiX),
                     MulDiv(GetDeviceCaps(printer, VERTRES), 2540, dpiY)};
    // One page as the preview shows it at its first zoom on a 1280x1024 screen.
    const int screenWidth = 1280, screenHeight = 1024;
    HDC memory = CreateCompatibleDC(screen);
    HBITMAP bitmap = CreateCompatibleBitmap(screen, screenWidth, screenHeight);
    HGDIOBJ oldBitmap = SelectObject(memory, bitmap);
    const int sheetHeight = screenHeight - 80;
    const int sheetWidth = MulDiv(sheetHeight, frame.right, std::max<int>(frame.bottom, 1));
    const RECT sheet{(screenWidth - sheetWidth) / 2, 50, (screenWidth + sheetWidth) / 2, 50 + sheetHeight};

    const struct {
        int setting;
        const char* name;
    } wraps[] = {{3, "wrap by character (default)"}, {1, "word wrap"}, {0, "no wrap"}};
    for (const auto& wrap : wraps) {
        CSettingsStore settings;
        settings.SetInteger(IntegerSlot::FilePrintWordWrap, wrap.setting);
        settings.SetInteger(IntegerSlot::FilePrintTextScale, textScale);
        if (lineNumbers >= 0)
            settings.SetInteger(IntegerSlot::FilePrintShowLineNumbers, lineNumbers ? 1 : 0);
        std::vector<double> beginTimes, recordTimes, playTimes;
        double heldMegabytes = 0;
        size_t pages = 0;
        uint64_t digest = 0;
        for (int run = 0; run < runs; ++run) {
            const double before = CommittedMegabytes();
            auto printout = std::make_unique<CFilePrintout>(results, settings, "C:\\first.txt", "C:\\second.txt");
            beginTimes.push_back(TimeMs([&] { printout->Begin(printer, screen); }));
            heldMegabytes = CommittedMegabytes() - before;
            pages = printout->Pagination().PageCount();
            if (run == 0)
                digest = LayoutDigest(printout->Pagination());
            const int page = std::min(pageNumber, printout->MaximumPage());
            HENHMETAFILE picture = nullptr;
            recordTimes.push_back(TimeMs([&] {
                HDC recording = CreateEnhMetaFileA(printer, nullptr, &frame, nullptr);
                printout->PrepareDC(recording);
                printout->PrintPage(recording, page);
                picture = CloseEnhMetaFile(recording);
            }));
            FillRect(memory, &sheet, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
            playTimes.push_back(TimeMs([&] { PlayEnhMetaFile(memory, picture, &sheet); }));
            const char* shot = std::getenv("PRINT_BENCH_SHOT");
            if (run == 0 && wrap.setting == 3 && shot)
                SaveBitmap(memory, bitmap, screenWidth, screenHeight, shot);  // for a person to look at
            DeleteEnhMetaFile(picture);
        }
        std::printf("\n%s: %zu pages (layout digest %016llx), printout holds %.1f MB\n", wrap.name, pages,
                    static_cast<unsigned long long>(digest), heldMegabytes);
        ReportTimes("  begin printing (fonts, pagination)", beginTimes, 2000);
        char what[64];
        std::snprintf(what, sizeof what, "  record page %d (metafile)", std::min(pageNumber, static_cast<int>(pages)));
        ReportTimes(what, recordTimes, 0);
        ReportTimes("  play it into a 1280x1024 bitmap", playTimes, 0);
        std::vector<double> together;
        for (size_t i = 0; i < recordTimes.size(); ++i)
            together.push_back(recordTimes[i] + playTimes[i]);
        ReportTimes("  preview of the page (record + play)", together, 50);
    }
    std::printf("\npeak commit charge of the process: %.1f MB\n", PeakMegabytes());

    SelectObject(memory, oldBitmap);
    DeleteObject(bitmap);
    DeleteDC(memory);
    ReleaseDC(nullptr, screen);
    DeleteDC(printer);
    return 0;
}
