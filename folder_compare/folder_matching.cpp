/*
 * Pairs the entries of two folder listings. Each listing is sorted with a byte compare that folds
 * ASCII case, then joined into a text of one path per line, and the diff engine compares the two
 * texts line by line. KindOfBlock and StepsOfBlock turn each engine block into MatchSteps: a path
 * alone, or a pair to compare. Pairs get a quick time-and-size verdict, which StatesOfPairResult
 * maps to item states. AddEntry then grows both item trees one row at a time, with per-side stacks
 * of open folders that StartParentStacks seeds with the roots. It depends on the input keeping
 * each folder directly ahead of its contents.
 */
#include "folder_compare/folder_matching.h"

#include <algorithm>
#include <numeric>
#include <system_error>

#include "engine/diff_constants.h"
#include "foundation/kx_exceptions.h"

namespace {

// Both backslash and slash count as separators, on either side.
bool IsSeparator(char c)
{
    return c == '\\' || c == '/';
}

unsigned char FoldedByte(char c)
{
    const unsigned char byte = static_cast<unsigned char>(c);
    // Only ASCII A to Z fold; bytes of 128 and above compare unchanged.
    return (byte >= 'A' && byte <= 'Z') ? static_cast<unsigned char>(byte - 'A' + 'a') : byte;
}

// Length of the path up to and including its folder's separator: 0 for a
// top-level entry. A folder's own trailing separator does not count.
size_t ParentLength(const std::string& path)
{
    // A name of 0 or 1 characters, such as "a" or a lone separator, has no parent.
    if (path.size() < 2)
        return 0;
    // The scan starts one before the last character, which skips a trailing separator. For "a\b\"
    // it finds the separator at index 1 and returns 2, the length of "a\".
    for (size_t i = path.size() - 1; i-- > 0;) {
        if (IsSeparator(path[i]))
            return i + 1;
    }
    return 0;
}

// Pops the stack down to the folder the entry lies in. Sorted input puts
// that folder on top; the root is never popped.
void PopToParent(std::vector<FolderItem*>& stack, const std::string& name)
{
    const size_t parentLength = ParentLength(name);
    // Only lengths are compared. For a stack of root, "a\", "a\b\" and the entry "a\c" (parent
    // length 2), "a\b\" is popped and "a\" stays on top.
    while (stack.size() > 1 && stack.back()->name.size() > parentLength)
        stack.pop_back();
}

// The item of a side without an entry that the missing entry would stand
// next to: the current folder's last child, else that folder (not the root).
FolderItem* AnchorOf(const std::vector<FolderItem*>& stack)
{
    FolderItem* top = stack.back();
    if (top->lastChild)
        return top->lastChild;
    // An empty folder other than the root is its own anchor; at the root with no children yet
    // there is no anchor, so the result is null.
    return stack.size() > 1 ? top : nullptr;
}

FolderItem* NewChild(FolderComparisonRequest& request, FolderItem* parent, const std::string& name, uint8_t state,
                     const EntryInfo& info)
{
    FolderItem* item = request.NewItem();
    item->name = name;
    item->time = info.time;
    // Whether an item is a folder comes from its name, not from the entry information; an Error
    // state is kept even for a folder.
    item->state = IsFolderPath(name) && state != FolderItemState::Error ? uint8_t(FolderItemState::Folder) : state;
    parent->AppendChild(item);
    return item;
}

}  // namespace

int PathDepth(const std::string& path)
{
    int depth = 1;
    // A separator adds a level only when a non-separator follows it. So "a\b\" gives 2, and so
    // does "a\\b".
    for (size_t i = 0; i + 1 < path.size(); ++i) {
        if (IsSeparator(path[i]) && !IsSeparator(path[i + 1]))
            ++depth;
    }
    return depth;
}

int CompareNamesIgnoringCase(const std::string& a, const std::string& b)
{
    const size_t common = std::min(a.size(), b.size());
    for (size_t i = 0; i < common; ++i) {
        const int difference = int(FoldedByte(a[i])) - int(FoldedByte(b[i]));
        if (difference != 0)
            return difference;
    }
    if (a.size() == b.size())
        return 0;
    // When one name is a prefix of the other, the shorter sorts first, so "ab" comes before "abc".
    return a.size() < b.size() ? -1 : 1;
}

void SortPaths(std::vector<std::string>& paths)
{
    std::stable_sort(paths.begin(), paths.end(),
                     [](const std::string& a, const std::string& b) { return CompareNamesIgnoringCase(a, b) < 0; });
}

void SortPaths(std::vector<std::string>& paths, std::vector<EntryInfo>& infos)
{
    // An index permutation is sorted, so that paths and infos can move together. infos must hold
    // at least as many entries as paths.
    std::vector<uint32_t> order(paths.size());
    std::iota(order.begin(), order.end(), 0u);
    std::stable_sort(order.begin(), order.end(),
                     [&paths](uint32_t a, uint32_t b) { return CompareNamesIgnoringCase(paths[a], paths[b]) < 0; });
    std::vector<std::string> sortedPaths;
    std::vector<EntryInfo> sortedInfos;
    sortedPaths.reserve(paths.size());
    sortedInfos.reserve(paths.size());
    for (uint32_t i : order) {
        // Paths are moved out rather than copied. The caller's vector ends up holding the sorted
        // paths after the swap below.
        sortedPaths.push_back(std::move(paths[i]));
        sortedInfos.push_back(infos[i]);
    }
    paths.swap(sortedPaths);
    infos.swap(sortedInfos);
}

std::string JoinPaths(const std::vector<std::string>& paths)
{
    size_t length = 0;
    // The total length is summed first so the text is allocated once: each path plus its line
    // feed.
    for (const std::string& path : paths)
        length += path.size() + 1;
    std::string text;
    text.reserve(length);
    for (const std::string& path : paths) {
        text += path;
        text += '\n';
    }
    return text;
}

PathListMatch::PathListMatch(const std::vector<std::string>& first, const std::vector<std::string>& second)
{
    try {
        firstText_ = JoinPaths(first);
        secondText_ = JoinPaths(second);
        results_ = std::make_unique<DiffResults>();
    } catch (const std::bad_alloc&) {
        // An allocation failure while joining the texts or making the results is turned into the
        // engine's own out-of-memory error.
        throw DiffErrors::OutOfMemory;
    }
    // Case ignored, no whitespace rule: the line feed belongs to each line.
    results_->CompareTexts(DiffResults::Lines, DiffConstants::IgnoreCase, firstText_.data(),
                           static_cast<uint32_t>(firstText_.size()), secondText_.data(),
                           static_cast<uint32_t>(secondText_.size()));
}

BlockKind KindOfBlock(const DiffResults& results, const DiffBlock& block)
{
    // A block's kind is read from its first line, on the first side when that side has lines, else
    // on the second.
    int mark = DiffConstants::Unchanged;
    if (block.firstCount != 0)
        mark = results.GetLineState(0, block.firstStart);
    else if (block.secondCount != 0)
        mark = results.GetLineState(1, block.secondStart);
    switch (mark) {
    case DiffConstants::Removed: return BlockKind::Removed;
    case DiffConstants::Inserted: return BlockKind::Inserted;
    case DiffConstants::Changed: return BlockKind::Changed;
    default: return BlockKind::Unchanged;
    }
}

template <typename Paths>
std::vector<MatchStep> StepsOfBlock(const DiffBlock& block, BlockKind kind, const Paths& first, const Paths& second)
{
    std::vector<MatchStep> steps;
    uint32_t nextFirst = block.firstStart;
    uint32_t nextSecond = block.secondStart;
    const uint32_t endFirst = block.firstStart + block.firstCount;
    const uint32_t endSecond = block.secondStart + block.secondCount;
    switch (kind) {
    case BlockKind::Unchanged:
        // Unchanged lines pair up index by index, as far as the shorter side reaches.
        for (uint32_t i = 0; i < std::min(block.firstCount, block.secondCount); ++i)
            steps.push_back({MatchStep::Pair, nextFirst + i, nextSecond + i});
        break;
    case BlockKind::Removed:
        for (; nextFirst < endFirst; ++nextFirst)
            steps.push_back({MatchStep::Removed, nextFirst, 0});
        break;
    case BlockKind::Inserted:
        for (; nextSecond < endSecond; ++nextSecond)
            steps.push_back({MatchStep::Inserted, 0, nextSecond});
        break;
    case BlockKind::Changed: {
        // A side that has run out reports depth 0. The other side then satisfies every ">=" test
        // and drains completely.
        auto firstDepth = [&] { return nextFirst < endFirst ? PathDepth(first[nextFirst]) : 0; };
        auto secondDepth = [&] { return nextSecond < endSecond ? PathDepth(second[nextSecond]) : 0; };
        while (nextFirst < endFirst || nextSecond < endSecond) {
            const int dl = firstDepth();
            // Equal depths let the first side go first. Example: first ["a\", "a\x"], second
            // ["b"]: both depths are 1, so both first paths go out as Removed. Then the first
            // depth is 0 and "b" follows as Inserted.
            const int dr = secondDepth();
            // The deeper side goes first, and on until it climbs above the
            // other side's level; each pass emits at least one path.
            if (dr > dl) {
                while (nextSecond < endSecond && secondDepth() >= dl)
                    steps.push_back({MatchStep::Inserted, 0, nextSecond++});
            } else {
                while (nextFirst < endFirst && firstDepth() >= dr)
                    steps.push_back({MatchStep::Removed, nextFirst++, 0});
            }
        }
        break;
    }
    }
    return steps;
}

// These explicit instantiations cover listings held in vectors and in deques, which lets the
// template body stay in this file.
template std::vector<MatchStep> StepsOfBlock(const DiffBlock&, BlockKind, const std::vector<std::string>&,
                                             const std::vector<std::string>&);
template std::vector<MatchStep> StepsOfBlock(const DiffBlock&, BlockKind, const ListedPaths&, const ListedPaths&);

int QuickPairResult(const EntryInfo& first, const EntryInfo& second)
{
    // A missing entry or a folder on either side is judged different without looking at times or
    // sizes.
    if (!first.found || !second.found || first.isFolder || second.isFolder)
        return PairDifferent;
    // Times are checked before sizes, so a newer time means different even when sizes match; only
    // equal times with equal sizes count as equal.
    if (first.time > second.time)
        return PairFirstNewer;
    if (first.time < second.time)
        return PairSecondNewer;
    return first.size == second.size ? PairEqual : PairDifferent;
}

PairStates StatesOfPairResult(int result)
{
    switch (result) {
    case PairEqual: return {FolderItemState::Unchanged, FolderItemState::Unchanged};
    case PairFirstNewer: return {FolderItemState::ChangedNewer, FolderItemState::Changed};
    case PairSecondNewer: return {FolderItemState::Changed, FolderItemState::ChangedNewer};
    case PairError: return {FolderItemState::Error, FolderItemState::Error};
    // PairDifferent, and any value not listed, marks both items as Changed.
    default: return {FolderItemState::Changed, FolderItemState::Changed};
    }
}

int ProgressPercent(uint64_t done, uint64_t total)
{
    // The percentage is truncated; for example, 3 done of 8 gives 37.
    return total == 0 ? 0 : static_cast<int>(done * 100 / total);
}

ParentStacks StartParentStacks(const FolderComparisonRequest& request)
{
    ParentStacks stacks;
    stacks.first.push_back(request.FirstRoot());
    stacks.second.push_back(request.SecondRoot());
    return stacks;
}

void AddEntry(FolderComparisonRequest& request, ParentStacks& stacks, uint8_t firstState, uint8_t secondState,
              const std::string& firstName, const std::string& secondName, const EntryInfo& firstInfo,
              const EntryInfo& secondInfo)
{
    // The lock is deferred so that a system_error from locking can be rethrown as the program's
    // own exception. The unique_lock still releases on every exit, including a throw from NewChild
    // or Publish.
    std::unique_lock<std::mutex> lock(request.Lock(), std::defer_lock);
    try {
        lock.lock();
    } catch (const std::system_error&) {
        throw KxExResourceAcquisitionFailed();
    }
    const bool hasFirst = !firstName.empty();
    const bool hasSecond = !secondName.empty();
    // Each side's stack is popped before its item is made, so the new item is appended under the
    // folder it belongs to.
    if (hasFirst)
        PopToParent(stacks.first, firstName);
    if (hasSecond)
        PopToParent(stacks.second, secondName);

    EntryPair row;
    FolderItem* firstItem = nullptr;
    FolderItem* secondItem = nullptr;
    if (hasFirst)
        firstItem = NewChild(request, stacks.first.back(), firstName, firstState, firstInfo);
    if (hasSecond)
        secondItem = NewChild(request, stacks.second.back(), secondName, secondState, secondInfo);
    // The side without an entry gets its anchor instead, so the row still points at a place in
    // that side's tree; this is null at a root with no children.
    row.first = hasFirst ? firstItem : AnchorOf(stacks.first);
    row.second = hasSecond ? secondItem : AnchorOf(stacks.second);
    row.kind = hasFirst ? (hasSecond ? PairKind::Both : PairKind::FirstOnly) : PairKind::SecondOnly;
    // The depth is the stack size after popping, with the root counting 1. A top-level entry gets
    // 1, and "a\b" under an open "a\" gets 2, matching PathDepth.
    row.depth = static_cast<uint16_t>(hasFirst ? stacks.first.size() : stacks.second.size());
    request.Publish(row);

    // A folder that could not be listed still holds what the other side
    // has inside it.
    if (firstItem && IsFolderPath(firstItem->name))
        stacks.first.push_back(firstItem);
    // Folders are pushed only after the row is published, so they become the parent of the entries
    // that follow.
    if (secondItem && IsFolderPath(secondItem->name))
        stacks.second.push_back(secondItem);
}
