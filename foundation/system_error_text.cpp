#include "foundation/system_error_text.h"

KxString GetSystemErrorText(DWORD code)
{
    char message[256] = {};
    // Inserts are ignored: no arguments are passed, and messages such as
    // "%1 is not a valid application" would otherwise read garbage.
    const DWORD length = FormatMessageA(FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS, nullptr, code,
                                        MAKELANGID(LANG_NEUTRAL, SUBLANG_DEFAULT), message, sizeof(message), nullptr);
    if (length == 0 || length >= sizeof(message)) {
        KxString fallback;
        fallback.Format(16, "Error: %08lx", static_cast<unsigned long>(code));
        return fallback;
    }
    return KxString(message, length);
}
