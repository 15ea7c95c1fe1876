/*
 * Tests ReadRegistryString and WriteRegistryString, which take a path whose part after the last
 * backslash is the value name and whose rest is the key under a root. Each test works under a test
 * key in HKEY_CURRENT_USER that the fixture removes before and after it. Raw values, written
 * through the registry API without the helpers, check how the reader handles other types, overlong
 * data, missing NULs and environment expansion.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "foundation/registry_strings.h"

namespace {
const char kTestKey[] = "Software\\Ostrel\\LumaroTests\\Foundation";
const wchar_t kTestKeyWide[] = L"Software\\Ostrel\\LumaroTests\\Foundation";

// Puts the test key in front of a value path, so each case can name nested keys and values beneath
// it.
std::string Path(const char* valuePath)
{
    return std::string(kTestKey) + "\\" + valuePath;
}

// Each test starts from and leaves behind no test key.
class RegistryStrings : public ::testing::Test {
protected:
    void SetUp() override { RemoveTestKeys(); }
    void TearDown() override { RemoveTestKeys(); }

    static void RemoveTestKeys()
    {
        // RegDeleteTreeA removes the test key with all its subkeys and values.
        RegDeleteTreeA(HKEY_CURRENT_USER, kTestKey);
        // Parents go only when nothing else lives under them.
        RegDeleteKeyA(HKEY_CURRENT_USER, "Software\\Ostrel\\LumaroTests");
        RegDeleteKeyA(HKEY_CURRENT_USER, "Software\\Ostrel");
    }

    // Stores raw bytes of any type, bypassing the helper under test.
    static void SetRaw(const char* valueName, DWORD type, const void* bytes, DWORD size)
    {
        HKEY key = nullptr;
        // An ASSERT inside a helper returns only from the helper, and the test goes on to its
        // later checks.
        ASSERT_EQ(ERROR_SUCCESS, RegCreateKeyExA(HKEY_CURRENT_USER, kTestKey, 0, nullptr, REG_OPTION_NON_VOLATILE,
                                                 KEY_ALL_ACCESS, nullptr, &key, nullptr));
        EXPECT_EQ(ERROR_SUCCESS, RegSetValueExA(key, valueName, 0, type, static_cast<const BYTE*>(bytes), size));
        RegCloseKey(key);
    }

    // Stores text without its terminating NUL.
    static void SetRawWide(const wchar_t* valueName, DWORD type, const std::wstring& text)
    {
        HKEY key = nullptr;
        ASSERT_EQ(ERROR_SUCCESS, RegCreateKeyExW(HKEY_CURRENT_USER, kTestKeyWide, 0, nullptr, REG_OPTION_NON_VOLATILE,
                                                 KEY_ALL_ACCESS, nullptr, &key, nullptr));
        // The size counts two bytes per character and includes no terminator.
        EXPECT_EQ(ERROR_SUCCESS, RegSetValueExW(key, valueName, 0, type, reinterpret_cast<const BYTE*>(text.data()),
                                                static_cast<DWORD>(text.size() * sizeof(wchar_t))));
        RegCloseKey(key);
    }
};
}  // namespace

TEST_F(RegistryStrings, RoundTrip)
{
    const std::string longText(1023, 'L');  // the longest text that fits with its NUL
    // Writing "Nested\\Deeper\\Value" creates the keys it passes through, and "Nested\\", ending
    // in a backslash, writes the default value of Nested.
    const std::vector<std::pair<std::string, std::string>> cases = {
        {Path("Plain"), "plain text"},
        {Path("Empty"), ""},
        {Path("Nested\\Deeper\\Value"), "C:\\Program Files\\Lumaro\\"},
        {Path("Long"), longText},
        {Path("Nested\\"), "default value of the key"},
    };
    for (const auto& [path, text] : cases) {
        SCOPED_TRACE(path);
        ASSERT_TRUE(WriteRegistryString(HKEY_CURRENT_USER, path.c_str(), text.c_str()));
        // "stale" shows that a successful read replaces the old text.
        KxString read("stale");
        ASSERT_TRUE(ReadRegistryString(HKEY_CURRENT_USER, path.c_str(), read));
        EXPECT_EQ(read, text.c_str());
    }

    // Other programs read the value too: it must be a REG_SZ with its NUL.
    DWORD type = 0, size = 0;
    ASSERT_EQ(ERROR_SUCCESS, RegGetValueA(HKEY_CURRENT_USER, kTestKey, "Plain", RRF_RT_ANY, &type, nullptr, &size));
    EXPECT_EQ(static_cast<DWORD>(REG_SZ), type);
    // The stored size includes the NUL: 11 bytes for 10 characters.
    EXPECT_EQ(sizeof("plain text"), size);
}

TEST_F(RegistryStrings, ExpandsEnvironmentVariables)
{
    ASSERT_TRUE(SetEnvironmentVariableA("LUMARO_TEST_DIR", "C:\\Lumaro"));
    const char stored[] = "%LUMARO_TEST_DIR%\\logs";
    // sizeof stores the NUL as well, as a normal writer would.
    SetRaw("Expand", REG_EXPAND_SZ, stored, sizeof(stored));
    KxString read;
    ASSERT_TRUE(ReadRegistryString(HKEY_CURRENT_USER, Path("Expand").c_str(), read));
    EXPECT_EQ(read, "C:\\Lumaro\\logs");

    // An expansion beyond the buffer fails instead of being cut short.
    const std::string big(900, 'b');
    ASSERT_TRUE(SetEnvironmentVariableA("LUMARO_TEST_BIG", big.c_str()));
    const char twice[] = "%LUMARO_TEST_BIG%%LUMARO_TEST_BIG%";
    SetRaw("TooLong", REG_EXPAND_SZ, twice, sizeof(twice));
    KxString untouched("untouched");
    EXPECT_FALSE(ReadRegistryString(HKEY_CURRENT_USER, Path("TooLong").c_str(), untouched));
    EXPECT_EQ(untouched, "untouched");
}

TEST_F(RegistryStrings, OtherTypesAndMissingValuesGiveFalse)
{
    const DWORD number = 42;
    SetRaw("Number", REG_DWORD, &number, sizeof(number));
    const char multi[] = "one\0two\0";
    SetRaw("Multi", REG_MULTI_SZ, multi, sizeof(multi));
    // 1025 bytes with no NUL are too long to be read.
    const std::string huge(1025, 'h');
    SetRaw("Huge", REG_SZ, huge.data(), static_cast<DWORD>(huge.size()));

    // "NoSuchKey\\Value" fails at the key, and "Missing" at the value.
    for (const char* name : {"Number", "Multi", "Huge", "Missing", "NoSuchKey\\Value"}) {
        SCOPED_TRACE(name);
        KxString read("untouched");
        EXPECT_FALSE(ReadRegistryString(HKEY_CURRENT_USER, Path(name).c_str(), read));
        EXPECT_EQ(read, "untouched");
    }
}

// Stored strings need not end in a NUL (the wide API stores exactly what it is
// given); the result must still be terminated and whole.
TEST_F(RegistryStrings, ValuesStoredWithoutNulReadWhole)
{
    ASSERT_TRUE(SetEnvironmentVariableA("LUMARO_TEST_DIR", "C:\\Lumaro"));
    // These values are written through the wide API and read back through the narrow helper.
    SetRawWide(L"Plain", REG_SZ, L"abcde");
    SetRawWide(L"Expand", REG_EXPAND_SZ, L"%LUMARO_TEST_DIR%");
    KxString read;
    ASSERT_TRUE(ReadRegistryString(HKEY_CURRENT_USER, Path("Plain").c_str(), read));
    EXPECT_EQ(read, "abcde");
    ASSERT_TRUE(ReadRegistryString(HKEY_CURRENT_USER, Path("Expand").c_str(), read));
    EXPECT_EQ(read, "C:\\Lumaro");
}

TEST_F(RegistryStrings, NoBackslashGivesFalseAndLeavesRegistryAlone)
{
    KxString read("untouched");
    EXPECT_FALSE(ReadRegistryString(HKEY_CURRENT_USER, "LumaroNoBackslash", read));
    EXPECT_EQ(read, "untouched");
    EXPECT_FALSE(WriteRegistryString(HKEY_CURRENT_USER, "LumaroNoBackslash", "text"));
    // Looking the name up at the root of HKEY_CURRENT_USER shows that the failed write created
    // nothing there.
    EXPECT_EQ(static_cast<LONG>(ERROR_FILE_NOT_FOUND),
              RegGetValueA(HKEY_CURRENT_USER, nullptr, "LumaroNoBackslash", RRF_RT_ANY, nullptr, nullptr, nullptr));
}
