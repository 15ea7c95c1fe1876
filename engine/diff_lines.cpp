/*
 * Drives the part of a comparison that every engine shares. Compute clears the marks, lets the
 * subclass prepare its compared sequences, allocates the diagonal vectors, runs CompareRange over
 * the full compared range and frees the search state. ClassifyRuns then walks both mark arrays in
 * lockstep, turning one-sided runs into Removed or Inserted and counting blocks. BuildBlocks walks
 * them again to fill an array of exactly that many blocks, throwing TablesInconsistent when the
 * two passes disagree.
 */
#include "engine/diff_lines.h"

#include <cstring>

DiffLines::DiffLines(int flags) : flags_(flags) {}

DiffLines::~DiffLines() = default;

void DiffLines::SetInput(const char* first, uint32_t firstSize, const char* second, uint32_t secondSize)
{
    text_[0] = first;
    size_[0] = firstSize;
    text_[1] = second;
    size_[1] = secondSize;
}

void DiffLines::AllocateVectors(uint32_t firstCount, uint32_t secondCount)
{
    // Diagonals run from -secondCount - 1 to firstCount + 1.
    const size_t entries = static_cast<size_t>(firstCount) + secondCount + 3;
    // Example: compared counts 5 and 3 give 11 entries and offset 4, so the origin puts diagonal
    // -4 at element 0 and diagonal 6 at element 10.
    forward_ = AllocateEngineArray<uint32_t>(entries);
    backward_ = AllocateEngineArray<uint32_t>(entries);
    vectorOffset_ = secondCount + 1;
}

void DiffLines::Compute()
{
    for (int side = 0; side < 2; ++side) {
        marks_[side] = AllocateEngineArray<uint8_t>(itemCount_[side]);
        std::memset(marks_[side].get(), Unchanged, itemCount_[side] ? itemCount_[side] : 1);
    }
    Prepare();
    const uint32_t c0 = GetCompareCount(0);
    const uint32_t c1 = GetCompareCount(1);
    AllocateVectors(c0, c1);
    CompareRange(0, c0, 0, c1);
    ReleaseWorkspace();
    // The vectors serve only the search, so they are freed before the classification passes run.
    forward_.reset();
    backward_.reset();
    ClassifyRuns();
    BuildBlocks();
}

void DiffLines::ClassifyRuns()
{
    uint8_t* m0 = marks_[0].get();
    uint8_t* m1 = marks_[1].get();
    const uint32_t n0 = itemCount_[0];
    const uint32_t n1 = itemCount_[1];
    uint32_t i = 0, j = 0, blocks = 0;
    while (i < n0 || j < n1) {
        if (i < n0 && m0[i] == Changed) {
            // Changes facing changes form one block and keep their Changed mark.
            if (j < n1 && m1[j] == Changed) {
                while (i < n0 && m0[i] == Changed)
                    ++i;
                while (j < n1 && m1[j] == Changed)
                    ++j;
            } else {
                // Changes facing an unchanged item, or the end of the other side, exist only on
                // the first side.
                while (i < n0 && m0[i] == Changed)
                    m0[i++] = Removed;
            }
        } else if (j < n1 && m1[j] == Changed) {
            while (j < n1 && m1[j] == Changed)
                m1[j++] = Inserted;
        } else {
            const uint32_t before = i;
            while (i < n0 && j < n1 && m0[i] == Unchanged && m1[j] == Unchanged) {
                ++i;
                ++j;
            }
            // Unchanged items left over on one side only cannot be classified.
            if (i == before)
                throw TablesInconsistent;
        }
        // Each pass consumes one maximal run, and BuildBlocks consumes the same runs, so this
        // count sizes its array exactly.
        ++blocks;
    }
    blockCount_ = blocks;
}

void DiffLines::BuildBlocks()
{
    blocks_ = AllocateEngineArray<DiffBlock>(blockCount_);
    const uint8_t* m0 = marks_[0].get();
    const uint8_t* m1 = marks_[1].get();
    const uint32_t n0 = itemCount_[0];
    const uint32_t n1 = itemCount_[1];
    uint32_t i = 0, j = 0, made = 0;
    while (i < n0 || j < n1) {
        DiffBlock block{i, j, 0, 0};
        // A non-Unchanged item on either side opens a difference block holding the whole
        // non-Unchanged run of each side; for example, two Removed items facing an Unchanged one
        // give counts 2 and 0.
        if ((i < n0 && m0[i] != Unchanged) || (j < n1 && m1[j] != Unchanged)) {
            while (i < n0 && m0[i] != Unchanged)
                ++i;
            while (j < n1 && m1[j] != Unchanged)
                ++j;
        } else {
            while (i < n0 && j < n1 && m0[i] == Unchanged && m1[j] == Unchanged) {
                ++i;
                ++j;
            }
        }
        block.firstCount = i - block.firstStart;
        block.secondCount = j - block.secondStart;
        // This stops a pass that finds more blocks than were counted from writing past the array.
        if (made == blockCount_)
            throw TablesInconsistent;
        blocks_[made++] = block;
    }
    if (made != blockCount_)
        throw TablesInconsistent;
}
