#include "tests/support/diff_invariants.h"

#include <sstream>

#include "engine/diff_results.h"
#include "tests/support/reference_diff.h"

namespace {

std::string Fail(const std::string& what, size_t block)
{
    std::ostringstream s;
    s << what << " (block " << block << ")";
    return s.str();
}

}  // namespace

std::string CheckDiffInvariants(const DiffResults& results, int kind, int flags, const std::string& a,
                                const std::string& b)
{
    const reference::Items items = kind == 0 ? reference::TextItems(a, b, flags) : reference::CharItems(a, b);
    const size_t n0 = items.first.size(), n1 = items.second.size();
    if (results.GetLineCount(0) != n0 || results.GetLineCount(1) != n1)
        return "item counts differ from the model";

    const DiffBlock* blocks = results.GetBlocks();
    const uint32_t count = results.GetBlockCount();
    size_t i = 0, j = 0, unchanged = 0;
    int previousKind = -1;
    for (uint32_t k = 0; k < count; ++k) {
        const DiffBlock& block = blocks[k];
        if (block.firstStart != i || block.secondStart != j)
            return Fail("blocks leave a gap or overlap", k);
        if (block.firstCount == 0 && block.secondCount == 0)
            return Fail("empty block", k);
        const int first = block.firstCount ? results.GetLineState(0, block.firstStart) : -1;
        const int second = block.secondCount ? results.GetLineState(1, block.secondStart) : -1;
        const bool isUnchanged = first == 0 || second == 0;
        int expectFirst, expectSecond;
        if (isUnchanged) {
            if (block.firstCount != block.secondCount)
                return Fail("unchanged block with unequal lengths", k);
            expectFirst = expectSecond = 0;
        } else if (block.firstCount && block.secondCount) {
            expectFirst = expectSecond = 1;
        } else {
            expectFirst = 3;
            expectSecond = 2;
        }
        if (previousKind == int(isUnchanged))
            return Fail("two unchanged or two difference blocks in a row", k);
        previousKind = int(isUnchanged);
        for (uint32_t x = 0; x < block.firstCount; ++x) {
            if (results.GetLineState(0, i + x) != expectFirst)
                return Fail("first-side mark does not fit its block", k);
        }
        for (uint32_t y = 0; y < block.secondCount; ++y) {
            if (results.GetLineState(1, j + y) != expectSecond)
                return Fail("second-side mark does not fit its block", k);
        }
        if (isUnchanged) {
            for (uint32_t x = 0; x < block.firstCount; ++x) {
                if (items.first[i + x] != items.second[j + x])
                    return Fail("unchanged items are not equal", k);
            }
            unchanged += block.firstCount;
        }
        i += block.firstCount;
        j += block.secondCount;
    }
    if (i != n0 || j != n1)
        return "blocks do not cover both sides";
    // The character engine is exact only below its window size.
    const bool exact = kind == 0 || (n0 < 256 && n1 < 256);
    if (exact && unchanged != reference::LcsLength(items.first, items.second)) {
        std::ostringstream s;
        s << "not minimal: " << unchanged << " unchanged items, longest common subsequence "
          << reference::LcsLength(items.first, items.second);
        return s.str();
    }
    const std::string* texts[2] = {&a, &b};
    for (int side = 0; side < 2; ++side) {
        std::string rebuilt;
        for (uint32_t line = 0; line < results.GetLineCount(side); ++line) {
            rebuilt.append(results.GetLineText(side, line), results.GetLineLength(side, line));
        }
        if (rebuilt != *texts[side])
            return side == 0 ? "first text not rebuilt" : "second text not rebuilt";
    }
    const bool identical = count == 0 || (count == 1 && previousKind == 1);
    if (results.GetResult() != (identical ? 0 : 1))
        return "result does not match the blocks";
    return std::string();
}
