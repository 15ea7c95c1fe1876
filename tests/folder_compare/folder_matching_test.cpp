// Pairing two listings: depth, order, the engine's blocks as rows, the quick
// decision and the items and rows AddEntry makes.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "folder_compare/folder_matching.h"

namespace {

using Paths = std::vector<std::string>;

// PathDepth counts one level per name: a trailing backslash marks a folder without adding a level,
// so "src\" is 1. Slash and backslash both separate, as "a/b/c" gives 3. Two backslashes in a row
// add only one level, so "a\\b" written with both is 2. An empty path still reports depth 1.
TEST(FolderMatching, PathDepthCountsFoldersAboveTheName)
{
    const struct {
        const char* path;
        int depth;
    } cases[] = {
        {"a.txt", 1},  {"src\\", 1}, {"src\\main.c", 2},   {"src\\lib\\", 2}, {"a/b/c", 3},
        {"a\\\\b", 2}, {"", 1},      {"src\\lib\\x.c", 3},
    };
    for (const auto& c : cases)
        EXPECT_EQ(PathDepth(c.path), c.depth) << c.path;
}

// Only A to Z fold with a to z. Every other byte compares by its own value as unsigned: 0xC4 sorts
// above 'a' and below 0xE4. Backslash, 0x5C, sorts below underscore, 0x5F, so "b\" and its
// contents come before "b_x".
TEST(FolderMatching, NamesCompareWithOnlyAsciiLettersFolded)
{
    const struct {
        const char* a;
        const char* b;
        int sign;
    } cases[] = {
        {"ABC", "abc", 0}, {"a", "B", -1},       {"b\\", "b_x", -1},  // backslash sorts before underscore
        {"Z_", "z\\", 1},                                             // underscore is not folded with anything
        {"ab", "abc", -1}, {"\xC4", "\xE4", -1},                      // bytes above 127 compare as they are
        {"\xC4", "a", 1},
    };
    for (const auto& c : cases) {
        const int result = CompareNamesIgnoringCase(c.a, c.b);
        // Only the sign of the comparison is specified, so the result is reduced to -1, 0 or 1
        // before checking.
        EXPECT_EQ((result > 0) - (result < 0), c.sign) << c.a << " vs " << c.b;
    }
}

TEST(FolderMatching, SortingKeepsEveryFolderBeforeItsContents)
{
    // The expected order follows from the case-insensitive byte comparison alone. '.' sorts below
    // '\', so "b.txt" precedes "b\". A folder's contents follow it because they share its prefix,
    // whatever their case ("b\Sub\" then "b\sub\q"). "B\y" still lands among the b's although no
    // folder "B\" is listed.
    Paths paths = {"b.txt", "B\\y", "c", "b\\", "b_x", "A", "b\\Sub\\", "b\\sub\\q"};
    SortPaths(paths);
    EXPECT_EQ(paths, (Paths{"A", "b.txt", "b\\", "b\\Sub\\", "b\\sub\\q", "B\\y", "b_x", "c"}));

    // With their information, each entry's stays with it (here its size is
    // its place in the listing).
    Paths listed = {"b.txt", "B\\y", "c", "b\\", "b_x", "A", "b\\Sub\\", "b\\sub\\q"};
    // Copy of the listing taken before sorting, so each info's original index can be mapped back
    // to a name.
    const Paths unsorted = listed;
    std::vector<EntryInfo> infos(listed.size());
    // Each entry's size is set to its index in the unsorted listing, which makes it an identifier.
    for (size_t i = 0; i < infos.size(); ++i)
        infos[i].size = i;
    // This overload reorders the infos in step with the paths.
    SortPaths(listed, infos);
    EXPECT_EQ(listed, paths);
    // If every info moved with its path, the index stored in its size names the path now in its
    // place.
    for (size_t i = 0; i < listed.size(); ++i)
        EXPECT_EQ(unsorted[infos[i].size], listed[i]);
}

TEST(FolderMatching, JoinedPathsAreLines)
{
    // Every path, the last included, is followed by "\n", so an empty list joins to an empty
    // string.
    EXPECT_EQ(JoinPaths({"a", "b\\"}), "a\nb\\\n");
    EXPECT_EQ(JoinPaths({}), "");
}

// The steps of all blocks of a matching, with each block's kind in front.
struct Plan {
    // One kind for each block of the engine's results, in block order.
    std::vector<BlockKind> kinds;
    // Steps of every block, appended one block after another.
    std::vector<MatchStep> steps;
};

// Runs the engine's matching on the two listings and checks it saw each listing's full length. It
// then asks each block for its kind and expands the block into steps with that kind.
Plan PlanOf(const Paths& first, const Paths& second)
{
    const PathListMatch match(first, second);
    const DiffResults& results = match.Results();
    EXPECT_EQ(results.GetLineCount(0), first.size());
    EXPECT_EQ(results.GetLineCount(1), second.size());
    Plan plan;
    for (uint32_t b = 0; b < results.GetBlockCount(); ++b) {
        const DiffBlock& block = results.GetBlocks()[b];
        const BlockKind kind = KindOfBlock(results, block);
        plan.kinds.push_back(kind);
        for (const MatchStep& step : StepsOfBlock(block, kind, first, second))
            plan.steps.push_back(step);
    }
    return plan;
}

// Short names keep the expectations readable. In them a step holds a kind, a first-side index and
// a second-side index, and the side a step does not use reads 0.
constexpr MatchStep::Kind R = MatchStep::Removed;
constexpr MatchStep::Kind I = MatchStep::Inserted;
constexpr MatchStep::Kind P = MatchStep::Pair;

// Listings that differ only in letter case form one Unchanged block, with every index paired to
// the same index on the other side.
TEST(FolderMatching, EqualListingsPairEveryLineIgnoringCase)
{
    const Plan plan = PlanOf({"a", "B\\", "b\\x"}, {"A", "b\\", "B\\X"});
    EXPECT_EQ(plan.kinds, std::vector<BlockKind>{BlockKind::Unchanged});
    EXPECT_EQ(plan.steps, (std::vector<MatchStep>{{P, 0, 0}, {P, 1, 1}, {P, 2, 2}}));
}

// "m" exists only on the first side and "zz" only on the second. The result is four blocks, with
// the one-sided runs split out between the shared names.
TEST(FolderMatching, OneSidedRunsBecomeRemovedAndInsertedRows)
{
    const Plan plan = PlanOf({"a", "m", "z"}, {"a", "z", "zz"});
    EXPECT_EQ(plan.steps, (std::vector<MatchStep>{{P, 0, 0}, {R, 1, 0}, {P, 2, 1}, {I, 0, 2}}));
    EXPECT_EQ(plan.kinds, (std::vector<BlockKind>{BlockKind::Unchanged, BlockKind::Removed, BlockKind::Unchanged,
                                                  BlockKind::Inserted}));
}

// The trailing backslash makes the folder and the file of the same name different entries. They
// form a Changed block whose steps are a removal followed by an insertion.
TEST(FolderMatching, FolderAndFileOfOneNameAreDifferentEntries)
{
    const Plan plan = PlanOf({"x\\"}, {"x"});
    EXPECT_EQ(plan.kinds, std::vector<BlockKind>{BlockKind::Changed});
    EXPECT_EQ(plan.steps, (std::vector<MatchStep>{{R, 0, 0}, {I, 0, 0}}));
}

// Inside a Changed block the steps are ordered by depth, not by name. In the second case the
// removed "c" comes before the inserted "b\". In the third case, after "a\x" the second side's
// "a\y" is deeper than "d", and once the second side runs it continues through "c", at d's level,
// before "d" follows.
TEST(FolderMatching, ChangedBlocksInterleaveByDepth)
{
    const struct {
        Paths first, second;
        std::vector<MatchStep> steps;
    } cases[] = {
        // A removed folder with its file, then a top-level inserted file.
        {{"b\\", "b\\y"}, {"c"}, {{R, 0, 0}, {R, 1, 0}, {I, 0, 0}}},
        // At equal depth the first side goes first.
        {{"c"}, {"b\\", "b\\y"}, {{R, 0, 0}, {I, 0, 0}, {I, 0, 1}}},
        // Inside a shared folder the deeper second side goes on up to the
        // first side's level.
        {{"a\\", "a\\x", "d"}, {"a\\", "a\\y", "c"}, {{P, 0, 0}, {R, 1, 0}, {I, 0, 1}, {I, 0, 2}, {R, 2, 0}}},
    };
    // Each case's first listing entry is printed to tell the cases apart on failure.
    for (const auto& c : cases)
        EXPECT_EQ(PlanOf(c.first, c.second).steps, c.steps) << c.first[0] << " / " << c.second[0];
}

TEST(FolderMatching, EmptyListingsGiveNoRows)
{
    EXPECT_TRUE(PlanOf({}, {}).steps.empty());
    // With nothing on the first side, the steps are only insertions, and their unused first index
    // is 0.
    EXPECT_EQ(PlanOf({}, {"a", "b"}).steps, (std::vector<MatchStep>{{I, 0, 0}, {I, 0, 1}}));
}

TEST(FolderMatching, QuickResultFromTimesAndSizes)
{
    // The fields are found, isFolder, size and time, in that order.
    const EntryInfo file{true, false, 10, 100};
    auto with = [](EntryInfo info, uint64_t size, uint64_t time) {
        info.size = size;
        info.time = time;
        return info;
    };
    EntryInfo folder = file;
    folder.isFolder = true;
    // A default EntryInfo is one that was not found.
    const EntryInfo missing;
    const struct {
        EntryInfo first, second;
        int result;
    } cases[] = {
        {file, file, PairEqual},
        {file, with(file, 11, 100), PairDifferent},
        {with(file, 10, 200), file, PairFirstNewer},
        {file, with(file, 10, 200), PairSecondNewer},
        {file, with(file, 10 + (uint64_t(1) << 32), 100), PairDifferent},  // all 64 bits of the size count
        {with(file, 10, uint64_t(1) << 63), file, PairFirstNewer},         // times are unsigned
        {file, missing, PairDifferent},
        {missing, missing, PairDifferent},
        {file, folder, PairDifferent},
    };
    // Counts the cases so a failure message names the one that failed.
    int index = 0;
    for (const auto& c : cases)
        EXPECT_EQ(QuickPairResult(c.first, c.second), c.result) << "case " << index++;
}

// Equal maps to Unchanged on both sides and Different to Changed on both. A newer result marks
// only the newer side ChangedNewer, and Error marks both sides.
TEST(FolderMatching, StatesOfResultsAndProgress)
{
    const struct {
        int result;
        uint8_t first, second;
    } cases[] = {
        {PairEqual, FolderItemState::Unchanged, FolderItemState::Unchanged},
        {PairDifferent, FolderItemState::Changed, FolderItemState::Changed},
        {PairFirstNewer, FolderItemState::ChangedNewer, FolderItemState::Changed},
        {PairSecondNewer, FolderItemState::Changed, FolderItemState::ChangedNewer},
        {PairError, FolderItemState::Error, FolderItemState::Error},
    };
    for (const auto& c : cases) {
        const PairStates states = StatesOfPairResult(c.result);
        EXPECT_EQ(states.first, c.first) << c.result;
        EXPECT_EQ(states.second, c.second) << c.result;
    }
    // The percentage is truncated, so 1 of 3 gives 33.
    EXPECT_EQ(ProgressPercent(1, 3), 33);
    EXPECT_EQ(ProgressPercent(3, 3), 100);
    // A total of zero reports 0 rather than dividing by zero.
    EXPECT_EQ(ProgressPercent(0, 0), 0);
    // 50,000,000 times 100 is 5,000,000,000, which exceeds 32 bits.
    EXPECT_EQ(ProgressPercent(50000000, 50000000), 100);  // no overflow of done * 100
}

// Every test starts from a request with both roots created. The parent stacks are started from
// that request before any AddEntry call, and the destructor releases the request.
class AddEntryTest : public ::testing::Test {
protected:
    AddEntryTest() : request(new FolderComparisonRequest("one", "two"))
    {
        request->CreateRoots();
        stacks = StartParentStacks(*request);
    }
    ~AddEntryTest() override { request->Release(); }

    // Lists the name on both sides with the same info, so the two items differ only in the states
    // passed.
    void Both(const std::string& name, uint8_t first = FolderItemState::Unchanged,
              uint8_t second = FolderItemState::Unchanged)
    {
        AddEntry(*request, stacks, first, second, name, name, info, info);
    }
    // An empty second name means the second side lacks the entry.
    void FirstOnly(const std::string& name)
    {
        AddEntry(*request, stacks, FolderItemState::Removed, FolderItemState::Removed, name, "", info, info);
    }
    void SecondOnly(const std::string& name)
    {
        AddEntry(*request, stacks, FolderItemState::Inserted, FolderItemState::Inserted, "", name, info, info);
    }
    const EntryPair& Row(size_t i) { return request->Row(i); }

    FolderComparisonRequest* request;
    ParentStacks stacks;
    // Used for both sides of every entry; it is a found file of size 1 and time 42.
    EntryInfo info{true, false, 1, 42};
};

// Each side's items are linked into their own tree, and a row's depth is its name's depth.
TEST_F(AddEntryTest, RowsNestUnderTheirFoldersWithDepthAndStates)
{
    Both("a\\");
    Both("a\\f", FolderItemState::ChangedNewer, FolderItemState::Changed);
    Both("a\\s\\");
    Both("a\\s\\g");
    Both("b");
    ASSERT_EQ(request->RowCount(), 5u);

    const uint16_t depths[] = {1, 2, 2, 3, 1};
    for (size_t i = 0; i < 5; ++i) {
        EXPECT_EQ(Row(i).depth, depths[i]) << i;
        EXPECT_EQ(Row(i).kind, PairKind::Both) << i;
    }
    FolderItem* a = Row(0).first;
    // The folder was added with Unchanged but is stored as Folder.
    EXPECT_EQ(a->state, FolderItemState::Folder);  // folders are folders whatever was asked
    EXPECT_EQ(a->parent, request->FirstRoot());
    EXPECT_EQ(Row(1).first->parent, a);
    EXPECT_EQ(Row(1).first->state, FolderItemState::ChangedNewer);
    EXPECT_EQ(Row(1).second->state, FolderItemState::Changed);
    EXPECT_EQ(Row(1).first->time, 42u);
    EXPECT_EQ(Row(3).second->parent, Row(2).second);
    EXPECT_EQ(Row(4).first->parent, request->FirstRoot());
    // The root's last child follows the most recent top-level item.
    EXPECT_EQ(request->FirstRoot()->lastChild, Row(4).first);
    EXPECT_EQ(Row(0).second->parent, request->SecondRoot());
}

// A folder that could not be listed shows as such, and what was listed in it
// before its listing failed, or what the other side has in it, still nests
// under it.
TEST_F(AddEntryTest, AFolderInStateErrorKeepsItAndHoldsItsContents)
{
    // Error, unlike Unchanged, is kept on a folder.
    Both("d\\", FolderItemState::Error, FolderItemState::Folder);
    Both("d\\x");
    SecondOnly("d\\y");
    Both("e");
    ASSERT_EQ(request->RowCount(), 4u);
    FolderItem* d = Row(0).first;
    EXPECT_EQ(d->state, FolderItemState::Error);
    EXPECT_EQ(Row(0).second->state, FolderItemState::Folder);
    EXPECT_EQ(Row(1).first->parent, d);
    EXPECT_EQ(Row(1).depth, 2);
    // The second-side-only "d\y" has no first-side item. Its first pointer is therefore the
    // anchor, which is the first side's most recent child of "d", namely x.
    EXPECT_EQ(Row(2).first, Row(1).first);  // the anchor is the folder's last child
    // "e" returns to the root, so the parent stacks were unwound past "d".
    EXPECT_EQ(Row(3).first->parent, request->FirstRoot());
}

TEST_F(AddEntryTest, OneSidedRowsPointAtAnchorsOfTheOtherSide)
{
    // A one-sided row makes no item on the missing side, which is why the first root's first child
    // is "d" below.
    SecondOnly("a");  // nothing on the first side yet: no anchor
    Both("d\\");
    // The anchor on the missing side is the parent folder itself when that folder has no children
    // yet.
    FirstOnly("d\\x");  // the second side's folder has no children: the folder itself
    Both("d\\y");
    // Once "d" has the child "y", the anchor becomes that child.
    FirstOnly("d\\z");  // then its last child
    SecondOnly("e\\");
    SecondOnly("e\\q");

    ASSERT_EQ(request->RowCount(), 7u);
    EXPECT_EQ(Row(0).kind, PairKind::SecondOnly);
    EXPECT_EQ(Row(0).first, nullptr);
    EXPECT_EQ(Row(0).second->name, "a");
    EXPECT_EQ(Row(0).second->state, FolderItemState::Inserted);

    FolderItem* secondD = Row(1).second;
    EXPECT_EQ(Row(2).kind, PairKind::FirstOnly);
    EXPECT_EQ(Row(2).second, secondD);
    EXPECT_EQ(Row(2).first->state, FolderItemState::Removed);
    EXPECT_EQ(Row(2).depth, 2);
    EXPECT_EQ(Row(4).second, Row(3).second);

    EXPECT_EQ(Row(5).depth, 1);
    EXPECT_EQ(Row(5).second->parent, request->SecondRoot());
    EXPECT_EQ(Row(6).depth, 2);
    EXPECT_EQ(Row(6).second->parent, Row(5).second);
    EXPECT_EQ(request->FirstRoot()->firstChild, Row(1).first);
}

}  // namespace
