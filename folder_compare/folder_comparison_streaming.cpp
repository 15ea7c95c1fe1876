// The comparison job of the folder worker: both trees are listed on threads
// of their own while this thread pairs the entries found so far and
// publishes their rows, so the first rows appear while the walks go on.
#include "folder_compare/folder_comparison_thread.h"

#include <map>
#include <mutex>
#include <new>

#include "engine/diff_errors.h"
#include "engine/io_error.h"
#include "folder_compare/background_scan.h"
#include "folder_compare/pair_comparer.h"
#include "options/settings_store.h"

namespace {

// How long the worker sleeps when neither listing has anything new.
constexpr unsigned kListingWait = 20;  // milliseconds
// At most this many steps are published between two looks at the listings.
constexpr size_t kStepsPerRound = 4096;

std::string SettingText(const CSettingsStore& settings, StringSlot slot)
{
    const KxString text = settings.GetString(slot);
    return text.c_str() ? std::string(text.c_str()) : std::string();
}

// The message of whatever ended the matching.
const char* MatchingFailureText()
{
    try {
        throw;
    } catch (DiffErrors::Type code) {
        return DiffErrors::GetMessage(code);
    } catch (const std::bad_alloc&) {
        return DiffErrors::GetMessage(DiffErrors::OutOfMemory);
    } catch (...) {
        return DiffErrors::GetMessage(DiffErrors::Fatal);
    }
}

}  // namespace

void CFolderComparisonThread::RunComparison(FolderComparisonRequest& request)
{
    try {
        ListMatchAndPublish(request);
    } catch (...) {
        // The engine or the heap failed: end cleanly and tell the view why,
        // after whatever the listings could not read.
        request.errorFlags |= FolderComparisonRequest::kMatchingFailed;
        request.failures.push_back({FolderFailure::FoldersNotMatched, request.firstFolder, request.secondFolder,
                                    WithoutFinalStop(MatchingFailureText())});
    }
    SendFinalReports();
}

void CFolderComparisonThread::ListMatchAndPublish(FolderComparisonRequest& request)
{
    // The slot holds the negation of RecursiveFolderComparison.
    const bool recurse = settings_.GetInteger(IntegerSlot::RecursiveFolderComparisonNegated) == 0;
    const std::string ignoreFilter =
        settings_.GetInteger(IntegerSlot::UseFileFilter) != 0 ? SettingText(settings_, StringSlot::FileFilter) : "";
    const std::string includeFilter = settings_.GetInteger(IntegerSlot::UseIncludeFileFilter) != 0
                                          ? SettingText(settings_, StringSlot::IncludeFileFilter)
                                          : "";
    const BackgroundScan::Options options{recurse, recurse, ignoreFilter, includeFilter};
    const std::string* folders[2] = {&request.firstFolder, &request.secondFolder};

    SendStatus("Scanning " + request.firstFolder + "...");
    ListingFeeds feeds;
    BackgroundScan firstScan(stopEvent_, request.firstFolder, options, &feeds.Of(0));
    BackgroundScan secondScan(stopEvent_, request.secondFolder, options, &feeds.Of(1));
    BackgroundScan* scans[2] = {&firstScan, &secondScan};
    for (BackgroundScan* scan : scans)
        if (!scan->Started()) {
            // No thread for it: list it here, whole, and take it from the feed.
            try {
                scan->Finish();
            } catch (...) {
                // Taken from the scan again when its feed has ended.
            }
        }

    StreamingMatch match;
    Side sides[2];
    int32_t errorFlags = 0;
    std::vector<MatchStep> steps;
    std::vector<FolderFailure> pairFailures;
    ParentStacks stacks;
    bool rootsMade = false;
    bool stopped = false;
    uint64_t done = 0;
    size_t published = 0;
    while (!stopped) {
        if (StopRequested()) {
            stopped = true;
            break;
        }
        for (int side = 0; side < 2 && !stopped; ++side)
            if (!sides[side].ended &&
                !TakeListed(side, *folders[side], feeds, *scans[side], match, sides[side], errorFlags))
                stopped = true;
        if (stopped)
            break;
        match.Advance(steps);
        if (published == steps.size()) {
            if (match.Finished())
                break;
            feeds.WaitForMore(kListingWait);
            continue;
        }
        if (!rootsMade) {
            std::lock_guard<std::mutex> lock(request.Lock());
            request.CreateRoots();
            stacks = StartParentStacks(request);
            rootsMade = true;
            SendStatus("Comparing folder contents...");
        }
        const size_t to = std::min(steps.size(), published + kStepsPerRound);
        if (!PublishSteps(request, match, sides, steps, published, to, stacks, pairFailures, done))
            stopped = true;
        published = to;
    }
    // A stop is never reported; the rows published before it stay.
    if (stopped) {
        request.errorFlags = 0;
        return;
    }
    request.errorFlags |= errorFlags;
    // The listings' failures come first, then the pairs' in row order.
    request.failures = std::move(sides[0].failures);
    request.failures.insert(request.failures.end(), sides[1].failures.begin(), sides[1].failures.end());
    request.failures.insert(request.failures.end(), pairFailures.begin(), pairFailures.end());
    if (rootsMade)
        SendStatus("Preparing folder list...");
}

bool CFolderComparisonThread::TakeListed(int side, const std::string& folder, ListingFeeds& feeds, BackgroundScan& scan,
                                         StreamingMatch& match, Side& state, int32_t& errorFlags)
{
    ListingFeeds::Arrivals arrived;
    const bool ended = feeds.Take(side, arrived);
    // A folder that could not be listed is known before any entry after it.
    for (const FileList::Failure& failure : arrived.failures)
        state.listing.unread.Add(failure.relative);
    ListedPaths& paths = match.Paths(side);
    ListedInfos& infos = state.listing.infos;
    for (ListingFeeds::Batch& batch : arrived.batches) {
        for (std::string& path : batch.paths)
            paths.push_back(std::move(path));
        infos.insert(infos.end(), batch.infos.begin(), batch.infos.end());
    }
    if (!ended)
        return true;

    state.ended = true;
    FileList::Error rootError;
    bool rootFailed = false;
    try {
        scan.Finish();
    } catch (const FileList::Error& error) {
        if (error.code == FileList::Error::Stopped)
            return false;
        rootError = error;
        rootFailed = true;
    }
    RecordListingFailures(folder, side == 0, rootFailed ? &rootError : nullptr, scan.Failures(), state.listing,
                          errorFlags, state.failures);
    match.End(side);
    return true;
}

bool CFolderComparisonThread::PublishSteps(FolderComparisonRequest& request, const StreamingMatch& match,
                                           Side (&sides)[2], const std::vector<MatchStep>& steps, size_t from,
                                           size_t to, ParentStacks& stacks, std::vector<FolderFailure>& pairFailures,
                                           uint64_t& done)
{
    const ListedPaths& first = match.Paths(0);
    const ListedPaths& second = match.Paths(1);
    const Listing& firstListing = sides[0].listing;
    const Listing& secondListing = sides[1].listing;

    // A thorough comparison reads files: the pairs of this round are
    // compared on two threads, ahead of publishing them in order.
    const bool thorough = settings_.GetInteger(IntegerSlot::PerformThoroughComparison) != 0;
    std::vector<size_t> pairs;
    if (thorough)
        for (size_t i = from; i < to; ++i)
            if (steps[i].kind == MatchStep::Pair)
                pairs.push_back(i);
    const auto compareListed = [&](const MatchStep& step, std::vector<char>& readBlocks,
                                   std::vector<FolderFailure>& failures) {
        // A quick comparison decides on what the listings found: no file is
        // opened, so no path is built.
        if (!thorough)
            return IsFolderPath(first[step.first]) || IsFolderPath(second[step.second])
                       ? int(PairEqual)
                       : QuickPairResult(firstListing.infos[step.first], secondListing.infos[step.second]);
        return CompareListedPair(JoinFolderPath(request.firstFolder, first[step.first]),
                                 JoinFolderPath(request.secondFolder, second[step.second]),
                                 firstListing.infos[step.first], secondListing.infos[step.second], readBlocks,
                                 failures);
    };
    // What the pairs compared ahead could not read, by pair; taken as the
    // pairs are published, so that failures come in row order.
    std::mutex pairFailuresLock;
    std::map<size_t, std::vector<FolderFailure>> aheadFailures;
    PairComparer comparer(pairs.size(), [&](size_t index, std::vector<char>& readBlocks) {
        std::vector<FolderFailure> failures;
        const int result = compareListed(steps[pairs[index]], readBlocks, failures);
        if (!failures.empty()) {
            std::lock_guard<std::mutex> lock(pairFailuresLock);
            aheadFailures[index] = std::move(failures);
        }
        return result;
    });
    const auto takeFailures = [&](size_t index) {
        std::lock_guard<std::mutex> lock(pairFailuresLock);
        const auto found = aheadFailures.find(index);
        if (found == aheadFailures.end())
            return;
        pairFailures.insert(pairFailures.end(), found->second.begin(), found->second.end());
        aheadFailures.erase(found);
    };
    // An entry in a folder that one side could not list is unknown on that
    // side: it is neither inserted nor removed. So is that folder itself.
    const auto oneSidedState = [](uint8_t state, const std::string& name, const UnreadFolders& own,
                                  const UnreadFolders& other) {
        return own.Holds(name) || other.Covers(name) ? uint8_t(FolderItemState::Error) : state;
    };
    // The total is known once both walks have ended; until then the bar waits.
    const bool totalKnown = sides[0].ended && sides[1].ended;
    const uint64_t total = uint64_t(first.size()) + second.size();
    size_t pairIndex = 0;

    for (size_t i = from; i < to; ++i) {
        const MatchStep& step = steps[i];
        if (step.kind != MatchStep::Pair && (i == 0 || steps[i - 1].kind != step.kind))
            SendBlockStatus(step.kind == MatchStep::Removed ? "Adding removed files..." : "Adding new files...");
        if (step.kind == MatchStep::Pair) {
            if (StopRequested())
                return false;
            const std::string& firstName = first[step.first];
            const std::string& secondName = second[step.second];
            SendPathStatus(firstName);
            const EntryInfo& firstInfo = firstListing.infos[step.first];
            const EntryInfo& secondInfo = secondListing.infos[step.second];
            int result = 0;
            if (pairs.empty()) {
                std::vector<FolderFailure> failures;
                result = compareListed(step, readBlocks_, failures);
                pairFailures.insert(pairFailures.end(), failures.begin(), failures.end());
            } else {
                result = comparer.Result(pairIndex);
                takeFailures(pairIndex++);
            }
            if (result == PairError)
                request.errorFlags |= FolderComparisonRequest::kPairsFailed;
            PairStates states = StatesOfPairResult(result);
            if (firstListing.unread.Holds(firstName))
                states.first = FolderItemState::Error;
            if (secondListing.unread.Holds(secondName))
                states.second = FolderItemState::Error;
            AddEntry(request, stacks, states.first, states.second, firstName, secondName, firstInfo, secondInfo);
            done += 2;
        } else if (step.kind == MatchStep::Removed) {
            const std::string& name = first[step.first];
            const EntryInfo& info = firstListing.infos[step.first];
            const uint8_t state =
                oneSidedState(FolderItemState::Removed, name, firstListing.unread, secondListing.unread);
            AddEntry(request, stacks, state, state, name, "", info, info);
            done += 1;
        } else {
            const std::string& name = second[step.second];
            const EntryInfo& info = secondListing.infos[step.second];
            const uint8_t state =
                oneSidedState(FolderItemState::Inserted, name, secondListing.unread, firstListing.unread);
            AddEntry(request, stacks, state, state, "", name, info, info);
            done += 1;
        }
        if (totalKnown)
            SendProgress(ProgressPercent(done, total));
        CountNotification();
    }
    return true;
}
