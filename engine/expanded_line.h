#pragma once
#include <cstdint>
#include <memory>
#include <string>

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
// The expanded text is never built whole: a line can be hundreds of
// megabytes, of which a window shows a few hundred columns. The line keeps
// the column of every 4096th raw byte, found as far as a call needs it, and
// makes display text only for the columns asked for. Asking for a column
// near the end of a line with tabs walks the line once; later calls reuse
// what that walk found, for this line and for the few long lines set last.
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
    // when the expansion would not fit 32-bit lengths (found out at once, by
    // walking the line, only when tabs could make it that long),
    // std::bad_alloc when memory runs out; either way the cache is left empty.
    void SetLine(int key, const char* text, uint32_t length);
    // Forgets the cached lines: the next SetLine rebuilds whatever its key.
    void Reset();

    int GetKey() const { return key_; }
    bool IsExpanded() const { return expanded_; }

    // Display lengths: these walk an expanded line to its (visible) end.
    uint32_t GetLength() const;
    uint32_t GetLengthWithoutEnd() const;
    // The length to show: without the terminator when HideCRLF is on.
    uint32_t GetDisplayLength() const;
    // The raw length matching GetDisplayLength: the end column of carets.
    uint32_t GetSourceDisplayLength() const;

    // Display column at which raw byte `index` starts. An index past the end
    // of an expanded line gives its display length with the terminator.
    uint32_t SourceToColumn(uint32_t index) const;
    // Raw index of the byte drawn at display `column`: inside a tab's spaces
    // this is the tab; past the end of the line, the raw length.
    uint32_t ColumnToSource(uint32_t column) const;
    // The display text from `column` on, at most `count` characters, ending
    // with the line (terminator included).
    std::string DisplayText(uint32_t column, uint32_t count) const;

    // Length with up to two trailing CR or LF bytes removed.
    static uint32_t LengthWithoutEnd(const char* text, uint32_t length);

private:
    class ColumnIndex;

    void ClearCurrent();

    const ExpandedLineSettings& settings_;
    bool expanded_ = false;
    int key_ = -1;
    const char* sourceText_ = nullptr;
    uint32_t sourceLength_ = 0;
    uint32_t sourceLengthWithoutEnd_ = 0;
    // The current line's columns while it is expanded; long lines set before
    // it keep theirs in `recent_`, newest first.
    std::unique_ptr<ColumnIndex> index_;
    static constexpr int kRecentIndexes = 3;
    std::unique_ptr<ColumnIndex> recent_[kRecentIndexes];
};
