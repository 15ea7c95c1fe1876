// The command line's comparison started before the windows: the first job
// takes it over only when it asks for the same files with the same flags.
#include <gtest/gtest.h>

#include <windows.h>

#include <fstream>
#include <string>

#include "engine/diff_constants.h"
#include "engine/jobs/diff_thread.h"
#include "engine/jobs/early_comparison.h"

namespace {

class EarlyComparisonTest : public ::testing::Test {
protected:
    // The two temporary files differ only in their middle line. TearDown discards any early
    // comparison still held, so a leftover from one test cannot be taken over by the next.
    void SetUp() override
    {
        char folder[MAX_PATH];
        GetTempPathA(MAX_PATH, folder);
        first_ = std::string(folder) + "lumaro-early-a.txt";
        second_ = std::string(folder) + "lumaro-early-b.txt";
        std::ofstream(first_, std::ios::binary) << "one\ntwo\nthree\n";
        std::ofstream(second_, std::ios::binary) << "one\n2\nthree\n";
    }
    void TearDown() override
    {
        early_comparison::Discard();
        DeleteFileA(first_.c_str());
        DeleteFileA(second_.c_str());
    }

    // A job's request, as the document makes it.
    struct Request : ComparisonRequest {
        // The request keeps pointers into the caller's strings, so those strings must outlive it.
        // It owns the results it allocates and deletes them.
        Request(const std::string& first, const std::string& second)
        {
            firstPath = first.c_str();
            secondPath = second.c_str();
            results = new DiffResults;
        }
        ~Request() { delete results; }
    };

    std::string first_, second_;
};

TEST_F(EarlyComparisonTest, TheJobForTheSameFilesAndFlagsTakesTheResultsOver)
{
    early_comparison::Start(first_, second_, DiffConstants::IgnoreCase);
    Request request(first_, second_);
    ASSERT_TRUE(early_comparison::TakeOver(request, DiffConstants::IgnoreCase));
    EXPECT_EQ(request.error, DiffErrors::None);
    EXPECT_EQ(request.result, 1);
    EXPECT_EQ(request.results->GetBlockCount(), 3u);
    EXPECT_EQ(std::string(request.results->GetLineText(1, 1), 2), "2\n");

    // Taken once: the next job compares for itself.
    Request again(first_, second_);
    EXPECT_FALSE(early_comparison::TakeOver(again, DiffConstants::IgnoreCase));
}

TEST_F(EarlyComparisonTest, AnyOtherJobComparesForItselfAndTheEarlyOneIsGone)
{
    const struct {
        std::string first, second;
        int flags;
    } others[] = {
        {second_, first_, 0},                          // the files the other way round
        {first_, second_, DiffConstants::IgnoreCase},  // other flags
    };
    for (const auto& other : others) {
        // Each case starts a fresh early comparison with no flags, then offers a mismatching
        // request: swapped paths, or the same paths with IgnoreCase.
        early_comparison::Start(first_, second_, 0);
        Request request(other.first, other.second);
        EXPECT_FALSE(early_comparison::TakeOver(request, other.flags));
        Request same(first_, second_);
        // A refused take-over also drops the early result, so a matching request made right after
        // is refused too.
        EXPECT_FALSE(early_comparison::TakeOver(same, 0));
    }
}

TEST_F(EarlyComparisonTest, AMissingFileIsReportedToTheJobThatTakesItOver)
{
    DeleteFileA(second_.c_str());
    early_comparison::Start(first_, second_, 0);
    Request request(first_, second_);
    // The second file was deleted before the start. Running the request through DiffThread takes
    // over the early result, so it carries the missing-file error and the first file's three
    // lines.
    DiffThread::RunRequest(request, 0);
    EXPECT_EQ(request.error, DiffErrors::SecondFileMissing);
    EXPECT_EQ(request.results->GetLineCount(0), 3u);
}

}  // namespace
