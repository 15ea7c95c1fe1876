#include <gtest/gtest.h>

#include <atomic>
#include <string>
#include <thread>
#include <vector>

#include "options/settings_store.h"

// Workers read options while the user-interface thread replaces them: every
// read must give a whole old or new value. Run under the sanitizer build,
// where a shared reference count or a freed representation would be caught.
TEST(SettingsThreads, ReadersSeeOnlyWholeValues)
{
    CSettingsStore store;
    const std::string a(300, 'a');
    const std::string b(41, 'b');
    store.SetString(StringSlot::FileFilter, a.c_str());

    std::atomic<bool> stop{false};
    std::atomic<int> torn{0};
    std::atomic<long> reads{0};
    std::vector<std::thread> readers;
    for (int r = 0; r < 3; ++r) {
        readers.emplace_back([&] {
            while (!stop.load()) {
                const KxString text = store.GetString(StringSlot::FileFilter);
                if (text != a.c_str() && text != b.c_str())
                    ++torn;
                const std::int32_t tab = store.GetInteger(IntegerSlot::ExpandTabsTo);
                if (tab != 8 && tab != -1)
                    ++torn;
                const double margin = store.GetReal(RealSlot::FilePrintLeftMargin);
                if (margin != 0.5 && margin != 1e300)
                    ++torn;
                ++reads;
            }
        });
    }
    for (int i = 0; i < 20000 || reads.load() < 1000; ++i) {
        const bool odd = i % 2 != 0;
        store.SetString(StringSlot::FileFilter, odd ? b.c_str() : a.c_str());
        store.SetInteger(IntegerSlot::ExpandTabsTo, odd ? -1 : 8);
        store.SetReal(RealSlot::FilePrintLeftMargin, odd ? 1e300 : 0.5);
        store.AddToHistory(kFindHistory, odd ? "x" : "y");  // rewrites many slots at once
    }
    stop = true;
    for (auto& reader : readers)
        reader.join();
    EXPECT_EQ(0, torn.load());
    EXPECT_GE(reads.load(), 1000);
}
