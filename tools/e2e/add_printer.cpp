// Gives a test's Wine prefix a PostScript printer that prints into a file:
//   add_printer.exe C:\print\out.ps
// Wine's PostScript driver with the PPD that winspool.drv carries; every job
// then overwrites the file. The printer becomes the default one. Exit status
// 0 when the printer is there (also when it was there before).
#include <windows.h>
#include <winspool.h>

#include <cstdio>
#include <string>

namespace {

constexpr char kPrinterName[] = "Lumaro Test Printer";
constexpr char kDriverName[] = "Lumaro Test PostScript";

bool WritePpd(const std::string& path)
{
    HMODULE spooler = LoadLibraryExA("winspool.drv", nullptr, LOAD_LIBRARY_AS_DATAFILE);
    HRSRC resource = spooler ? FindResourceA(spooler, MAKEINTRESOURCEA(1), "PPDFILE") : nullptr;
    HGLOBAL loaded = resource ? LoadResource(spooler, resource) : nullptr;
    const void* data = loaded ? LockResource(loaded) : nullptr;
    if (!data) {
        std::fprintf(stderr, "no PPD in winspool.drv\n");
        return false;
    }
    FILE* file = std::fopen(path.c_str(), "wb");
    if (!file)
        return false;
    const size_t size = SizeofResource(spooler, resource);
    const bool written = std::fwrite(data, 1, size, file) == size;
    return std::fclose(file) == 0 && written;
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: add_printer OUTPUT.ps\n");
        return 2;
    }
    // The PPD goes where the spooler keeps its drivers' files: the driver is
    // looked for there by name.
    char driverFolder[MAX_PATH];
    DWORD needed = 0;
    if (!GetPrinterDriverDirectoryA(nullptr, nullptr, 1, reinterpret_cast<BYTE*>(driverFolder), sizeof driverFolder,
                                    &needed)) {
        std::fprintf(stderr, "no printer driver folder: %lu\n", GetLastError());
        return 1;
    }
    std::string ppd = std::string(driverFolder) + "\\lumaro-test.ppd";
    if (!WritePpd(ppd))
        return 1;

    DRIVER_INFO_3A driver{};
    driver.cVersion = 3;
    driver.pName = const_cast<char*>(kDriverName);
    driver.pDriverPath = const_cast<char*>("wineps.drv");
    driver.pConfigFile = const_cast<char*>("wineps.drv");
    driver.pDataFile = ppd.data();
    driver.pDefaultDataType = const_cast<char*>("RAW");
    if (!AddPrinterDriverExA(nullptr, 3, reinterpret_cast<BYTE*>(&driver), APD_COPY_NEW_FILES) &&
        GetLastError() != ERROR_PRINTER_DRIVER_ALREADY_INSTALLED) {
        std::fprintf(stderr, "AddPrinterDriverEx failed: %lu\n", GetLastError());
        return 1;
    }

    PRINTER_INFO_2A printer{};
    printer.pPrinterName = const_cast<char*>(kPrinterName);
    printer.pPortName = argv[1];
    printer.pDriverName = const_cast<char*>(kDriverName);
    printer.pPrintProcessor = const_cast<char*>("winprint");
    printer.pDatatype = const_cast<char*>("RAW");
    char empty[] = "";
    printer.pShareName = empty;
    printer.pComment = empty;
    printer.pLocation = empty;
    printer.pSepFile = empty;
    printer.pParameters = empty;
    HANDLE added = AddPrinterA(nullptr, 2, reinterpret_cast<BYTE*>(&printer));
    if (added)
        ClosePrinter(added);
    else if (GetLastError() != ERROR_PRINTER_ALREADY_EXISTS) {
        std::fprintf(stderr, "AddPrinter failed: %lu\n", GetLastError());
        return 1;
    }
    if (!SetDefaultPrinterA(kPrinterName)) {
        std::fprintf(stderr, "SetDefaultPrinter failed: %lu\n", GetLastError());
        return 1;
    }
    return 0;
}
