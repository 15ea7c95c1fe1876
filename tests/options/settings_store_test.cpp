/*
 * Tests the in-memory side of CSettingsStore. A fresh store must hold the expected defaults, and
 * Set and Get must copy values in and out. Slot numbers out of range must throw KxExRange before
 * anything is written, and NotifySettingsChanged must call only the listener registered last.
 */
#include <gtest/gtest.h>

#include "foundation/kx_exceptions.h"
#include "options/settings_store.h"

TEST(SettingsStore, StartsWithDefaults)
{
    const CSettingsStore store;
    // A font is stored as one comma-separated text, and these two defaults differ in their numeric
    // fields as well as in the face name.
    EXPECT_EQ(store.GetString(StringSlot::UnchangedFont), "-11,0,0,0,400,0,0,0,0,3,2,1,49,Courier New");
    EXPECT_EQ(store.GetString(StringSlot::EditFieldFont), "-11,0,0,0,400,0,0,0,0,1,2,1,34,MS Sans Serif");
    EXPECT_EQ(store.GetString(StringSlot::IncludeFileFilter), "*\\;*.cpp;*.h;*.java");
    // The default file filter is long, so only its first 16 and last 9 characters are compared.
    const KxString filter = store.GetString(StringSlot::FileFilter);
    EXPECT_EQ(filter.Mid(0, 16), "*.obj;*.o;*.exe;");
    EXPECT_EQ(filter.Mid(filter.Length() - 9), "CVS\\;RCS\\");

    // Merge fonts copy the panel fonts of the lines they stand for.
    EXPECT_EQ(store.GetString(MergeOption(StringSlot::ChangedMergeFont, 1)), store.GetString(StringSlot::ChangedFont));
    // Merge option 0 takes the removed lines' font and option 1 takes the inserted lines' font.
    EXPECT_EQ(store.GetString(MergeOption(StringSlot::InsertedRemovedMergeFont, 0)),
              store.GetString(StringSlot::RemovedFont));
    EXPECT_EQ(store.GetString(MergeOption(StringSlot::InsertedRemovedMergeFont, 1)),
              store.GetString(StringSlot::InsertedFont));

    // History lists: only entry 0 of the entry fields has a placeholder.
    EXPECT_EQ(store.GetString(HistoryEntry(FolderHistoryList(0), 0)), "First folder");
    EXPECT_EQ(store.GetString(HistoryEntry(FolderHistoryList(1), 0)), "Second folder");
    EXPECT_EQ(store.GetString(HistoryEntry(FileHistoryList(1), 0)), "You can type a filename here");
    // Only entry 0 of a list may hold a placeholder, so every later entry of the first file list
    // starts empty.
    for (int entry = 1; entry < kHistorySize; ++entry)
        EXPECT_TRUE(store.GetString(HistoryEntry(FileHistoryList(0), entry)).IsEmpty());
    EXPECT_TRUE(store.GetString(StringSlot::Reserved5).IsEmpty());

    EXPECT_EQ(0x0000FF, store.GetInteger(IntegerSlot::ChangedFgnd));
    EXPECT_EQ(0x800000, store.GetInteger(IntegerSlot::UnchangedMergeFgnd));
    EXPECT_EQ(0xC0C0C0, store.GetInteger(IntegerSlot::Reserved18));
    EXPECT_EQ(1, store.GetInteger(IntegerSlot::IgnoreWhitespace));
    EXPECT_EQ(48, store.GetInteger(IntegerSlot::OpenViewLimit));
    EXPECT_EQ(3, store.GetInteger(IntegerSlot::FilePrintWordWrap));
    // Recursion is on by default: the slot holds its negation.
    EXPECT_EQ(0, store.GetInteger(IntegerSlot::RecursiveFolderComparisonNegated));
    EXPECT_EQ(0.5, store.GetReal(RealSlot::FilePrintBottomMargin));

    // This is the default registry path. SetRootKey replaces it, which is how the registry tests
    // point a store at a private key.
    EXPECT_EQ(store.GetRootKey(), "Software\\Ostrel\\Lumaro\\1.0");
}

TEST(SettingsStore, SlotsHoldWhatWasSetAndHandOutIndependentCopies)
{
    CSettingsStore store;
    KxString text("C:\\work\\a.txt");
    store.SetString(StringSlot::FileFilter, text);
    // Changing the caller's string after SetString must not reach the slot, and appending to a
    // returned copy below must not either.
    text.SetAt(0, 'D');  // the caller's string changes, the slot does not
    KxString read = store.GetString(StringSlot::FileFilter);
    EXPECT_EQ(read, "C:\\work\\a.txt");
    read.Append("!");
    EXPECT_EQ(store.GetString(StringSlot::FileFilter), "C:\\work\\a.txt");

    // An empty text is kept as empty and does not fall back to the default.
    store.SetString(StringSlot::UnchangedFont, "");
    EXPECT_TRUE(store.GetString(StringSlot::UnchangedFont).IsEmpty());

    store.SetInteger(IntegerSlot::FolderWindowWidth, -7);
    // Integer slots keep the full signed 32-bit range, negative values included.
    store.SetInteger(IntegerSlot::UnchangedFgnd, INT32_MAX);
    store.SetReal(RealSlot::FolderPrintTopMargin, 2.54);
    EXPECT_EQ(-7, store.GetInteger(IntegerSlot::FolderWindowWidth));
    EXPECT_EQ(INT32_MAX, store.GetInteger(IntegerSlot::UnchangedFgnd));
    EXPECT_EQ(2.54, store.GetReal(RealSlot::FolderPrintTopMargin));

    store.SetRootKey("Software\\Ostrel\\Lumaro\\0.9");
    EXPECT_EQ(store.GetRootKey(), "Software\\Ostrel\\Lumaro\\0.9");
}

// Slot numbers come from the named constants; anything else is refused
// rather than read or written out of bounds.
TEST(SettingsStore, RefusesSlotsOutsideTheirRange)
{
    CSettingsStore store;
    EXPECT_THROW(store.GetString(static_cast<StringSlot>(76)), KxExRange);
    EXPECT_THROW(store.SetString(static_cast<StringSlot>(-1), "x"), KxExRange);
    EXPECT_THROW(store.GetInteger(static_cast<IntegerSlot>(68)), KxExRange);
    EXPECT_THROW(store.SetReal(static_cast<RealSlot>(8), 1.0), KxExRange);
    // A history list that starts at the filter slot with kHistorySize entries runs past the string
    // slots. The throw must come before any entry is written, as the unchanged filter on the next
    // line shows.
    EXPECT_THROW(store.AddToHistory(HistoryList{StringSlot::IncludeFileFilter, kHistorySize}, "x"), KxExRange);
    EXPECT_EQ(store.GetString(StringSlot::IncludeFileFilter), "*\\;*.cpp;*.h;*.java");
}

TEST(SettingsStore, NotifiesTheRegisteredListener)
{
    CSettingsStore store;
    store.NotifySettingsChanged();  // nobody listening yet: nothing happens

    int first = 0, second = 0;
    store.SetChangeListener([&] { ++first; });
    store.NotifySettingsChanged();
    // The new listener replaces the old one rather than being added, so the first counter must
    // stay at 1.
    store.SetChangeListener([&] { ++second; });  // replaces the first listener
    store.NotifySettingsChanged();
    EXPECT_EQ(1, first);
    EXPECT_EQ(1, second);

    // Writing slots notifies no one; the caller decides when to tell the views.
    store.SetInteger(IntegerSlot::IgnoreCase, 1);
    EXPECT_EQ(1, second);
}
