#include "folder_compare/streaming_match.h"

#include <gtest/gtest.h>

#include <random>

#include "engine/diff_results.h"

namespace {

using Paths = std::vector<std::string>;

// The steps of the finished listings, compared line by line as one text each.
std::vector<MatchStep> WholeListingSteps(const Paths& first, const Paths& second)
{
    const PathListMatch match(first, second);
    const DiffResults& results = match.Results();
    std::vector<MatchStep> steps;
    for (uint32_t b = 0; b < results.GetBlockCount(); ++b) {
        const DiffBlock& block = results.GetBlocks()[b];
        for (const MatchStep& step : StepsOfBlock(block, KindOfBlock(results, block), first, second))
            steps.push_back(step);
    }
    return steps;
}

// Feeds both listings in pieces of random sizes, ending each side at a
// random moment, and collects the steps as they are settled.
std::vector<MatchStep> StreamedSteps(const Paths& first, const Paths& second, std::mt19937& random)
{
    StreamingMatch match;
    const Paths* sources[2] = {&first, &second};
    std::vector<MatchStep> steps;
    while (!match.Finished()) {
        const int side = int(random() % 2);
        ListedPaths& listed = match.Paths(side);
        const size_t more = std::min<size_t>(random() % 4, sources[side]->size() - listed.size());
        listed.insert(listed.end(), sources[side]->begin() + listed.size(),
                      sources[side]->begin() + listed.size() + more);
        if (listed.size() == sources[side]->size() && random() % 3 == 0)
            match.End(side);
        match.Advance(steps);
    }
    return steps;
}

// A sorted tree listing drawn from a small set of names, so that the two
// sides share some entries, whole folders and runs.
Paths RandomTree(std::mt19937& random)
{
    static const char* const kNames[] = {"a", "B", "c.txt", "d\\", "e\\", "f.x"};
    Paths paths;
    for (const char* top : kNames) {
        if (random() % 2)
            continue;
        paths.push_back(top);
        if (paths.back().back() == '\\')
            for (const char* inner : kNames)
                if (random() % 2 && inner[std::string(inner).size() - 1] != '\\')
                    paths.push_back(std::string(top) + inner);
    }
    SortPaths(paths);
    return paths;
}

TEST(StreamingMatch, GivesTheStepsOfTheFinishedListingsWhateverPiecesTheyComeIn)
{
    std::mt19937 random(20261216);
    for (int round = 0; round < 400; ++round) {
        const Paths first = RandomTree(random);
        const Paths second = RandomTree(random);
        ASSERT_EQ(StreamedSteps(first, second, random), WholeListingSteps(first, second)) << "round " << round;
    }
}

TEST(StreamingMatch, SettlesNothingAboutAnEntryBeforeTheNextOneOfItsSideIsKnown)
{
    StreamingMatch match;
    std::vector<MatchStep> steps;
    match.Paths(0) = {"a\\", "a\\x"};
    match.Paths(1) = {"a\\"};
    EXPECT_EQ(match.Advance(steps), 0u);  // whether the second a\ can be listed is not known yet
    match.Paths(1).push_back("a\\x");
    ASSERT_EQ(match.Advance(steps), 1u);
    EXPECT_EQ(steps[0], (MatchStep{MatchStep::Pair, 0, 0}));
    match.End(0);
    match.End(1);
    EXPECT_EQ(match.Advance(steps), 1u);
    EXPECT_TRUE(match.Finished());
}

TEST(StreamingMatch, TwoEmptyListingsFinishWithoutSteps)
{
    StreamingMatch match;
    std::vector<MatchStep> steps;
    match.End(0);
    match.End(1);
    EXPECT_EQ(match.Advance(steps), 0u);
    EXPECT_TRUE(match.Finished());
}

}  // namespace
