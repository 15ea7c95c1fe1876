#include "foundation/registry_strings.h"

#include <cstring>
#include <string>

namespace {
constexpr DWORD kValueBufferSize = 1024;

// Splits at the last backslash. False when there is none.
bool SplitKeyAndValue(const char* keyPathAndValueName, std::string& keyPath, const char*& valueName)
{
    if (!keyPathAndValueName)
        return false;
    const char* separator = std::strrchr(keyPathAndValueName, '\\');
    if (!separator)
        return false;
    keyPath.assign(keyPathAndValueName, separator);
    valueName = separator + 1;
    return true;
}

// Closes the key on every way out.
class KeyCloser {
public:
    explicit KeyCloser(HKEY key) : key_(key) {}
    ~KeyCloser() { RegCloseKey(key_); }
    KeyCloser(const KeyCloser&) = delete;
    KeyCloser& operator=(const KeyCloser&) = delete;

private:
    HKEY key_;
};
}  // namespace

bool ReadRegistryString(HKEY root, const char* keyPathAndValueName, KxString& result)
{
    std::string keyPath;
    const char* valueName = nullptr;
    if (!SplitKeyAndValue(keyPathAndValueName, keyPath, valueName))
        return false;

    HKEY key = nullptr;
    if (RegOpenKeyExA(root, keyPath.c_str(), 0, KEY_READ, &key) != ERROR_SUCCESS)
        return false;
    KeyCloser closer(key);

    // One spare byte: stored strings need not end in a NUL, and a value may
    // fill the whole buffer.
    char value[kValueBufferSize + 1] = {};
    DWORD type = 0;
    DWORD size = kValueBufferSize;
    if (RegQueryValueExA(key, valueName, nullptr, &type, reinterpret_cast<BYTE*>(value), &size) != ERROR_SUCCESS)
        return false;
    if (size > kValueBufferSize)
        return false;
    value[size] = '\0';

    if (type == REG_SZ) {
        result = KxString(value, strnlen(value, size));
        return true;
    }
    if (type == REG_EXPAND_SZ) {
        // The ANSI call may need a byte beyond what it reports, hence one
        // less than the buffer.
        char expanded[kValueBufferSize] = {};
        const DWORD needed = ExpandEnvironmentStringsA(value, expanded, kValueBufferSize - 1);
        if (needed == 0 || needed > kValueBufferSize - 1)
            return false;
        expanded[kValueBufferSize - 1] = '\0';
        result = KxString(expanded);
        return true;
    }
    return false;
}

bool WriteRegistryString(HKEY root, const char* keyPathAndValueName, const char* text)
{
    std::string keyPath;
    const char* valueName = nullptr;
    if (!text || !SplitKeyAndValue(keyPathAndValueName, keyPath, valueName))
        return false;

    HKEY key = nullptr;
    char noClass[] = "";
    if (RegCreateKeyExA(root, keyPath.c_str(), 0, noClass, REG_OPTION_NON_VOLATILE, KEY_ALL_ACCESS, nullptr, &key,
                        nullptr) != ERROR_SUCCESS)
        return false;
    KeyCloser closer(key);

    const size_t size = std::strlen(text) + 1;  // the NUL is stored too
    if (size > MAXDWORD)
        return false;
    return RegSetValueExA(key, valueName, 0, REG_SZ, reinterpret_cast<const BYTE*>(text), static_cast<DWORD>(size)) ==
           ERROR_SUCCESS;
}
