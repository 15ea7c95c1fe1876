#include "engine/expanded_line.h"

#include <algorithm>
#include <cstring>
#include <stdexcept>
#include <vector>

namespace {

// Lengths are 32-bit, and a column one past the end must fit as well.
constexpr uint64_t kMaxColumn = UINT32_MAX - 1u;
// Raw bytes between two remembered columns: what one lookup walks at most
// once the line is known that far.
constexpr uint32_t kCheckpointStep = 4096;

bool IsLineEnd(char c)
{
    return c == '\r' || c == '\n';
}

}  // namespace

// The display columns of one expanded line: the column of every
// kCheckpointStep-th raw byte, found as far as it was asked for.
class ExpandedLine::ColumnIndex {
public:
    ColumnIndex(int key, const char* text, uint32_t length, uint32_t tabWidth)
        : key_(key), text_(text), length_(length), tabWidth_(tabWidth), checkpoints_(1, 0)
    {}

    bool Holds(int key, const char* text, uint32_t length, uint32_t tabWidth) const
    {
        return key == key_ && text == text_ && length == length_ && tabWidth == tabWidth_;
    }
    bool IsLong() const { return length_ > kCheckpointStep; }

    // Column at which raw byte `index` starts; the length gives the end.
    uint64_t ColumnOf(uint32_t index)
    {
        index = std::min(index, length_);
        const uint32_t k = index / kCheckpointStep;
        ExtendTo(k);
        return Walk(k * kCheckpointStep, index, checkpoints_[k]);
    }

    // The largest raw index, up to the length, whose column is not past `column`.
    uint32_t SourceAt(uint64_t column)
    {
        const size_t last = length_ / kCheckpointStep;
        while (checkpoints_.back() <= column && checkpoints_.size() <= last)
            ExtendTo(checkpoints_.size());
        // The first checkpoint is 0, so one at or before the column exists.
        const size_t k = static_cast<size_t>(std::upper_bound(checkpoints_.begin(), checkpoints_.end(), column) -
                                             checkpoints_.begin() - 1);
        uint32_t index = static_cast<uint32_t>(k * kCheckpointStep);
        uint64_t at = checkpoints_[k];
        const uint32_t stop = static_cast<uint32_t>(std::min<uint64_t>(uint64_t{index} + kCheckpointStep, length_));
        for (; index < stop; ++index) {
            const uint64_t next = After(text_[index], at);
            if (next > column)
                break;
            at = next;
        }
        return index;
    }

    std::string Text(uint64_t column, uint32_t count)
    {
        std::string text;
        text.reserve(std::min(count, kCheckpointStep));
        uint32_t index = SourceAt(column);
        uint64_t at = ColumnOf(index);
        for (; index < length_ && text.size() < count; ++index) {
            const char c = text_[index];
            const uint64_t next = After(c, at);
            if (c == '\t') {
                // A tab met part-way shows only its spaces from `column` on.
                const uint64_t from = std::max(at, column);
                if (next > from)
                    text.append(static_cast<size_t>(std::min<uint64_t>(next - from, count - text.size())), ' ');
            } else {
                text += c;
            }
            at = next;
        }
        return text;
    }

private:
    uint64_t After(char c, uint64_t column) const
    {
        if (c != '\t')
            return column + 1;
        return tabWidth_ > 0 ? column + tabWidth_ - column % tabWidth_ : column;
    }

    // The column after raw bytes [from, to) that start at `column`.
    uint64_t Walk(uint32_t from, uint32_t to, uint64_t column) const
    {
        const char* p = text_ + from;
        const char* const end = text_ + to;
        while (p < end) {
            const char* tab = static_cast<const char*>(std::memchr(p, '\t', static_cast<size_t>(end - p)));
            if (!tab)
                return column + static_cast<uint64_t>(end - p);
            column = After('\t', column + static_cast<uint64_t>(tab - p));
            p = tab + 1;
        }
        return column;
    }

    void ExtendTo(size_t checkpoint)
    {
        while (checkpoints_.size() <= checkpoint) {
            const uint32_t from = static_cast<uint32_t>((checkpoints_.size() - 1) * kCheckpointStep);
            checkpoints_.push_back(Walk(from, from + kCheckpointStep, checkpoints_.back()));
        }
    }

    int key_;
    const char* text_;
    uint32_t length_;
    uint32_t tabWidth_;
    std::vector<uint64_t> checkpoints_;
};

ExpandedLine::ExpandedLine(const ExpandedLineSettings& settings) : settings_(settings) {}

ExpandedLine::~ExpandedLine() = default;

uint32_t ExpandedLine::LengthWithoutEnd(const char* text, uint32_t length)
{
    for (int i = 0; i < 2 && length > 0 && IsLineEnd(text[length - 1]); ++i)
        --length;
    return length;
}

void ExpandedLine::ClearCurrent()
{
    expanded_ = false;
    key_ = -1;
    sourceText_ = nullptr;
    sourceLength_ = sourceLengthWithoutEnd_ = 0;
    index_.reset();
}

void ExpandedLine::Reset()
{
    ClearCurrent();
    for (std::unique_ptr<ColumnIndex>& index : recent_)
        index.reset();
}

void ExpandedLine::SetLine(int key, const char* text, uint32_t length)
{
    // The text and length take part in the check too: a caller that keeps its
    // line numbers across a new comparison must not be handed the old text.
    if (key == key_ && text == sourceText_ && length == sourceLength_)
        return;

    // A panel paints its lines in turn between caret moves on one of them:
    // what was found of a long line's columns is kept for its return.
    if (index_ && index_->IsLong()) {
        std::move_backward(recent_, recent_ + kRecentIndexes - 1, recent_ + kRecentIndexes);
        recent_[0] = std::move(index_);
    }
    ClearCurrent();
    sourceText_ = text;
    sourceLength_ = length;
    sourceLengthWithoutEnd_ = LengthWithoutEnd(text, length);
    if (settings_.ExpandTabs()) {
        const int32_t setting = settings_.ExpandTabsTo();
        const uint32_t tabWidth = setting > 0 ? static_cast<uint32_t>(setting) : 0;
        try {
            for (std::unique_ptr<ColumnIndex>& recent : recent_) {
                if (recent && recent->Holds(key, text, length, tabWidth)) {
                    index_ = std::move(recent);
                    break;
                }
            }
            if (!index_)
                index_ = std::make_unique<ColumnIndex>(key, text, length, tabWidth);
            // Only tabs can make the display longer than the raw line.
            if (uint64_t{length} * std::max(tabWidth, 1u) > kMaxColumn && index_->ColumnOf(length) > kMaxColumn)
                throw std::length_error("expanded line too long");
        } catch (...) {
            ClearCurrent();  // a failed build caches nothing
            throw;
        }
        expanded_ = true;
    }
    key_ = key;
}

uint32_t ExpandedLine::GetLength() const
{
    return SourceToColumn(sourceLength_);
}

uint32_t ExpandedLine::GetLengthWithoutEnd() const
{
    return SourceToColumn(sourceLengthWithoutEnd_);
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
    return static_cast<uint32_t>(index_->ColumnOf(index));
}

uint32_t ExpandedLine::ColumnToSource(uint32_t column) const
{
    if (!expanded_)
        return column;
    return index_->SourceAt(column);
}

std::string ExpandedLine::DisplayText(uint32_t column, uint32_t count) const
{
    if (expanded_)
        return index_->Text(column, count);
    if (column >= sourceLength_)
        return std::string();
    return std::string(sourceText_ + column, std::min(count, sourceLength_ - column));
}
