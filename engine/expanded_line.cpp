#include "engine/expanded_line.h"

#include <algorithm>
#include <cstddef>
#include <cstring>
#include <stdexcept>

namespace {

// Lengths are 32-bit and the column map needs one entry more than the buffer;
// on 32-bit targets the map must also fit the address space.
constexpr uint64_t kMaxCapacity = std::min<uint64_t>(UINT32_MAX - 1u, PTRDIFF_MAX / sizeof(uint32_t) - 1);

bool IsLineEnd(char c)
{
    return c == '\r' || c == '\n';
}

}  // namespace

ExpandedLine::ExpandedLine(const ExpandedLineSettings& settings) : settings_(settings) {}

ExpandedLine::~ExpandedLine() = default;

uint32_t ExpandedLine::LengthWithoutEnd(const char* text, uint32_t length)
{
    for (int i = 0; i < 2 && length > 0 && IsLineEnd(text[length - 1]); ++i)
        --length;
    return length;
}

void ExpandedLine::Reset()
{
    expanded_ = false;
    key_ = -1;
    sourceText_ = nullptr;
    sourceLength_ = sourceLengthWithoutEnd_ = 0;
    expandedLength_ = expandedLengthWithoutEnd_ = 0;
}

void ExpandedLine::SetLine(int key, const char* text, uint32_t length)
{
    // The text and length take part in the check too: a caller that keeps its
    // line numbers across a new comparison must not be handed the old text.
    if (key == key_ && text == sourceText_ && length == sourceLength_)
        return;

    Reset();
    sourceText_ = text;
    sourceLength_ = length;
    sourceLengthWithoutEnd_ = LengthWithoutEnd(text, length);
    if (settings_.ExpandTabs()) {
        try {
            Expand(settings_.ExpandTabsTo());
        } catch (...) {
            Reset();  // a failed build caches nothing
            throw;
        }
        expanded_ = true;
    }
    key_ = key;
}

void ExpandedLine::Expand(int32_t tabWidth)
{
    const uint32_t width = tabWidth > 0 ? static_cast<uint32_t>(tabWidth) : 0;
    Reserve(sourceLength_);
    uint64_t column = 0;
    for (uint32_t i = 0; i < sourceLength_; ++i) {
        columnMap_[i] = static_cast<uint32_t>(column);
        const char c = sourceText_[i];
        if (c == '\t') {
            if (width == 0)
                continue;
            const uint32_t spaces = width - static_cast<uint32_t>(column % width);
            // The bytes still to come need a column each as well.
            Reserve(column + spaces + (sourceLength_ - i - 1));
            std::memset(expandedText_.get() + column, ' ', spaces);
            column += spaces;
        } else {
            expandedText_[column] = c;
            ++column;
        }
    }
    columnMap_[sourceLength_] = static_cast<uint32_t>(column);
    expandedLength_ = static_cast<uint32_t>(column);
    expandedLengthWithoutEnd_ = LengthWithoutEnd(expandedText_.get(), expandedLength_);
}

void ExpandedLine::Reserve(uint64_t needed)
{
    if (columnMap_ && needed <= capacity_)
        return;
    if (needed > kMaxCapacity)
        throw std::length_error("expanded line too long");
    const uint64_t grown = std::min<uint64_t>(uint64_t{capacity_} * 2, kMaxCapacity);
    const uint32_t capacity = static_cast<uint32_t>(std::max(grown, needed));
    std::unique_ptr<char[]> text(new char[capacity ? capacity : 1]);
    std::unique_ptr<uint32_t[]> map(new uint32_t[uint64_t{capacity} + 1]);
    if (columnMap_) {
        std::memcpy(text.get(), expandedText_.get(), capacity_);
        std::memcpy(map.get(), columnMap_.get(), (uint64_t{capacity_} + 1) * sizeof(uint32_t));
    }
    expandedText_ = std::move(text);
    columnMap_ = std::move(map);
    capacity_ = capacity;
}

const char* ExpandedLine::GetText() const
{
    return expanded_ ? expandedText_.get() : sourceText_;
}

uint32_t ExpandedLine::GetLength() const
{
    return expanded_ ? expandedLength_ : sourceLength_;
}

uint32_t ExpandedLine::GetLengthWithoutEnd() const
{
    return expanded_ ? expandedLengthWithoutEnd_ : sourceLengthWithoutEnd_;
}

uint32_t ExpandedLine::GetDisplayLength() const
{
    return settings_.HideCRLF() ? GetLengthWithoutEnd() : GetLength();
}

uint32_t ExpandedLine::GetSourceDisplayLength() const
{
    return settings_.HideCRLF() ? sourceLengthWithoutEnd_ : sourceLength_;
}

uint32_t ExpandedLine::SourceToColumn(uint32_t index) const
{
    if (!expanded_)
        return index;
    return columnMap_[std::min(index, sourceLength_)];
}

uint32_t ExpandedLine::ColumnToSource(uint32_t column) const
{
    if (!expanded_)
        return column;
    // The map never decreases and starts at 0: take the last entry not past
    // the column.
    const uint32_t* first = columnMap_.get();
    const uint32_t* last = first + sourceLength_ + 1;
    return static_cast<uint32_t>(std::upper_bound(first, last, column) - first - 1);
}
