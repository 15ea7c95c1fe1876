#pragma once
#include <cstdint>
#include <memory>

// The display options an expanded line reads. The file panel implements this
// over the settings store, so a changed option applies from the next call
// that reads it (tab options at the next rebuild, HideCRLF at once).
class ExpandedLineSettings {
public:
    virtual ~ExpandedLineSettings() = default;
    virtual bool ExpandTabs() const = 0;
    virtual int32_t ExpandTabsTo() const = 0;  // columns per tab stop; 0 or less drops tabs
    virtual bool HideCRLF() const = 0;
};

// One line of a compared file prepared for display: tabs expanded to spaces
// (when ExpandTabs is on) and the trailing CR/LF counted out, with mappings
// between raw byte offsets ("source" positions) and display columns.
//
// It caches one line by key: setting the key it already holds costs nothing
// and reads no option, so callers Reset after the tab options change. The
// raw text is not copied and must outlive its use here.
class ExpandedLine {
public:
    explicit ExpandedLine(const ExpandedLineSettings& settings);
    virtual ~ExpandedLine();
    ExpandedLine(const ExpandedLine&) = delete;
    ExpandedLine& operator=(const ExpandedLine&) = delete;

    // Makes the raw line (terminator included) current. Does nothing when the
    // same key, text and length are already current. Throws std::length_error
    // when the expansion would not fit 32-bit lengths, std::bad_alloc when
    // memory runs out; either way the cache is left empty.
    void SetLine(int key, const char* text, uint32_t length);
    // Forgets the cached line: the next SetLine rebuilds whatever its key.
    void Reset();

    int GetKey() const { return key_; }
    bool IsExpanded() const { return expanded_; }

    const char* GetText() const;
    uint32_t GetLength() const;
    uint32_t GetLengthWithoutEnd() const;
    // The length to show: without the terminator when HideCRLF is on.
    uint32_t GetDisplayLength() const;
    // The raw length matching GetDisplayLength: the end column of carets.
    uint32_t GetSourceDisplayLength() const;

    // Display column at which raw byte `index` starts. An index past the end
    // of an expanded line gives the expanded length.
    uint32_t SourceToColumn(uint32_t index) const;
    // Raw index of the byte drawn at display `column`: inside a tab's spaces
    // this is the tab; past the end of an expanded line, the raw length.
    uint32_t ColumnToSource(uint32_t column) const;

    // Length with up to two trailing CR or LF bytes removed.
    static uint32_t LengthWithoutEnd(const char* text, uint32_t length);

private:
    void Expand(int32_t tabWidth);
    void Reserve(uint64_t needed);

    const ExpandedLineSettings& settings_;
    bool expanded_ = false;
    int key_ = -1;
    const char* sourceText_ = nullptr;
    uint32_t sourceLength_ = 0;
    uint32_t sourceLengthWithoutEnd_ = 0;
    std::unique_ptr<char[]> expandedText_;
    uint32_t expandedLength_ = 0;
    uint32_t expandedLengthWithoutEnd_ = 0;
    std::unique_ptr<uint32_t[]> columnMap_;  // capacity_ + 1 entries once allocated
    uint32_t capacity_ = 0;
};
