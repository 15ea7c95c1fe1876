#include <gtest/gtest.h>

#include <windows.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <string>

#include "options/settings_store.h"
#include "options/slot_table.h"

namespace {
// A private key: the tests never touch the real settings.
const char kTestKey[] = "Software\\Ostrel\\LumaroTests\\Options";

class SettingsRegistry : public ::testing::Test {
protected:
    void SetUp() override { RemoveTestKeys(); }
    void TearDown() override { RemoveTestKeys(); }

    static void RemoveTestKeys()
    {
        RegDeleteTreeA(HKEY_CURRENT_USER, kTestKey);
        RegDeleteKeyA(HKEY_CURRENT_USER, kTestKey);
        // Parents go only when nothing else lives under them.
        RegDeleteKeyA(HKEY_CURRENT_USER, "Software\\Ostrel\\LumaroTests");
        RegDeleteKeyA(HKEY_CURRENT_USER, "Software\\Ostrel");
    }

    static void SetRaw(const char* name, DWORD type, const void* bytes, DWORD size)
    {
        HKEY key = nullptr;
        ASSERT_EQ(ERROR_SUCCESS, RegCreateKeyExA(HKEY_CURRENT_USER, kTestKey, 0, nullptr, REG_OPTION_NON_VOLATILE,
                                                 KEY_ALL_ACCESS, nullptr, &key, nullptr));
        EXPECT_EQ(ERROR_SUCCESS, RegSetValueExA(key, name, 0, type, static_cast<const BYTE*>(bytes), size));
        RegCloseKey(key);
    }

    static bool KeyExists()
    {
        HKEY key = nullptr;
        if (RegOpenKeyExA(HKEY_CURRENT_USER, kTestKey, 0, KEY_READ, &key) != ERROR_SUCCESS)
            return false;
        RegCloseKey(key);
        return true;
    }

    // A store pointed at the test key.
    struct TestStore : CSettingsStore {
        TestStore() { SetRootKey(kTestKey); }
    };
};

void ExpectSameSlots(const CSettingsStore& expected, const CSettingsStore& actual)
{
    for (int n = 0; n < kStringSlotCount; ++n)
        EXPECT_EQ(expected.GetString(static_cast<StringSlot>(n)), actual.GetString(static_cast<StringSlot>(n)))
            << "S" << n;
    for (int n = 0; n < kIntegerSlotCount; ++n)
        EXPECT_EQ(expected.GetInteger(static_cast<IntegerSlot>(n)), actual.GetInteger(static_cast<IntegerSlot>(n)))
            << "L" << n;
    for (int n = 0; n < kRealSlotCount; ++n)
        EXPECT_EQ(expected.GetReal(static_cast<RealSlot>(n)), actual.GetReal(static_cast<RealSlot>(n))) << "D" << n;
}
}  // namespace

// A first start finds no key and runs on the defaults; saving writes all 152
// values with the types other readers expect.
TEST_F(SettingsRegistry, FirstStartThenSaveWritesEveryValue)
{
    TestStore store;
    store.LoadSettings();
    ExpectSameSlots(CSettingsStore(), store);

    store.SaveSettings();
    ASSERT_TRUE(KeyExists());
    const SlotInfo* table = SlotTable();
    for (int i = 0; i < SlotTableSize(); ++i) {
        const std::string name = RegistryValueName(table[i].kind, table[i].number);
        DWORD type = 0, size = 0;
        ASSERT_EQ(ERROR_SUCCESS, RegGetValueA(HKEY_CURRENT_USER, kTestKey, name.c_str(), RRF_RT_ANY | RRF_NOEXPAND,
                                              &type, nullptr, &size))
            << name;
        switch (table[i].kind) {
        case SlotKind::String:
            EXPECT_EQ(static_cast<DWORD>(REG_SZ), type) << name;
            EXPECT_EQ(std::strlen(table[i].text) + 1, size) << name;
            break;
        case SlotKind::Integer:
            EXPECT_EQ(static_cast<DWORD>(REG_DWORD), type) << name;
            EXPECT_EQ(4u, size) << name;
            break;
        case SlotKind::Real:
            EXPECT_EQ(static_cast<DWORD>(REG_BINARY), type) << name;
            EXPECT_EQ(8u, size) << name;
            break;
        }
    }
    DWORD values = 0;
    HKEY key = nullptr;
    ASSERT_EQ(ERROR_SUCCESS, RegOpenKeyExA(HKEY_CURRENT_USER, kTestKey, 0, KEY_READ, &key));
    EXPECT_EQ(ERROR_SUCCESS, RegQueryInfoKeyA(key, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, &values,
                                              nullptr, nullptr, nullptr, nullptr));
    RegCloseKey(key);
    EXPECT_EQ(152u, values);
}

TEST_F(SettingsRegistry, SaveThenLoadRestoresEverySlot)
{
    TestStore saved;
    saved.SetString(StringSlot::FolderHistory, "");  // empty replaces a non-empty default
    saved.SetString(StringSlot::FileFilter, std::string(5000, 'f').c_str());
    saved.AddToHistory(FileHistoryList(1), "C:\\Work\\report.txt");
    saved.SetInteger(IntegerSlot::FolderWindowWidth, -123456);
    saved.SetInteger(IntegerSlot::UnchangedFgnd, INT32_MIN);
    saved.SetInteger(IntegerSlot::PreferencesMigrated, 462);
    saved.SetReal(RealSlot::FilePrintTopMargin, 2.54);
    saved.SetReal(RealSlot::FolderPrintLeftMargin, -0.0);
    saved.SaveSettings();

    TestStore loaded;
    loaded.LoadSettings();
    ExpectSameSlots(saved, loaded);
}

TEST_F(SettingsRegistry, MissingValuesKeepTheirSlots)
{
    SetRaw("S4", REG_SZ, "Arial", 6);
    const std::int32_t eleven = 11;
    SetRaw("L12", REG_DWORD, &eleven, sizeof eleven);

    TestStore store;
    store.SetInteger(IntegerSlot::ExpandTabs, 0);  // an earlier value survives too
    store.LoadSettings();
    EXPECT_EQ(store.GetString(StringSlot::EditFieldFont), "Arial");
    EXPECT_EQ(11, store.GetInteger(IntegerSlot::ExpandTabsTo));
    EXPECT_EQ(0, store.GetInteger(IntegerSlot::ExpandTabs));
    EXPECT_EQ(store.GetString(StringSlot::UnchangedFont), CSettingsStore().GetString(StringSlot::UnchangedFont));
    EXPECT_EQ(48, store.GetInteger(IntegerSlot::OpenViewLimit));
    EXPECT_EQ(0.5, store.GetReal(RealSlot::FilePrintLeftMargin));
}

// The type of a value is not consulted; its name and size decide. Values that
// cannot hold a whole slot leave it alone.
TEST_F(SettingsRegistry, OddValuesAreReadByNameOrIgnored)
{
    const std::int32_t seven = 7;
    const double inch = 1.0, nan = std::numeric_limits<double>::quiet_NaN(), inf = HUGE_VAL;
    const std::int64_t wide = 5;
    SetRaw("S0", REG_BINARY, "abc", 3);   // no terminating NUL
    SetRaw("S1", REG_SZ, "ab\0cd", 6);    // text ends at the first NUL
    SetRaw("S35", REG_SZ, "", 0);         // empty: blanks "First folder"
    SetRaw("S45", REG_DWORD, &seven, 4);  // any type reads as text
    SetRaw("L5", REG_BINARY, &seven, 4);  // any type of the right size
    SetRaw("L6", REG_BINARY, &seven, 2);  // too short
    SetRaw("L7", REG_QWORD, &wide, 8);    // too long
    SetRaw("L8", REG_SZ, "12", 3);        // text is not a number
    SetRaw("D0", REG_BINARY, &inch, 8);
    SetRaw("D1", REG_BINARY, &inch, 4);  // too short
    SetRaw("D2", REG_BINARY, &nan, 8);   // not a usable margin
    SetRaw("D3", REG_BINARY, &inf, 8);
    SetRaw("d4", REG_BINARY, &inch, 8);  // names ignore case, as everywhere in the registry
    SetRaw("S5x", REG_SZ, "stray", 6);   // not a slot

    TestStore store;
    store.LoadSettings();
    EXPECT_EQ(store.GetString(StringSlot::UnchangedFont), "abc");
    EXPECT_EQ(store.GetString(StringSlot::ChangedFont), "ab");
    EXPECT_TRUE(store.GetString(StringSlot::FolderHistory).IsEmpty());
    EXPECT_EQ(store.GetString(HistoryEntry(FolderHistoryList(1), 0)), KxString("\x07", 1));
    EXPECT_TRUE(store.GetString(StringSlot::Reserved5).IsEmpty());
    EXPECT_EQ(7, store.GetInteger(IntegerSlot::OverviewFgnd));
    EXPECT_EQ(0xFFFFFF, store.GetInteger(IntegerSlot::Reserved6));
    EXPECT_EQ(0xFFFFFF, store.GetInteger(IntegerSlot::Reserved7));
    EXPECT_EQ(0xFFFFFF, store.GetInteger(IntegerSlot::Reserved8));
    EXPECT_EQ(1.0, store.GetReal(RealSlot::FolderPrintLeftMargin));
    EXPECT_EQ(0.5, store.GetReal(RealSlot::FolderPrintRightMargin));
    EXPECT_EQ(0.5, store.GetReal(RealSlot::FolderPrintTopMargin));
    EXPECT_EQ(0.5, store.GetReal(RealSlot::FolderPrintBottomMargin));
    EXPECT_EQ(1.0, store.GetReal(RealSlot::FilePrintLeftMargin));
}

// Loading from a key that is not there changes nothing and creates nothing.
TEST_F(SettingsRegistry, LoadingFromAMissingKeyCreatesNothing)
{
    TestStore store;
    store.SetInteger(IntegerSlot::IgnoreCase, 1);
    store.LoadSettings();
    EXPECT_EQ(1, store.GetInteger(IntegerSlot::IgnoreCase));
    EXPECT_FALSE(KeyExists());
}
