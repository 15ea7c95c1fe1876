/*
 * Picks, on first use, the code page in which file bytes are shown, and maps byte runs through it
 * into exactly one UTF-16 character per byte.
 */
#include "foundation/file_text_glyphs.h"

#include <cstdlib>

namespace {

UINT SingleByteSystemCodePage()
{
    char digits[8] = {0};
    // The system's ANSI code page comes as decimal digits; only a single-byte one is used, and any
    // other or a failure gives 1252.
    if (GetLocaleInfoA(LOCALE_SYSTEM_DEFAULT, LOCALE_IDEFAULTANSICODEPAGE, digits, sizeof digits) > 0) {
        const UINT codePage = static_cast<UINT>(std::strtoul(digits, nullptr, 10));
        CPINFO info;
        if (codePage != 0 && codePage != CP_UTF8 && GetCPInfo(codePage, &info) && info.MaxCharSize == 1)
            return codePage;
    }
    return 1252;
}

}  // namespace

UINT FileTextCodePage()
{
    // The code page is computed once, on the first call, and kept for the rest of the run.
    static const UINT codePage = SingleByteSystemCodePage();
    return codePage;
}

std::wstring FileTextGlyphs(const char* bytes, int count)
{
    std::wstring glyphs(static_cast<size_t>(count > 0 ? count : 0), L'\0');
    if (count > 0) {
        const int made = MultiByteToWideChar(FileTextCodePage(), 0, bytes, count, &glyphs[0], count);
        // A single-byte code page makes one character of every byte; should
        // one not, the bytes stand for themselves (Latin-1).
        if (made != count) {
            for (int i = 0; i < count; ++i)
                glyphs[static_cast<size_t>(i)] = static_cast<unsigned char>(bytes[i]);
        }
    }
    return glyphs;
}
