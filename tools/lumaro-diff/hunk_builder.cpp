/*
 * Groups a comparison's difference blocks into unified-diff hunks and formats each hunk's header.
 * BuildHunks walks the blocks once, keeping where the last placed block ends on each side. A block
 * that starts within the merge distance extends the current hunk; otherwise the current hunk is
 * closed with trailing context and a new one is opened with leading context.
 */
#include "tools/lumaro-diff/hunk_builder.h"

#include <algorithm>

namespace {

uint32_t Smallest(uint64_t a, uint64_t b, uint64_t c)
{
    // The result never exceeds context, a uint32_t, so narrowing keeps the value.
    return static_cast<uint32_t>(std::min({a, b, c}));
}

void AppendRange(std::string& text, uint32_t start, uint32_t count)
{
    // An empty range names the line it follows; a line range starts at its first line.
    text += std::to_string(count == 0 ? uint64_t{start} : uint64_t{start} + 1);
    // Start 5 with count 1 gives "6"; start 5 with count 0 gives "5,0".
    if (count != 1) {
        text += ',';
        text += std::to_string(count);
    }
}

}  // namespace

std::vector<Hunk> BuildHunks(const std::vector<DiffBlock>& changes, uint32_t firstLines, uint32_t secondLines,
                             uint32_t context)
{
    std::vector<Hunk> hunks;
    // Worked out in 64 bits so that twice a large context cannot wrap.
    const uint64_t mergeDistance = uint64_t{context} * 2;
    uint32_t end0 = 0, end1 = 0;  // end of the last change placed in a hunk
    for (size_t i = 0; i < changes.size(); ++i) {
        const DiffBlock& change = changes[i];
        if (hunks.empty() || change.firstStart - end0 > mergeDistance) {
            if (!hunks.empty()) {
                Hunk& done = hunks.back();
                const uint32_t trail = Smallest(context, firstLines - end0, secondLines - end1);
                done.firstCount = end0 + trail - done.firstStart;
                done.secondCount = end1 + trail - done.secondStart;
            }
            const uint32_t lead = Smallest(context, change.firstStart - end0, change.secondStart - end1);
            hunks.push_back(Hunk{change.firstStart - lead, 0, change.secondStart - lead, 0, i, i});
        }
        hunks.back().changeEnd = i + 1;
        end0 = change.firstStart + change.firstCount;
        end1 = change.secondStart + change.secondCount;
    }
    if (!hunks.empty()) {
        Hunk& last = hunks.back();
        const uint32_t trail = Smallest(context, firstLines - end0, secondLines - end1);
        last.firstCount = end0 + trail - last.firstStart;
        last.secondCount = end1 + trail - last.secondStart;
    }
    return hunks;
}

std::string HunkHeader(const Hunk& hunk)
{
    std::string text = "@@ -";
    AppendRange(text, hunk.firstStart, hunk.firstCount);
    text += " +";
    AppendRange(text, hunk.secondStart, hunk.secondCount);
    text += " @@\n";
    return text;
}
