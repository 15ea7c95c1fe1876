// Prints the clipboard's text for the end-to-end tests: the CF_TEXT bytes
// with CR, LF, tab and backslash written as \r, \n, \t and \\, then whether
// CF_UNICODETEXT holds the same text, byte for character as in Latin-1.
// Exit status 1 when there is no text.
#include <windows.h>

#include <cstdio>
#include <string>

namespace {

std::string ClipboardText()
{
    HANDLE data = GetClipboardData(CF_TEXT);
    const char* text = data ? static_cast<const char*>(GlobalLock(data)) : nullptr;
    std::string result = text ? text : "";
    if (text)
        GlobalUnlock(data);
    return result;
}

std::wstring ClipboardUnicodeText()
{
    HANDLE data = GetClipboardData(CF_UNICODETEXT);
    const wchar_t* text = data ? static_cast<const wchar_t*>(GlobalLock(data)) : nullptr;
    std::wstring result = text ? text : L"";
    if (text)
        GlobalUnlock(data);
    return result;
}

}  // namespace

int main()
{
    if (!OpenClipboard(nullptr)) {
        std::fprintf(stderr, "cannot open the clipboard\n");
        return 2;
    }
    const bool hasText = IsClipboardFormatAvailable(CF_TEXT) != FALSE;
    const std::string text = ClipboardText();
    const std::wstring unicode = ClipboardUnicodeText();
    CloseClipboard();

    std::string escaped;
    for (char c : text) {
        switch (c) {
        case '\r': escaped += "\\r"; break;
        case '\n': escaped += "\\n"; break;
        case '\t': escaped += "\\t"; break;
        case '\\': escaped += "\\\\"; break;
        default: escaped += c; break;
        }
    }
    // Each byte as the character of the same number (Latin-1), not
    // sign-extended.
    std::wstring widened;
    for (char c : text)
        widened += static_cast<wchar_t>(static_cast<unsigned char>(c));
    std::printf("text: %s\n", escaped.c_str());
    std::printf("unicode: %s\n", unicode == widened ? "same" : "different");
    return hasText ? 0 : 1;
}
