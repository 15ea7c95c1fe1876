#pragma once
#include <cstdint>
#include <string>

// One file or folder of one side of a folder comparison, linked into that
// side's result tree. The roots have an empty name and state None.
struct FolderItemState {
    enum Value : uint8_t {
        None = 0,
        Folder = 1,
        Unchanged = 2,
        Changed = 3,
        Inserted = 4,      // only in the second tree
        Removed = 5,       // only in the first tree
        ChangedNewer = 6,  // differs, and this side has the later time
        // Could not be read: a file of a pair whose contents could not be
        // compared, a folder that could not be listed, or an entry whose
        // counterpart lies in a folder of the other side that could not be
        // listed. Never taken for unchanged, changed, inserted or removed.
        Error = 7,
    };
};

struct FolderItem {
    static constexpr uint8_t kHidden = 1;    // flags bit 0
    static constexpr uint8_t kExpanded = 2;  // flags bit 1

    FolderItem* parent = nullptr;
    FolderItem* previousSibling = nullptr;
    FolderItem* nextSibling = nullptr;
    FolderItem* lastChild = nullptr;
    FolderItem* firstChild = nullptr;
    uint8_t flags = 0;
    uint8_t state = FolderItemState::None;
    std::string name;   // relative path; a folder's ends in a backslash
    uint64_t time = 0;  // last-write time, or creation time when that is zero

    bool IsHidden() const { return (flags & kHidden) != 0; }
    bool IsExpanded() const { return (flags & kExpanded) != 0; }
    void SetFlag(uint8_t flag, bool on) { flags = on ? (flags | flag) : (flags & ~flag); }
    // Appends the child as this item's last child.
    void AppendChild(FolderItem* child);
};

// A relative path names a folder when it ends in a backslash or a slash.
bool IsFolderPath(const std::string& path);

// Which pointers of a row are anchors: the item of the other side next to
// which a one-sided entry would stand (for drawing tree lines only).
struct PairKind {
    enum Value : uint16_t {
        Both = 0,
        SecondOnly = 1,  // the first pointer is an anchor
        FirstOnly = 2,   // the second pointer is an anchor
    };
};

// One published row of a folder comparison.
struct EntryPair {
    FolderItem* first = nullptr;
    FolderItem* second = nullptr;
    uint16_t kind = PairKind::Both;
    uint16_t depth = 1;  // 1 for an entry directly in a compared folder

    bool FirstIsReal() const { return (kind & PairKind::SecondOnly) == 0; }
    bool SecondIsReal() const { return (kind & PairKind::FirstOnly) == 0; }
    // The first real item (the second when the first is an anchor).
    FolderItem* RealItem() const { return FirstIsReal() ? first : second; }
};
