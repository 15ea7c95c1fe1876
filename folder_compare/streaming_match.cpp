/*
 * Walks the two growing listings with one cursor each, like a merge of sorted lists. Equal names
 * become Pair steps, and smaller names are passed over into the current run. FlushRun turns each
 * run into a block's steps when a pair, or the end of both sides, closes it. Settleable keeps the
 * cursors off entries whose listing may still learn about them.
 */
#include "folder_compare/streaming_match.h"

size_t StreamingMatch::Settleable(int side) const
{
    const size_t listed = paths_[side].size();
    if (ended_[side])
        return listed;
    // The last listed entry waits for its successor: with 3 listed and the side still open, only
    // entries 0 and 1 may settle.
    return listed > 0 ? listed - 1 : 0;
}

void StreamingMatch::FlushRun(std::vector<MatchStep>& steps)
{
    DiffBlock run{};
    run.firstStart = runStart_[0];
    run.firstCount = next_[0] - runStart_[0];
    run.secondStart = runStart_[1];
    run.secondCount = next_[1] - runStart_[1];
    if (run.firstCount != 0 || run.secondCount != 0) {
        const BlockKind kind = run.secondCount == 0  ? BlockKind::Removed
                               : run.firstCount == 0 ? BlockKind::Inserted
                                                     : BlockKind::Changed;
        for (const MatchStep& step : StepsOfBlock(run, kind, paths_[0], paths_[1]))
            steps.push_back(step);
    }
    runStart_[0] = next_[0];
    runStart_[1] = next_[1];
}

size_t StreamingMatch::Advance(std::vector<MatchStep>& steps)
{
    const size_t before = steps.size();
    const size_t settleable[2] = {Settleable(0), Settleable(1)};
    for (;;) {
        const bool has[2] = {next_[0] < settleable[0], next_[1] < settleable[1]};
        const bool exhausted[2] = {ended_[0] && next_[0] == paths_[0].size(),
                                   ended_[1] && next_[1] == paths_[1].size()};
        if (has[0] && has[1]) {
            const int order = CompareNamesIgnoringCase(paths_[0][next_[0]], paths_[1][next_[1]]);
            if (order == 0) {
                FlushRun(steps);
                steps.push_back({MatchStep::Pair, next_[0]++, next_[1]++});
                runStart_[0] = next_[0];
                runStart_[1] = next_[1];
            } else {
                // The smaller name has no partner on the other side so far, so it stays in the run
                // unpaired.
                ++next_[order < 0 ? 0 : 1];
            }
        } else if (has[0] && exhausted[1]) {
            ++next_[0];
        } else if (has[1] && exhausted[0]) {
            ++next_[1];
        } else {
            // The open run is flushed only at the very end; otherwise it waits, since later
            // entries may still extend it before the next pair.
            if (exhausted[0] && exhausted[1])
                FlushRun(steps);
            break;
        }
    }
    return steps.size() - before;
}

bool StreamingMatch::Finished() const
{
    // Equal run starts and cursors mean no run is left unflushed.
    return ended_[0] && ended_[1] && next_[0] == paths_[0].size() && next_[1] == paths_[1].size() &&
           runStart_[0] == next_[0] && runStart_[1] == next_[1];
}
