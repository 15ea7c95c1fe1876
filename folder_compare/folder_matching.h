#pragma once
#include <cstdint>
#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "engine/diff_block.h"
#include "engine/diff_results.h"
#include "folder_compare/entry_info.h"
#include "folder_compare/folder_comparison_request.h"
#include "folder_compare/folder_item.h"

// How a folder comparison pairs the entries of its two listings and turns
// them into rows. Portable: the worker thread supplies listings, entry
// information and the stop signal.

// Nesting level of a relative path: 1 for a name directly in a compared
// folder (with or without its trailing separator), one more per folder.
int PathDepth(const std::string& path);

// Negative, zero or positive like the C library's case-insensitive compare
// for single-byte text: "A"-"Z" fold to lower case, other bytes compare by
// their unsigned values.
int CompareNamesIgnoringCase(const std::string& a, const std::string& b);

// Sorts a listing with the comparison above. Equal names keep their order.
// Every folder is then directly followed by its contents.
void SortPaths(std::vector<std::string>& paths);
// The same, with each path's information (infos[i] belongs to paths[i])
// moved along with it.
void SortPaths(std::vector<std::string>& paths, std::vector<EntryInfo>& infos);

// Every path followed by a line feed: one line per path for the text engine.
std::string JoinPaths(const std::vector<std::string>& paths);

// The line comparison of two sorted listings with case ignored. Keeps the
// joined texts alive for as long as the engine may look at them.
class PathListMatch {
public:
    // Throws DiffErrors::Type when the engine fails.
    PathListMatch(const std::vector<std::string>& first, const std::vector<std::string>& second);
    PathListMatch(const PathListMatch&) = delete;
    PathListMatch& operator=(const PathListMatch&) = delete;

    const DiffResults& Results() const { return *results_; }

private:
    std::string firstText_;
    std::string secondText_;
    std::unique_ptr<DiffResults> results_;
};

enum class BlockKind { Unchanged, Removed, Inserted, Changed };

// The kind of a block from the marks of its lines; a block with no lines
// counts as unchanged.
BlockKind KindOfBlock(const DiffResults& results, const DiffBlock& block);

// One row to make: a first-side path alone (removed), a second-side path
// alone (inserted), or a pair of equal lines to compare.
struct MatchStep {
    enum Kind { Removed, Inserted, Pair };
    Kind kind;
    uint32_t first;   // line of the first listing (Removed, Pair)
    uint32_t second;  // line of the second listing (Inserted, Pair)

    bool operator==(const MatchStep& other) const
    {
        return kind == other.kind && first == other.first && second == other.second;
    }
};

// The rows of one block, in the order they are published. A changed block
// interleaves its two sides by depth, so that every folder stays directly
// followed by its contents.
template <typename Paths>
std::vector<MatchStep> StepsOfBlock(const DiffBlock& block, BlockKind kind, const Paths& first, const Paths& second);

// A side's listing as the worker gathers it while the walk goes on: a deque
// grows without copying what it holds, which for a big tree under Wine saves
// a fresh page for every page already filled.
using ListedPaths = std::deque<std::string>;
using ListedInfos = std::deque<EntryInfo>;

// Result of comparing a pair of entries.
enum PairResult : int {
    PairEqual = 0,
    PairDifferent = 1,
    PairFirstNewer = 2,   // different, the first has the later time
    PairSecondNewer = 3,  // different, the second has the later time
    PairError = 4,        // a file could not be read: neither equal nor different
};

// The quick comparison by time and size. Only the low 32 bits of the sizes
// count; a missing entry or a folder where a file was expected is different.
int QuickPairResult(const EntryInfo& first, const EntryInfo& second);

// The states of the two items of a compared pair.
struct PairStates {
    uint8_t first;
    uint8_t second;
};
PairStates StatesOfPairResult(int result);

// done * 100 / total, as an integer percentage; 0 when there is nothing.
int ProgressPercent(uint64_t done, uint64_t total);

// The folder items each side is currently inside, the root at the bottom.
struct ParentStacks {
    std::vector<FolderItem*> first;
    std::vector<FolderItem*> second;
};

// Starts both stacks at the request's roots (which must exist).
ParentStacks StartParentStacks(const FolderComparisonRequest& request);

// Makes the items of one row, links them into the trees and publishes the
// row, under the request's lock. An empty name means the side has no entry.
// A folder's item takes state Folder, unless it is given state Error.
// Throws KxExResourceAcquisitionFailed when the lock cannot be taken.
void AddEntry(FolderComparisonRequest& request, ParentStacks& stacks, uint8_t firstState, uint8_t secondState,
              const std::string& firstName, const std::string& secondName, const EntryInfo& firstInfo,
              const EntryInfo& secondInfo);
