#include "engine/diff_text_lines.h"

#include <cstring>

#include "engine/line_key.h"
#include "engine/line_range_solver.h"
#include "engine/line_splitter.h"
#include "engine/middle_snake.h"

DiffTextLines::DiffTextLines(int flags) : DiffLines(flags), equal_(ChooseLineEquality(flags)) {}

DiffTextLines::~DiffTextLines() = default;

int DiffTextLines::GetItemLength(int side, uint32_t index) const
{
    // A line runs up to the next line's start (or the end of the text).
    return static_cast<int>(lineStarts_[side][index + 1] - lineStarts_[side][index]);
}

const char* DiffTextLines::GetItemStart(int side, uint32_t index) const
{
    return text_[side] + lineStarts_[side][index];
}

uint32_t DiffTextLines::GetComparedLength(int side, uint32_t index) const
{
    const uint32_t length = static_cast<uint32_t>(GetItemLength(side, index));
    if (!(flags_ & IgnoreLineEndings))
        return length;
    // Content holds no CR or LF: the line's trailing ones are its terminator.
    const char* const line = GetItemStart(side, index);
    uint32_t terminator = 0;
    while (terminator < 2 && terminator < length &&
           (line[length - 1 - terminator] == '\r' || line[length - 1 - terminator] == '\n'))
        ++terminator;
    return length - terminator;
}

void DiffTextLines::SetInput(const char* first, uint32_t firstSize, const char* second, uint32_t secondSize)
{
    DiffLines::SetInput(first, firstSize, second, secondSize);
    // Equal bytes make equal lines under every flag: the lines of one text
    // are the lines of the other, and nothing needs classifying.
    identical_ = firstSize == secondSize && (first == second || std::memcmp(first, second, firstSize) == 0);
    if (identical_) {
        SplitLines(0, false);
        const uint32_t count = itemCount_[0];
        lineStarts_[1] = AllocateEngineArray<uint32_t>(count + 1);
        std::memcpy(lineStarts_[1].get(), lineStarts_[0].get(), sizeof(uint32_t) * (count + 1));
        itemCount_[1] = count;
        twoByteEnds_[1] = twoByteEnds_[0];
        oneByteEnds_[1] = oneByteEnds_[0];
        return;
    }
    SplitLines(0, true);
    SplitLines(1, true);
    // Classes are numbered in the order in which each text is first met,
    // all lines of the first file before those of the second.
    classCapacity_ = 1024;
    classSides_ = AllocateEngineArray<uint8_t>(classCapacity_);
    classTableMask_ = 2047;
    classTable_ = AllocateEngineArray<ClassSlot>(classTableMask_ + 1);
    std::memset(classTable_.get(), 0, sizeof(ClassSlot) * (classTableMask_ + 1));
    ClassifyLines(0);
    firstFileClassCount_ = classCount_;
    ClassifyLines(1);
    classTable_.reset();
}

void DiffTextLines::SplitLines(int side, bool withKeys)
{
    const char* const text = text_[side];
    const char* p = text;
    const char* const end = p + size_[side];
    const uint32_t size = size_[side];
    const bool keepEndsApart = (flags_ & IgnoreLineEndings) != 0;

    uint32_t capacity = size / 40 > 40 ? size / 40 : 40;
    // One start per line and the end of the text after the last.
    lineStarts_[side] = AllocateEngineArray<uint32_t>(capacity + 1);
    if (withKeys)
        classOfLine_[side] = AllocateEngineArray<uint32_t>(capacity + 1);
    uint32_t count = 0;
    while (p < end) {
        if (count == capacity) {
            // Regrow from the average line length seen so far.
            const uint32_t scanned = static_cast<uint32_t>(p - text);
            const uint32_t average = scanned / count;
            const uint64_t grown = static_cast<uint64_t>(capacity) + (size - scanned) / (average ? average : 1) + 16;
            if (grown > 0xFFFFFFF0u)
                throw OutOfMemory;
            capacity = static_cast<uint32_t>(grown);
            GrowEngineArray(lineStarts_[side], capacity + 1);
            if (withKeys)
                GrowEngineArray(classOfLine_[side], capacity + 1);
        }
        const char* contentEnd = line_splitter::FindLineEnd(p, end);
        const uint32_t terminator = line_splitter::TerminatorLength(contentEnd, end);
        if (terminator == 2) {
            ++twoByteEnds_[side];
        } else if (terminator == 1) {
            ++oneByteEnds_[side];
        }
        const uint32_t length = static_cast<uint32_t>(contentEnd - p) + (keepEndsApart ? 0 : terminator);
        lineStarts_[side][count] = static_cast<uint32_t>(p - text);
        if (withKeys)
            classOfLine_[side][count] = line_key::Compute(flags_, p, length);
        ++count;
        p = contentEnd + terminator;
    }
    lineStarts_[side][count] = size;
    itemCount_[side] = count;
}

void DiffTextLines::ClassifyLines(int side)
{
    // The table is far larger than the caches: ask for the slots of lines a
    // little ahead so that their loads overlap.
    constexpr uint32_t kAhead = 12;
    const uint32_t count = itemCount_[side];
    uint32_t* keys = classOfLine_[side].get();
    const uint8_t sideBit = static_cast<uint8_t>(1u << side);
    for (uint32_t i = 0; i < count; ++i) {
        if (i + kAhead < count)
            __builtin_prefetch(&classTable_[keys[i + kAhead] & classTableMask_]);
        const uint32_t number = FindOrAddClass(i, GetItemStart(side, i), GetComparedLength(side, i), keys[i]);
        classSides_[number] |= sideBit;
        keys[i] = number;
    }
}

uint32_t DiffTextLines::FindOrAddClass(uint32_t line, const char* start, uint32_t length, uint32_t key)
{
    uint32_t slot = key & classTableMask_;
    for (;;) {
        const ClassSlot& entry = classTable_[slot];
        if (entry.classPlusOne == 0)
            break;
        if (entry.key == key) {
            const uint32_t number = entry.classPlusOne - 1;
            const int side = number < firstFileClassCount_ ? 0 : 1;
            const uint32_t representative = entry.representative;
            if (equal_(GetItemStart(side, representative), GetComparedLength(side, representative), start, length))
                return number;
        }
        slot = (slot + 1) & classTableMask_;
    }
    if (classCount_ == classCapacity_) {
        if (classCapacity_ > 0x7FFFFFFFu)
            throw OutOfMemory;
        classCapacity_ *= 2;
        GrowEngineArray(classSides_, classCapacity_);
    }
    const uint32_t number = classCount_++;
    classSides_[number] = 0;
    classTable_[slot] = ClassSlot{key, number + 1, line};
    // Keep the table at most three quarters full: fuller tables probe longer,
    // emptier ones cost memory when most lines are distinct.
    if (static_cast<uint64_t>(classCount_) * 4 > static_cast<uint64_t>(classTableMask_ + 1) * 3)
        GrowClassTable();
    return number;
}

void DiffTextLines::GrowClassTable()
{
    const uint32_t oldSize = classTableMask_ + 1;
    if (oldSize > 0x7FFFFFFFu)
        throw OutOfMemory;
    const uint32_t newSize = oldSize * 2;
    EngineArray<ClassSlot> grown = AllocateEngineArray<ClassSlot>(newSize);
    std::memset(grown.get(), 0, sizeof(ClassSlot) * newSize);
    const uint32_t mask = newSize - 1;
    for (uint32_t i = 0; i < oldSize; ++i) {
        const ClassSlot& entry = classTable_[i];
        if (entry.classPlusOne == 0)
            continue;
        uint32_t slot = entry.key & mask;
        while (grown[slot].classPlusOne != 0)
            slot = (slot + 1) & mask;
        grown[slot] = entry;
    }
    classTable_ = std::move(grown);
    classTableMask_ = mask;
}

void DiffTextLines::Prepare()
{
    if (identical_)
        return;  // every line unchanged, nothing to search
    for (int side = 0; side < 2; ++side) {
        const uint8_t otherBit = static_cast<uint8_t>(1u << (1 - side));
        const uint32_t lineCount = itemCount_[side];
        const uint32_t* classOf = classOfLine_[side].get();
        uint32_t shared = 0;
        for (uint32_t i = 0; i < lineCount; ++i)
            shared += (classSides_[classOf[i]] & otherBit) != 0;
        compactClass_[side] = AllocateEngineArray<uint32_t>(shared);
        compactMarks_[side] = AllocateEngineArray<uint8_t>(shared);
        std::memset(compactMarks_[side].get(), Unchanged, shared ? shared : 1);
        uint8_t* marks = marks_[side].get();
        uint32_t n = 0;
        for (uint32_t i = 0; i < lineCount; ++i) {
            const uint32_t number = classOf[i];
            if (classSides_[number] & otherBit) {
                compactClass_[side][n++] = number;
            } else {
                marks[i] = Changed;  // no partner on the other side
            }
        }
        compareCount_[side] = n;
    }
    // Only the compared sequences are needed from here on.
    for (int side = 0; side < 2; ++side)
        classOfLine_[side].reset();
    classSides_.reset();
}

void DiffTextLines::ReleaseWorkspace()
{
    // Hand the marks of the compared sequences over to their lines: those
    // are, in order, the lines not marked before the search.
    for (int side = 0; side < 2; ++side) {
        if (!compactMarks_[side])
            continue;
        uint8_t* marks = marks_[side].get();
        const uint8_t* compared = compactMarks_[side].get();
        const uint32_t lineCount = itemCount_[side];
        for (uint32_t i = 0, n = 0; i < lineCount; ++i) {
            if (marks[i] == Unchanged)
                marks[i] = compared[n++];
        }
    }
    for (int side = 0; side < 2; ++side) {
        classOfLine_[side].reset();
        compactClass_[side].reset();
        compactMarks_[side].reset();
    }
    classSides_.reset();
}

void DiffTextLines::MarkItem(int side, uint32_t comparedIndex, uint8_t mark)
{
    compactMarks_[side][comparedIndex] = mark;
}

void DiffTextLines::FindMiddleSnake(uint32_t x0, uint32_t x1, uint32_t y0, uint32_t y1, uint32_t* xMiddle,
                                    uint32_t* yMiddle)
{
    const middle_snake::Split split = middle_snake::Find<middle_snake::OddSplit::AtForwardEnd>(
        compactClass_[0].get(), compactClass_[1].get(), ForwardOrigin(), BackwardOrigin(), x0, x1, y0, y1);
    *xMiddle = split.x;
    *yMiddle = split.y;
}

void DiffTextLines::CompareRange(uint32_t x0, uint32_t x1, uint32_t y0, uint32_t y1)
{
    if (x0 == x1 && y0 == y1)
        return;
    uint8_t* const marks[2] = {compactMarks_[0].get(), compactMarks_[1].get()};
    LineRangeSolver solver(compactClass_[0].get(), compactClass_[1].get(), marks);
    solver.Solve(LineRangeSolver::Range{x0, x1, y0, y1}, ForwardVector(), BackwardVector());
}
