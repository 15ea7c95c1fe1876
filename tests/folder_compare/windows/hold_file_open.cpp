// Holds a file open without sharing, as another program may, so that the
// end-to-end tests can meet a file nobody else can open.
// Usage: hold_file_open FILE RELEASE
// Prints "held" once FILE is open, then lets it go and ends when the file
// RELEASE appears, or after a minute.
#include <windows.h>

#include <cstdio>

int main(int argc, char** argv)
{
    if (argc != 3) {
        std::fputs("usage: hold_file_open FILE RELEASE\n", stderr);
        return 2;
    }
    HANDLE file = CreateFileA(argv[1], GENERIC_READ, 0, nullptr, OPEN_EXISTING, 0, nullptr);
    if (file == INVALID_HANDLE_VALUE) {
        std::fprintf(stderr, "hold_file_open: cannot open %s: error %lu\n", argv[1],
                     static_cast<unsigned long>(GetLastError()));
        return 1;
    }
    std::puts("held");
    std::fflush(stdout);
    for (int waited = 0; waited < 1200 && GetFileAttributesA(argv[2]) == INVALID_FILE_ATTRIBUTES; ++waited)
        Sleep(50);
    CloseHandle(file);
    return 0;
}
