#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "folder_compare/report_pacing.h"

namespace {

constexpr uint32_t kBatch = ReportPacing::kRowBatch;
constexpr uint32_t kInterval = ReportPacing::kInterval;
constexpr uint32_t kText = ReportPacing::kTextInterval;

// Publishes `count` rows at `now` and tells the window whenever asked to;
// the number of the rows at which it was asked.
std::vector<uint32_t> Publish(ReportPacing& pacing, uint32_t count, uint32_t now, uint32_t& published)
{
    std::vector<uint32_t> toldAt;
    for (uint32_t i = 0; i < count; ++i) {
        ++published;
        if (pacing.RowPublished(now)) {
            toldAt.push_back(published);
            pacing.Told(now);
        }
    }
    return toldAt;
}

}  // namespace

// The first batch goes at once; later ones wait for a full batch and for the
// interval, whichever comes last; every row is in exactly one batch.
TEST(ReportPacingTest, RowsAreToldInBatchesAtMostOncePerInterval)
{
    ReportPacing pacing;
    uint32_t published = 0;
    EXPECT_EQ(Publish(pacing, kBatch - 1, 1000, published), std::vector<uint32_t>{});
    EXPECT_EQ(pacing.Untold(), kBatch - 1);
    EXPECT_EQ(Publish(pacing, 1, 1000, published), std::vector<uint32_t>{kBatch});
    // Within the interval nothing more goes, however many rows come.
    EXPECT_EQ(Publish(pacing, 5 * kBatch, 1000 + kInterval - 1, published), std::vector<uint32_t>{});
    EXPECT_EQ(pacing.Untold(), 5 * kBatch);
    // The next row after the interval takes them all.
    EXPECT_EQ(Publish(pacing, 1, 1000 + kInterval, published), std::vector<uint32_t>{6 * kBatch + 1});
    EXPECT_EQ(pacing.Untold(), 0u);
    // After the interval a batch still needs its rows.
    EXPECT_EQ(Publish(pacing, kBatch - 1, 5000, published), std::vector<uint32_t>{});
    EXPECT_EQ(Publish(pacing, 1, 5000, published), std::vector<uint32_t>{7 * kBatch + 1});
    // The clock wraps.
    ReportPacing wrapping;
    uint32_t count = 0;
    Publish(wrapping, kBatch, 0xFFFFFFF0u, count);
    EXPECT_EQ(Publish(wrapping, kBatch, 0xFFFFFFF0u + kInterval, count), std::vector<uint32_t>{2 * kBatch});
    // A final report tells every row and starts the interval again.
    ReportPacing ending;
    count = 0;
    Publish(ending, 3, 100, count);
    ending.Told(100);
    EXPECT_EQ(ending.Untold(), 0u);
    EXPECT_EQ(Publish(ending, kBatch, 100 + kInterval - 1, count), std::vector<uint32_t>{});
}

// What the status shows: every stage; the first path and then one every
// few tenths of a second; each kind of block the first time it is met, then
// like a path, and never twice running.
TEST(ReportPacingTest, TextsThatWouldBeReplacedAtOnceAreLeftOut)
{
    struct Step {
        enum Kind { Stage, Path, Block } kind;
        const char* text;
        uint32_t now;
        bool shown;
    };
    const Step steps[] = {
        {Step::Stage, "Comparing folder contents...", 0, true},
        {Step::Path, "a.txt", 10, true},
        {Step::Path, "b.txt", 10 + kText - 1, false},
        {Step::Block, "Adding new files...", 20, true},  // first of its kind
        {Step::Block, "Adding removed files...", 30, true},
        {Step::Block, "Adding new files...", 40, false},
        {Step::Path, "c.txt", 30 + kText - 1, false},
        {Step::Path, "d.txt", 30 + kText, true},
        {Step::Block, "Adding new files...", 30 + 2 * kText, true},
        {Step::Block, "Adding new files...", 30 + 4 * kText, false},  // already shown
        {Step::Stage, "Preparing folder list...", 30 + 4 * kText, true},
        {Step::Block, "Adding new files...", 30 + 6 * kText, true},
    };
    ReportPacing pacing;
    for (const Step& step : steps) {
        bool shown = true;
        if (step.kind == Step::Stage)
            pacing.Shown(step.text);
        else if (step.kind == Step::Path)
            shown = pacing.ShowPassing(step.text, step.now);
        else
            shown = pacing.ShowRepeated(step.text, step.now);
        EXPECT_EQ(shown, step.shown) << step.text << " at " << step.now;
    }
}
