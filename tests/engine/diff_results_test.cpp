// The results object: files, error codes, queries.
#include <cstdio>
#include <string>
#include <vector>

#ifdef _WIN32
#include <windows.h>
#include <io.h>
#else
#include <sys/stat.h>
#include <unistd.h>
#endif

#include <gtest/gtest.h>

#include "engine/io_error.h"

#include "tests/engine/engine_test_helpers.h"

namespace {

// Runs LoadAndCompare and turns a thrown DiffErrors::Type into a return value, so a test can
// compare the code with EXPECT_EQ. A run that returns normally gives DiffErrors::None, whatever
// comparison result it returned. A tabWidth of -1 leaves tabs as they are, as
// TabWidthAppliesToBothFiles shows.
DiffErrors::Type LoadExpectingError(DiffResults& results, const char* first, const char* second, int flags = 0,
                                    int tabWidth = -1)
{
    try {
        results.LoadAndCompare(0, flags, first, second, tabWidth);
    } catch (DiffErrors::Type code) {
        // Only DiffErrors::Type is caught here. Any other exception leaves the helper and fails
        // the test.
        return code;
    }
    return DiffErrors::None;
}

// A path in gtest's temporary folder that no test here creates, so opening it fails because the
// file is absent.
std::string Missing()
{
    return testing::TempDir() + "missing-file.txt";
}

TEST(DiffResultsTest, MissingFirstFileStillGivesACompleteComparison)
{
    TempFile second("second.txt", "1\n2\n3\n");
    DiffResults results;
    // The error is thrown only after the comparison is complete. The first side counts as empty,
    // so there is one insertion at 0,0 with 0 first lines and 3 second lines, and GetResult gives
    // 1 because the files differ.
    EXPECT_EQ(LoadExpectingError(results, Missing().c_str(), second.path()), DiffErrors::FirstFileMissing);
    EXPECT_EQ(results.GetLineCount(0), 0u);
    EXPECT_EQ(DescribeBlocks(results), "inserted 0 0 0 3");
    EXPECT_EQ(results.GetResult(), 1);
}

TEST(DiffResultsTest, MissingSecondFileMarksEveryLineRemoved)
{
    TempFile first("first.txt", "1\n2\n");
    DiffResults results;
    EXPECT_EQ(LoadExpectingError(results, first.path(), Missing().c_str()), DiffErrors::SecondFileMissing);
    EXPECT_EQ(DescribeBlocks(results), "removed 0 0 2 0");
    EXPECT_EQ(results.GetLineState(0, 1), DiffConstants::Removed);
}

TEST(DiffResultsTest, BothMissingLeavesNoEngine)
{
    DiffResults results;
    // With neither file there, no engine is built: the block queries answer 0 and null instead of
    // throwing, UsesTwoByteLineEnds still answers true, and line queries throw.
    EXPECT_EQ(LoadExpectingError(results, Missing().c_str(), Missing().c_str()), DiffErrors::BothFilesMissing);
    EXPECT_EQ(results.GetBlockCount(), 0u);
    EXPECT_EQ(results.GetBlocks(), nullptr);
    EXPECT_TRUE(results.UsesTwoByteLineEnds(0));
    EXPECT_THROW(results.GetLineCount(0), DiffErrors::Type);
    // The object is used up even though the run failed.
    EXPECT_EQ(LoadExpectingError(results, Missing().c_str(), Missing().c_str()), DiffErrors::AlreadyRun);
}

TEST(DiffResultsTest, MissingFileNamesTheSystemsReason)
{
    TempFile first("first.txt", "1\n");
    DiffResults results;
    // ReadFailure names the failing side (1, the second) and the system's reason. FailureText
    // joins fixed wording, that reason and a final stop.
    const DiffErrors::Type code = LoadExpectingError(results, first.path(), Missing().c_str());
    EXPECT_EQ(results.ReadFailure().side, 1);
    EXPECT_FALSE(results.ReadFailure().reason.empty());
    EXPECT_EQ(results.FailureText(code), "the second file couldn't be found: " + results.ReadFailure().reason + ".");
}

// A file that is there but cannot be read is an error, never a missing or
// empty file: nothing is compared and the message gives the system's reason.
TEST(DiffResultsTest, FileThatCannotBeReadIsAnErrorWithItsReason)
{
    TempFile present("present.txt", "1\n2\n");
    // The label printed when a case fails, and the path that must fail to open.
    struct Case {
        const char* what;
        std::string path;
    };
    // Sizes are 32-bit: a (sparse) file over 4 GiB is refused as too large,
    // not as out of memory, before anything is allocated.
    const std::string huge = testing::TempDir() + "huge.bin";
    // The length is set to 0x100000005 bytes, that is 2^32 + 5, by extending the file rather than
    // writing to it, so the size goes just past what 32 bits hold.
    std::FILE* file = std::fopen(huge.c_str(), "wb");
    ASSERT_NE(file, nullptr);
#ifdef _WIN32
    ASSERT_EQ(_chsize_s(_fileno(file), 0x100000005LL), 0);
#else
    ASSERT_EQ(ftruncate(fileno(file), 0x100000005LL), 0);
#endif
    std::fclose(file);
    // These three paths are tried on every platform: the temporary folder itself, the oversized
    // file, and a 300-character name.
    std::vector<Case> cases = {{"a folder", testing::TempDir()},
                               {"a file of 4 GiB or more", huge},
                               {"a name longer than the system takes", testing::TempDir() + std::string(300, 'n')}};
#ifndef _WIN32
    // A path that goes through a regular file as if it were a folder.
    cases.push_back({"a path through a file", std::string(present.path()) + "/x"});
#endif
    // Expanding tabs makes no difference: nothing is read first.
    for (int tabWidth : {-1, 4}) {
        for (const Case& c : cases) {
            // Each bad path is tried on both sides against the readable file, so both the code and
            // ReadFailure().side must name the side that failed.
            for (int side = 0; side < 2; ++side) {
                DiffResults results;
                const DiffErrors::Type code =
                    LoadExpectingError(results, side == 0 ? c.path.c_str() : present.path(),
                                       side == 0 ? present.path() : c.path.c_str(), 0, tabWidth);
                EXPECT_EQ(code, side == 0 ? DiffErrors::FirstFileUnreadable : DiffErrors::SecondFileUnreadable)
                    << c.what;
                EXPECT_EQ(results.ReadFailure().side, side) << c.what;
                EXPECT_FALSE(results.ReadFailure().reason.empty()) << c.what;
                // Nothing is compared after a read failure, so no blocks exist.
                EXPECT_EQ(results.GetBlockCount(), 0u) << c.what;
                EXPECT_NE(results.FailureText(code).find(results.ReadFailure().reason), std::string::npos) << c.what;
            }
        }
    }
    std::remove(huge.c_str());
}

#ifdef _WIN32
TEST(DiffResultsTest, FileHeldByAnotherProgramIsAnError)
{
    TempFile locked("locked.txt", "1\n");
    TempFile present("present.txt", "1\n");
    // A share mode of 0 opens the file exclusively, so the engine's own open fails with a sharing
    // violation while this handle is held.
    HANDLE held = CreateFileA(locked.path(), GENERIC_READ, 0, nullptr, OPEN_EXISTING, 0, nullptr);
    ASSERT_NE(held, INVALID_HANDLE_VALUE);
    DiffResults results;
    const DiffErrors::Type code = LoadExpectingError(results, present.path(), locked.path());
    // The handle is closed only after the run, so the lock covers the whole load.
    CloseHandle(held);
    EXPECT_EQ(code, DiffErrors::SecondFileUnreadable);
    // The system's own words for a sharing violation (they differ between
    // Windows versions), not errno's "Permission denied".
    const std::string reason = IoErrorText(IoError{ERROR_SHARING_VIOLATION, true});
    // The expected reason is built from the same error code, so the test holds on every Windows
    // version.
    EXPECT_EQ(results.FailureText(code), "the second file couldn't be read: " + reason + ".");
}
#else
TEST(DiffResultsTest, FileWithoutReadPermissionIsAnError)
{
    // root opens files regardless of mode bits, so the read would succeed and the test would mean
    // nothing.
    if (geteuid() == 0)
        GTEST_SKIP() << "permissions deny nothing to root";
    TempFile denied("denied.txt", "1\n");
    TempFile present("present.txt", "1\n");
    // Mode 0 takes away every permission, so opening the file for reading fails.
    chmod(denied.path(), 0);
    DiffResults results;
    const DiffErrors::Type code = LoadExpectingError(results, denied.path(), present.path());
    EXPECT_EQ(results.FailureText(code), "the first file couldn't be read: Permission denied.");
}
#endif

// WithoutFinalStop strips a trailing CR LF and then one final full stop. Text that ends in neither
// comes back unchanged.
TEST(IoErrorText, AReasonLosesItsLineBreakAndFinalStop)
{
    EXPECT_EQ(WithoutFinalStop("Access denied.\r\n"), "Access denied");
    EXPECT_EQ(WithoutFinalStop("The difference engine aborted with a fatal error."),
              "The difference engine aborted with a fatal error");
    EXPECT_EQ(WithoutFinalStop("Error: 2000ffff"), "Error: 2000ffff");
    EXPECT_EQ(WithoutFinalStop(""), "");
}

TEST(DiffResultsTest, QueriesBeforeARunThrowNotRun)
{
    DiffResults results;
    try {
        results.GetLineState(0, 0);
        FAIL() << "no exception";
    } catch (DiffErrors::Type code) {
        EXPECT_EQ(code, DiffErrors::NotRun);
    }
    EXPECT_EQ(results.GetBlockCount(), 0u);
}

TEST(DiffResultsTest, SecondRunThrowsAlreadyRun)
{
    TempFile file("same.txt", "x\n");
    DiffResults results;
    // A file compared with itself returns 0, meaning identical. After any run, both LoadAndCompare
    // and CompareTexts throw, so one object serves one comparison.
    EXPECT_EQ(results.LoadAndCompare(0, 0, file.path(), file.path(), -1), 0);
    EXPECT_EQ(LoadExpectingError(results, file.path(), file.path()), DiffErrors::AlreadyRun);
    EXPECT_THROW(results.CompareTexts(0, 0, "", 0, "", 0), DiffErrors::Type);
}

TEST(DiffResultsTest, ComparedFilesCanBeRewrittenWhileTheResultsLive)
{
    // The results hold the texts, never the files: a user may save over a
    // file (a merge, another editor) while its comparison is shown.
    TempFile a("held-a.txt", "one\ntwo\n"), b("held-b.txt", "one\nthree\n");
    DiffResults results;
    EXPECT_EQ(results.LoadAndCompare(0, 0, a.path(), b.path(), -1), 1);
    // Both files are overwritten after the run. GetLineText must still return the text that was
    // loaded.
    for (const char* path : {a.path(), b.path()}) {
        FILE* rewritten = std::fopen(path, "wb");
        ASSERT_NE(rewritten, nullptr) << path;
        EXPECT_GE(std::fputs("new\n", rewritten), 0);
        EXPECT_EQ(std::fclose(rewritten), 0);
    }
    EXPECT_EQ(std::string(results.GetLineText(0, 1), 4), "two\n");
    EXPECT_EQ(std::string(results.GetLineText(1, 1), 6), "three\n");
}

TEST(DiffResultsTest, EmptyFilesAreIdentical)
{
    TempFile a("empty-a.txt", ""), b("empty-b.txt", "");
    DiffResults results;
    // Two empty files give result 0 and no blocks at all, not even an unchanged one.
    EXPECT_EQ(results.LoadAndCompare(0, 0, a.path(), b.path(), -1), 0);
    EXPECT_EQ(results.GetBlockCount(), 0u);
}

TEST(DiffResultsTest, LineEndingsDecideEqualityOnlyWithoutTheFlag)
{
    TempFile a("crlf.txt", "one\r\ntwo\r\n"), b("lf.txt", "one\ntwo\n");
    DiffResults strict, relaxed;
    // By default CRLF and LF lines differ. With IgnoreLineEndings they match, and
    // UsesTwoByteLineEnds still reports each side's own endings.
    EXPECT_EQ(strict.LoadAndCompare(0, 0, a.path(), b.path(), -1), 1);
    EXPECT_EQ(relaxed.LoadAndCompare(0, DiffConstants::IgnoreLineEndings, a.path(), b.path(), -1), 0);
    EXPECT_TRUE(relaxed.UsesTwoByteLineEnds(0));
    EXPECT_FALSE(relaxed.UsesTwoByteLineEnds(1));
}

TEST(DiffResultsTest, TabWidthAppliesToBothFiles)
{
    TempFile a("tab-a.txt", "\tx\n"), b("tab-b.txt", "    x\n");
    DiffResults plain, expanded;
    // A width of 4 turns the tab into four spaces, so the lines match. With -1 the tab stays and
    // the lines differ.
    EXPECT_EQ(plain.LoadAndCompare(0, 0, a.path(), b.path(), -1), 1);
    EXPECT_EQ(expanded.LoadAndCompare(0, 0, a.path(), b.path(), 4), 0);
}

TEST(DiffResultsTest, LineLengthsWithAndWithoutTerminator)
{
    // The text splits as "a\r\n" (3,1), "bc\n\r" (4,2), "d\r" (2,1), "\r" (1,0) and "e" (1,1). So
    // LF CR is one two-byte terminator, two CRs end two lines, and the final line has none.
    const std::string first = "a\r\nbc\n\rd\r\re";
    DiffResults results;
    results.CompareTexts(0, 0, first.data(), uint32_t(first.size()), "", 0);
    const uint32_t expected[][2] = {{3, 1}, {4, 2}, {2, 1}, {1, 0}, {1, 1}};
    ASSERT_EQ(results.GetLineCount(0), 5u);
    for (uint32_t line = 0; line < 5; ++line) {
        EXPECT_EQ(results.GetLineLength(0, line), expected[line][0]) << line;
        EXPECT_EQ(results.GetLineLengthWithoutEnd(0, line), expected[line][1]) << line;
    }
    // GetLineText points at the line's first byte, so its first two bytes are "bc".
    EXPECT_EQ(std::string(results.GetLineText(0, 1), 2), "bc");
}

TEST(DiffResultsTest, UnterminatedFileCountsAsTwoByteLineEnds)
{
    DiffResults results;
    // A side without a single terminator reports two-byte line ends. The LF-only side does not.
    results.CompareTexts(0, 0, "abc", 3, "x\ny\n", 4);
    EXPECT_TRUE(results.UsesTwoByteLineEnds(0));
    EXPECT_FALSE(results.UsesTwoByteLineEnds(1));
}

TEST(DiffErrorsTest, EveryCodeHasItsMessage)
{
    EXPECT_STREQ(DiffErrors::GetMessage(DiffErrors::None), "no error occurred.");
    EXPECT_STREQ(DiffErrors::GetMessage(DiffErrors::SecondFileNoInfo),
                 "Lumaro couldn't get information for second file.");
    EXPECT_STREQ(DiffErrors::GetMessage(DiffErrors::Fatal), "The difference engine aborted with a fatal error.");
    // A code outside the known range, such as 99, gets the Fatal message.
    EXPECT_STREQ(DiffErrors::GetMessage(99), DiffErrors::GetMessage(DiffErrors::Fatal));
}

}  // namespace
