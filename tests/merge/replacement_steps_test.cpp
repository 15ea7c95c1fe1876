/*
 * Tests ReplaceThroughSpare, which puts a new file in place of a target by way of a spare name.
 * FaultyFiles does the real renames and removals in a fresh folder but can refuse one chosen step.
 * Each case writes "original" and "merged", runs the replacement, then checks the message number,
 * the result and a sorted listing of what the folder holds. A separate test refuses both moving
 * the new file in and moving the original back.
 */
#include "merge/replacement_steps.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <string>

namespace {

// Names the one step FaultyFiles refuses; None lets every step through.
enum Step { None, RenameAway, RenameIn, RenameBack, RemoveSpare };

// Real files in a folder of their own; one step can be made to fail.
class FaultyFiles : public ReplacementFiles {
public:
    explicit FaultyFiles(Step failing) : failing_(failing) {}

    bool Exists(const std::string& path) override { return std::filesystem::exists(path); }
    bool Rename(const std::string& from, const std::string& to) override
    {
        const std::string name = from.substr(from.find_last_of("/\\") + 1);
        // The step is told by the source name: renaming "target" moves the original aside, "new"
        // moves the new file in, and any other source (the spare) moves the original back.
        const Step step = name == "target" ? RenameAway : name == "new" ? RenameIn : RenameBack;
        // A refused step returns false without touching the disk.
        return step != failing_ && std::rename(from.c_str(), to.c_str()) == 0;
    }
    bool Remove(const std::string& path) override
    {
        const bool spare = path.substr(path.find_last_of("/\\") + 1) == "spare";
        // Only the removal of "spare" can be made to fail; every other removal really happens.
        return !(spare && failing_ == RemoveSpare) && std::remove(path.c_str()) == 0;
    }

private:
    Step failing_;
};

struct ReplaceCase {
    const char* name;
    bool targetExists;
    Step failing;
    // Expected message number, 0 when none is given.
    unsigned message;
    ReplaceResult result;
    // What the folder holds afterwards: name=contents, sorted by name.
    const char* folderAfter;
};

void PrintTo(const ReplaceCase& c, std::ostream* out)
{
    *out << c.name;
}

class ReplaceThroughSpareTest : public ::testing::TestWithParam<ReplaceCase> {
protected:
    void SetUp() override
    {
        // Each case gets its own folder, cleared first so leftovers from an earlier run cannot
        // show up in the listing.
        folder_ = testing::TempDir() + "replace_" + GetParam().name + "/";
        std::filesystem::remove_all(folder_);
        ASSERT_TRUE(std::filesystem::create_directories(folder_));
    }
    void TearDown() override { std::filesystem::remove_all(folder_); }

    void Write(const std::string& name, const std::string& bytes)
    {
        // The temporary stream flushes and closes at the end of the statement, so the file is
        // complete before the replacement reads it.
        std::ofstream(folder_ + name, std::ios::binary) << bytes;
    }
    std::string Listing()
    {
        // The map sorts by name, giving the "name=contents" order that folderAfter is written in.
        std::map<std::string, std::string> files;
        for (const auto& entry : std::filesystem::directory_iterator(folder_)) {
            const std::string name = entry.path().filename().string();
            std::ifstream in(folder_ + name, std::ios::binary);
            files[name] = std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
        }
        std::string text;
        for (const auto& [name, bytes] : files)
            text += (text.empty() ? "" : " ") + name + "=" + bytes;
        return text;
    }

    std::string folder_;
};

TEST_P(ReplaceThroughSpareTest, EndsWithTheFilesAndMessageOfItsCase)
{
    const ReplaceCase& c = GetParam();
    // The NewName cases leave the target missing, as when saving under a new name.
    if (c.targetExists)
        Write("target", "original");
    Write("new", "merged");
    FaultyFiles files(c.failing);
    const ReplacementOutcome outcome =
        ReplaceThroughSpare(files, folder_ + "target", folder_ + "new", folder_ + "spare");
    EXPECT_EQ(outcome.message, c.message);
    EXPECT_EQ(outcome.result, c.result);
    EXPECT_EQ(Listing(), c.folderAfter);
}

// A refused move back still gives Replaced with no message, since that move is only needed after
// an earlier failure. A refused spare removal gives ReplacedSpareKept, leaving the original under
// the spare name.
INSTANTIATE_TEST_SUITE_P(
    Faults, ReplaceThroughSpareTest,
    ::testing::Values(
        ReplaceCase{"Replaced", true, None, 0, ReplaceResult::Replaced, "target=merged"},
        ReplaceCase{"NewName", false, None, 0, ReplaceResult::Replaced, "target=merged"},
        // The original cannot be moved aside: it stays, the unannounced new
        // file goes.
        ReplaceCase{"OriginalStuck", true, RenameAway, 3012, ReplaceResult::NotReplaced, "target=original"},
        // The new file cannot take its place: the original is put back and
        // the new file kept under the name the message gives.
        ReplaceCase{"NewStuck", true, RenameIn, 3016, ReplaceResult::NotReplaced, "new=merged target=original"},
        ReplaceCase{"NewStuckNoTarget", false, RenameIn, 3016, ReplaceResult::NotReplaced, "new=merged"},
        ReplaceCase{"NoRecoveryNeeded", true, RenameBack, 0, ReplaceResult::Replaced, "target=merged"},
        ReplaceCase{"SpareKept", true, RemoveSpare, 3015, ReplaceResult::ReplacedSpareKept,
                    "spare=original target=merged"}),
    [](const ::testing::TestParamInfo<ReplaceCase>& info) { return std::string(info.param.name); });

// Moving the new file in and moving the original back both fail.
class NoRenameButAway : public FaultyFiles {
public:
    NoRenameButAway() : FaultyFiles(None) {}
    // Only renames whose source is "target" succeed, so the original reaches the spare name but
    // the later moves fail.
    bool Rename(const std::string& from, const std::string& to) override
    {
        return from.substr(from.find_last_of("/\\") + 1) == "target" && std::rename(from.c_str(), to.c_str()) == 0;
    }
};

TEST(ReplaceThroughSpareRecoveryTest, OriginalThatCannotGoBackIsLeftUnderTheSpareName)
{
    const std::string folder = testing::TempDir() + "replace_no_recovery/";
    std::filesystem::remove_all(folder);
    ASSERT_TRUE(std::filesystem::create_directories(folder));
    std::ofstream(folder + "target", std::ios::binary) << "original";
    std::ofstream(folder + "new", std::ios::binary) << "merged";
    NoRenameButAway files;
    const ReplacementOutcome outcome = ReplaceThroughSpare(files, folder + "target", folder + "new", folder + "spare");
    EXPECT_EQ(outcome.message, 3013u);
    EXPECT_EQ(outcome.result, ReplaceResult::NotReplaced);
    // Checks that the original survives under the spare name while the new file stays and the
    // target is gone.
    std::ifstream spare(folder + "spare", std::ios::binary);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(spare), std::istreambuf_iterator<char>()), "original");
    // Closed before the folder is removed, so no stream still holds the file.
    spare.close();
    EXPECT_TRUE(std::filesystem::exists(folder + "new"));
    EXPECT_FALSE(std::filesystem::exists(folder + "target"));
    std::filesystem::remove_all(folder);
}

}  // namespace
