#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

class DiffResults;

// A line's bytes, its terminator included.
struct LineText {
    const char* data;
    uint32_t size;
};

// The lines of one side of a comparison, as the unified writer reads them.
class LineTable {
public:
    virtual ~LineTable() = default;
    virtual uint32_t Count() const = 0;
    virtual LineText Line(uint32_t index) const = 0;
};

// The lines of one side as the engine read them.
class ResultLines : public LineTable {
public:
    ResultLines(const DiffResults& results, int side) : results_(results), side_(side) {}
    uint32_t Count() const override;
    LineText Line(uint32_t index) const override;

private:
    const DiffResults& results_;
    int side_;
};

// The lines of a text that the caller keeps alive, split where the line
// engine splits them.
class TextLines : public LineTable {
public:
    TextLines(const char* text, size_t size);
    uint32_t Count() const override { return static_cast<uint32_t>(starts_.size() - 1); }
    LineText Line(uint32_t index) const override
    {
        return LineText{text_ + starts_[index], static_cast<uint32_t>(starts_[index + 1] - starts_[index])};
    }

private:
    const char* text_;
    std::vector<size_t> starts_;  // one entry per line, then the end of the text
};
