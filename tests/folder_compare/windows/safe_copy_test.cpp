// Copying entries into the other tree with real files under the shell's
// file operation: whole folders merge into existing ones, every reason not
// to start is found before anything is written, a replacement is asked for,
// and a copy that fails half-way leaves every destination file as it was.
#include <windows.h>

#include <gtest/gtest.h>

#include <cstdlib>
#include <map>
#include <string>
#include <vector>

#include "folder_compare/copy_plan.h"
#include "folder_compare/safe_copy.h"
#include "tests/folder_compare/windows/copy_test_files.h"

namespace {

using Tree = std::map<std::string, std::string>;

// Runs a plan with only a progress title set; the folder-creation and replacement callbacks stay
// as a default-constructed SafeCopyOptions leaves them.
SafeCopyOutcome Copy(const CopyPlan& plan)
{
    SafeCopyOptions options;
    options.progressTitle = L"Copying files";
    return RunSafeCopy(plan, options);
}

// True when any path in the snapshot contains the marker text, so a test can check that a run,
// finished or stopped, leaves no such entry behind in the destination.
bool MentionsStaging(const Tree& tree)
{
    for (const auto& entry : tree)
        if (entry.first.find("~lumaro") != std::string::npos)
            return true;
    return false;
}

// Ends each line with a newline, so an empty list gives an empty string; used both in failure
// messages and to search every problem at once with find.
std::string Joined(const std::vector<std::string>& lines)
{
    std::string text;
    for (const std::string& line : lines)
        text += line + "\n";
    return text;
}

// Each test gets its own pair of folders from a fresh fixture instance; tests that loop over cases
// make further pairs inside the loop so no case sees another's files.
class SafeCopyTest : public ::testing::Test {
protected:
    CopyTestFolder source;
    CopyTestFolder destination;
};

}  // namespace

TEST_F(SafeCopyTest, CopiesFilesAndMergesWholeFoldersIntoTheOtherTree)
{
    const std::string cyrillic = "\xd1\x84\xd0\xb0\xd0\xb9\xd0\xbb.txt";  // "файл.txt"
    source.Write("a.txt", "first");
    source.Write("sub\\b.txt", "second");
    source.Write("sub\\deep\\c.txt", SomeBytes(200000, 1));
    source.MakeFolder("sub\\empty");
    source.Write(cyrillic, "named outside the code page");
    destination.Write("sub\\kept.txt", "kept");

    // The file inside the selected folder is named again: copied once.
    const CopyPlan plan = PlanCopy(source.Path(), destination.Path(), {"a.txt", "sub\\", "sub\\b.txt", cyrillic});
    ASSERT_TRUE(plan.problems.empty()) << Joined(plan.problems);
    EXPECT_EQ(plan.files.size(), 4u);
    const SafeCopyOutcome outcome = Copy(plan);
    EXPECT_TRUE(outcome.complete) << outcome.message;
    EXPECT_EQ(outcome.filesPlaced, 4);

    const Tree expected = {{"a.txt", "first"},
                           {"sub\\", ""},
                           {"sub\\b.txt", "second"},
                           {"sub\\deep\\", ""},
                           {"sub\\deep\\c.txt", Fingerprint(SomeBytes(200000, 1))},
                           {"sub\\empty\\", ""},
                           {"sub\\kept.txt", "kept"},
                           {cyrillic, "named outside the code page"}};
    EXPECT_EQ(destination.Snapshot(), expected);
}

TEST_F(SafeCopyTest, MissingFoldersAreMadeOnlyWithConsent)
{
    source.Write("sub\\b.txt", "b");
    const std::string target = destination / "new\\deeper";
    // The target is two folders below the destination, so new, new\deeper and new\deeper\sub are
    // all missing: three, outermost first.
    const CopyPlan plan = PlanCopy(source.Path(), target, {"sub\\b.txt"});
    ASSERT_TRUE(plan.problems.empty()) << Joined(plan.problems);
    ASSERT_EQ(plan.missingFolders.size(), 3u);
    EXPECT_EQ(NarrowPath(plan.missingFolders.front()), destination / "new");

    // Declining comes first: it must create nothing, so the same plan, reused, still finds all
    // three folders missing when consent is given.
    for (bool allow : {false, true}) {
        std::vector<std::wstring> asked;
        SafeCopyOptions options;
        options.allowFolderCreation = [&](const std::vector<std::wstring>& folders) {
            asked = folders;
            return allow;
        };
        const SafeCopyOutcome outcome = RunSafeCopy(plan, options);
        // The callback receives exactly the plan's list, in either run.
        EXPECT_EQ(asked, plan.missingFolders);
        EXPECT_EQ(outcome.complete, allow);
        EXPECT_EQ(outcome.declined, !allow);
        // ReadWhole gives "<missing>" for a file that does not exist.
        EXPECT_EQ(ReadWhole(target + "\\sub\\b.txt"), allow ? "b" : "<missing>");
        if (!allow) {
            EXPECT_FALSE(PathExists(destination / "new"));
        }
    }
}

TEST_F(SafeCopyTest, ProblemsFoundBeforehandStopTheCopyWithNothingWritten)
{
    // Each case states the files on both sides, the paths to copy, and text that must appear both
    // in the plan's problems and in the outcome's message.
    struct Case {
        const char* what;
        std::vector<std::string> sourceFiles;
        std::vector<std::string> destinationFiles;  // a trailing backslash makes a folder
        std::vector<std::string> paths;
        const char* problem;
    };
    const Case cases[] = {
        {"a source that vanished", {"a.txt"}, {}, {"a.txt", "gone.txt"}, "gone.txt no longer exists"},
        {"a folder that became a file", {"a.txt", "sub"}, {}, {"a.txt", "sub\\"}, "sub is no longer a folder"},
        {"a file where a copied folder goes", {"sub\\b.txt"}, {"sub"}, {"sub\\"}, "stands where a folder is needed"},
        {"a file where a parent folder goes", {"sub\\b.txt"}, {"sub"}, {"sub\\b.txt"}, "stands where a folder"},
        {"a folder where a copied file goes", {"a.txt"}, {"a.txt\\"}, {"a.txt"}, "stands where a file is to go"},
    };
    for (const Case& c : cases) {
        CopyTestFolder from, to;
        for (const std::string& file : c.sourceFiles)
            from.Write(file, "new " + file);
        for (const std::string& entry : c.destinationFiles) {
            // A trailing backslash is stripped and the rest made as a folder, so "a.txt\" puts a
            // folder where the copy would place a file.
            if (entry.back() == '\\')
                to.MakeFolder(entry.substr(0, entry.size() - 1));
            else
                to.Write(entry, "old " + entry);
        }
        // Taken before planning so that any write, even of a folder, by either step makes the two
        // snapshots differ.
        const Tree before = to.Snapshot();
        const CopyPlan plan = PlanCopy(from.Path(), to.Path(), c.paths);
        EXPECT_NE(Joined(plan.problems).find(c.problem), std::string::npos) << c.what << ": " << Joined(plan.problems);
        const SafeCopyOutcome outcome = Copy(plan);
        EXPECT_FALSE(outcome.complete) << c.what;
        EXPECT_NE(outcome.message.find(c.problem), std::string::npos) << c.what;
        EXPECT_EQ(to.Snapshot(), before) << c.what;
    }
}

TEST_F(SafeCopyTest, ReplacingFilesIsAskedOnceAndTheAnswerIsKept)
{
    // Only a.txt exists on both sides, so each run asks about one file; b.txt shows whether the
    // copy went on after the answer.
    struct Case {
        ReplaceChoice answer;
        bool readOnly;
        const char* a;  // the file that exists on both sides
        const char* b;  // the new one
        bool complete;
    };
    const Case cases[] = {
        {ReplaceChoice::Stop, false, "old", "<missing>", false},
        {ReplaceChoice::SkipExisting, false, "old", "new b", true},
        {ReplaceChoice::ReplaceAll, false, "new a", "new b", true},
        {ReplaceChoice::ReplaceAll, true, "new a", "new b", true},
    };
    for (const Case& c : cases) {
        CopyTestFolder from, to;
        from.Write("a.txt", "new a");
        from.Write("b.txt", "new b");
        to.Write("a.txt", "old");
        if (c.readOnly)
            SetFileAttributesW(WidePath(to / "a.txt").c_str(), FILE_ATTRIBUTE_READONLY);
        std::vector<std::wstring> asked;
        SafeCopyOptions options;
        options.confirmReplacements = [&](const std::vector<std::wstring>& targets) {
            asked = targets;
            return c.answer;
        };
        const SafeCopyOutcome outcome = RunSafeCopy(PlanCopy(from.Path(), to.Path(), {"a.txt", "b.txt"}), options);
        // Asked once for the whole run, with one list, not once per file.
        ASSERT_EQ(asked.size(), 1u);
        EXPECT_EQ(NarrowPath(asked[0]), to / "a.txt");
        EXPECT_EQ(ReadWhole(to / "a.txt"), c.a);
        EXPECT_EQ(ReadWhole(to / "b.txt"), c.b);
        EXPECT_EQ(outcome.complete, c.complete) << outcome.message;
        EXPECT_FALSE(MentionsStaging(to.Snapshot()));
    }
}

TEST_F(SafeCopyTest, ACopyThatFailsHalfWayTakesBackWhatItStaged)
{
    source.Write("a.txt", SomeBytes(50000, 2));
    source.Write("b.txt", "locked");
    destination.Write("a.txt", "old a");
    const Tree before = destination.Snapshot();
    const CopyPlan plan = PlanCopy(source.Path(), destination.Path(), {"a.txt", "b.txt"});
    ASSERT_TRUE(plan.problems.empty()) << Joined(plan.problems);

    // Another program holds b.txt without sharing: the shell cannot read it.
    HANDLE lock = CreateFileW(WidePath(source / "b.txt").c_str(), GENERIC_READ, 0, nullptr, OPEN_EXISTING, 0, nullptr);
    ASSERT_NE(lock, INVALID_HANDLE_VALUE);
    const SafeCopyOutcome outcome = Copy(plan);
    // Released right after the run so later steps and the folder cleanup can reach the file.
    CloseHandle(lock);

    EXPECT_FALSE(outcome.complete);
    EXPECT_NE(outcome.message.find("Nothing in the destination was changed"), std::string::npos) << outcome.message;
    // a.txt, which was due to be replaced first, must still hold "old a".
    EXPECT_EQ(destination.Snapshot(), before);
}

// Small and read-only file systems of their own, mounted by
// copy_volumes_test.sh (as root); skipped without them.
class CopyOntoVolumeTest : public SafeCopyTest {
protected:
    // An unset variable gives an empty string, which each test treats as the volume being absent
    // and skips.
    static std::string Volume(const char* name)
    {
        const char* path = std::getenv(name);
        return path ? path : "";
    }
};

TEST_F(CopyOntoVolumeTest, AFullDiskNeverLeavesAPartFileOrLosesTheOldOne)
{
    const std::string small = Volume("LUMARO_SMALL_VOLUME");
    if (small.empty())
        GTEST_SKIP() << "LUMARO_SMALL_VOLUME names no small file system";
    CopyTestFolder volume(small);
    source.Write("fits.bin", SomeBytes(200000, 3));
    source.Write("big.bin", SomeBytes(2000000, 4));
    // Kept to compare with what the volume holds after the failed copy.
    const std::string old = SomeBytes(300000, 5);
    volume.Write("big.bin", old);
    const Tree before = volume.Snapshot();

    // Found before copying: the 1 MiB file system cannot take 2 MB more.
    CopyPlan plan = PlanCopy(source.Path(), volume.Path(), {"fits.bin", "big.bin"});
    // Run on the plan after PlanCopy, and it adds its finding to plan.problems.
    CheckFreeSpace(plan);
    EXPECT_NE(Joined(plan.problems).find("not enough free space"), std::string::npos) << Joined(plan.problems);

    // And when the disk fills during the copy all the same (the check
    // passed, something else took the space): the old file stays whole,
    // nothing is left half written.
    plan.problems.clear();
    const SafeCopyOutcome outcome = Copy(plan);
    EXPECT_FALSE(outcome.complete);
    EXPECT_NE(outcome.message.find("Nothing in the destination was changed"), std::string::npos) << outcome.message;
    EXPECT_EQ(volume.Snapshot(), before);
    // Compared by Fingerprint because the snapshot alone may not show that all 300000 bytes are
    // intact.
    EXPECT_EQ(Fingerprint(ReadWhole(volume / "big.bin")), Fingerprint(old));
}

TEST_F(CopyOntoVolumeTest, AFolderThatTakesNoFileIsNamedAndKeepsItsFiles)
{
    const std::string readOnly = Volume("LUMARO_READ_ONLY_VOLUME");
    if (readOnly.empty())
        GTEST_SKIP() << "LUMARO_READ_ONLY_VOLUME names no read-only file system";
    source.Write("old.txt", "new");
    source.Write("sub\\b.txt", "b");
    const std::string before = ReadWhole(readOnly + "\\old.txt");

    // Planning finds nothing wrong, so the refusal only shows when writing, and the message must
    // name the volume's path.
    const CopyPlan plan = PlanCopy(source.Path(), readOnly, {"old.txt"});
    ASSERT_TRUE(plan.problems.empty()) << Joined(plan.problems);
    const SafeCopyOutcome outcome = Copy(plan);
    EXPECT_FALSE(outcome.complete);
    EXPECT_NE(outcome.message.find(readOnly), std::string::npos) << outcome.message;
    EXPECT_EQ(ReadWhole(readOnly + "\\old.txt"), before);

    const CopyPlan folders = PlanCopy(source.Path(), readOnly, {"sub\\"});
    const SafeCopyOutcome folderOutcome = Copy(folders);
    EXPECT_FALSE(folderOutcome.complete);
    EXPECT_NE(folderOutcome.message.find("could not be created"), std::string::npos) << folderOutcome.message;
}
