/*
 * Tests how AddToHistory updates a history list in CSettingsStore. The helpers write a list slot
 * by slot, read it back whole, and compare it with the expected contents padded with empty
 * strings. The newest text is written to both entry 0 and entry 1. Duplicates are looked for only
 * from entry 1 on, and the fields' placeholder texts are never recorded.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "options/settings_store.h"

namespace {
// Reads all list.size entries in order, copying each through c_str so the vector holds plain
// strings that EXPECT_EQ can compare.
std::vector<std::string> Entries(const CSettingsStore& store, const HistoryList& list)
{
    std::vector<std::string> entries;
    for (int i = 0; i < list.size; ++i)
        entries.push_back(store.GetString(HistoryEntry(list, i)).c_str());
    return entries;
}

// Writes every slot of the list, with empty strings past the given entries, so defaults such as
// placeholders do not linger below them.
void Fill(CSettingsStore& store, const HistoryList& list, const std::vector<std::string>& entries)
{
    for (int i = 0; i < list.size; ++i)
        store.SetString(HistoryEntry(list, i), i < static_cast<int>(entries.size()) ? entries[i].c_str() : "");
}
}  // namespace

// Each case: the list before, the text added, the list after.
TEST(SettingsHistory, AddsMovesAndDropsEntries)
{
    const struct {
        const char* what;
        std::vector<std::string> before;
        const char* added;
        std::vector<std::string> after;
    } cases[] = {
        {"new text goes to the front", {"b", "b", "a"}, "c", {"c", "c", "b", "a"}},
        {"empty list", {}, "a", {"a", "a"}},
        {"duplicate in another letter case moves up with the new spelling",
         {"d", "d", "c", "B:\\Dir", "a"},
         "b:\\dir",
         {"b:\\dir", "b:\\dir", "d", "c", "a"}},
        {"front entry used again", {"x", "Front", "b"}, "FRONT", {"FRONT", "FRONT", "b"}},
        {"entry 0 alone is no duplicate", {"zed", "y"}, "ZED", {"ZED", "ZED", "y"}},
        {"full list drops its oldest entry",
         {"9", "9", "8", "7", "6", "5", "4", "3", "2", "1"},
         "10",
         {"10", "10", "9", "8", "7", "6", "5", "4", "3", "2"}},
        {"full list, duplicate of the oldest: nothing lost",
         {"9", "9", "8", "7", "6", "5", "4", "3", "2", "1"},
         "1",
         {"1", "1", "9", "8", "7", "6", "5", "4", "3", "2"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        CSettingsStore store;
        Fill(store, kFindHistory, c.before);
        store.AddToHistory(kFindHistory, c.added);
        // Padding to kHistorySize lets each case name only its non-empty entries, while the
        // trailing slots must still come out empty.
        std::vector<std::string> expected = c.after;
        expected.resize(kHistorySize);
        EXPECT_EQ(expected, Entries(store, kFindHistory));
    }
}

TEST(SettingsHistory, KeepsNineMostRecentDistinctTexts)
{
    CSettingsStore store;
    const HistoryList list = FileHistoryList(1);
    // The texts cycle through file0..file11, so the last twelve adds (i = 13 to 24) are
    // file1..file11 then file0, all distinct. Only the nine newest fit after entry 0.
    for (int i = 0; i < 25; ++i)
        store.AddToHistory(list, ("file" + std::to_string(i % 12)).c_str());
    // Last added: file0 (i = 24), then file11 ... file4.
    EXPECT_EQ((std::vector<std::string>{"file0", "file0", "file11", "file10", "file9", "file8", "file7", "file6",
                                        "file5", "file4"}),
              Entries(store, list));
    // The neighbouring lists are untouched.
    EXPECT_EQ(store.GetString(HistoryEntry(FileHistoryList(0), 0)), "You can type a filename here");
    EXPECT_EQ(store.GetString(StringSlot::IncludeFileFilter), "*\\;*.cpp;*.h;*.java");
}

// The fields' placeholder texts are never recorded; the test is exact, so the
// same words in another letter case are an ordinary text.
TEST(SettingsHistory, IgnoresPlaceholdersExactly)
{
    CSettingsStore store;
    const HistoryList folders = FolderHistoryList(0);
    const std::vector<std::string> fresh = Entries(store, folders);
    // Each placeholder must leave the list exactly as a fresh store has it, placeholder entry 0
    // included.
    for (const char* placeholder : {"First folder", "Second folder", "You can type a filename here"}) {
        store.AddToHistory(folders, placeholder);
        EXPECT_EQ(fresh, Entries(store, folders)) << placeholder;
    }
    // This text differs from a placeholder only in letter case, so it is recorded in entries 0 and
    // 1.
    store.AddToHistory(folders, "first folder");
    EXPECT_EQ(store.GetString(HistoryEntry(folders, 0)), "first folder");
    EXPECT_EQ(store.GetString(HistoryEntry(folders, 1)), "first folder");
}
