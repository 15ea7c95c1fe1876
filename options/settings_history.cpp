#include "foundation/kx_exceptions.h"
#include "options/settings_store.h"
#include "options/slot_table.h"

// Entry 0 of a list is the text the field shows when it is next created;
// entries 1 .. size-1 are the distinct texts used, newest first. A text used
// again (in any letter case) moves to the front with its new spelling, and the
// oldest text drops off the end. The fields' placeholders are never recorded.
void CSettingsStore::AddToHistory(const HistoryList& list, const KxString& text)
{
    if (text == kFilePlaceholder || text == kFirstFolderPlaceholder || text == kSecondFolderPlaceholder)
        return;
    const int first = static_cast<int>(list.first);
    if (list.size < 2 || first < 0 || first + list.size > kStringSlotCount)
        throw KxExRange();

    std::lock_guard<std::mutex> lock(stringLock_);
    // Made under the lock, like every change of a slot's reference counts.
    const KxString fresh(text.data(), text.Length());
    KxString* entries = strings_ + first;
    int moveFrom = list.size - 1;  // not found: the oldest entry is overwritten
    for (int k = 1; k < list.size; ++k) {
        if (entries[k].Compare(fresh, KxString::CompareIgnoreCase) == 0) {
            moveFrom = k;
            break;
        }
    }
    for (int j = moveFrom; j >= 2; --j)
        entries[j] = entries[j - 1];
    entries[1] = fresh;
    entries[0] = fresh;
}
