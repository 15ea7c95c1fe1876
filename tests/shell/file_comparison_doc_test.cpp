// The file comparison document's handling of a finished comparison: title,
// error box, closing rules and the automation queries. Comparisons run
// synchronously (CompareFiles) so no worker or window is involved.
#include <gtest/gtest.h>

#include <windows.h>

#include <cstdio>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "engine/diff_errors.h"
#include "engine/io_error.h"
#include "engine/jobs/file_comparison_doc.h"
#include "options/settings_store.h"
#include "shell/jobs/job_registry.h"
#include "shell/jobs/job_report_window.h"

namespace {

// One message the document asked to show, recorded instead of opening a box.
struct ShownMessage {
    std::string text, caption;
    UINT style;
};

// A document that reports its own deletion (closing deletes it).
class ObservedDoc : public CFileComparisonDoc {
public:
    // Keeps a reference to the caller's flag, so the flag must outlive the document; the
    // destructor sets it, which lets tests see whether closing deleted the document.
    explicit ObservedDoc(bool& deleted) : deleted_(deleted) {}
    ~ObservedDoc() override { deleted_ = true; }

private:
    bool& deleted_;
};

class FileComparisonDocTest : public ::testing::Test {
protected:
    // Each test gets a scratch folder in the temp directory. The installed services record every
    // showMessage call in messages_ instead of opening a box.
    void SetUp() override
    {
        char folder[MAX_PATH];
        GetTempPathA(MAX_PATH, folder);
        folder_ = std::string(folder) + "lumaro-doc-test";
        CreateDirectoryA(folder_.c_str(), nullptr);
        FileComparisonServices services;
        services.showMessage = [this](const std::string& text, const std::string& caption, UINT style) {
            messages_.push_back({text, caption, style});
        };
        CFileComparisonDoc::SetServices(services);
    }
    void TearDown() override
    {
        for (const std::string& file : files_)
            DeleteFileA(file.c_str());
        // RemoveDirectoryA succeeds only on an empty folder, so every file written must also be
        // listed in files_.
        RemoveDirectoryA(folder_.c_str());
        CFileComparisonDoc::SetServices({});
    }
    std::string Write(const std::string& name, const std::string& text)
    {
        std::string path = folder_ + "\\" + name;
        std::ofstream(path, std::ios::binary) << text;
        files_.push_back(path);
        return path;
    }
    // Names a file in the folder without creating it, for the missing-file cases.
    std::string Missing(const std::string& name) const { return folder_ + "\\" + name; }

    std::string folder_;
    std::vector<std::string> files_;
    std::vector<ShownMessage> messages_;
};

TEST_F(FileComparisonDocTest, DifferentFilesKeepResultsAndTitleThePaths)
{
    bool deleted = false;
    auto* doc = new ObservedDoc(deleted);
    std::string first = Write("a.txt", "one\ntwo\n");
    std::string second = Write("b.txt", "one\n2\n");
    EXPECT_EQ(doc->CompareFiles(first.c_str(), second.c_str(), -1, 0, 0), 0);
    EXPECT_EQ(doc->GetComparisonResult(), 1);
    EXPECT_TRUE(doc->IsComparisonComplete());
    EXPECT_EQ(doc->GetNumberOfChanges(), 2);
    EXPECT_EQ(doc->GetChangeStartLine(1, 1), 1);
    EXPECT_EQ(doc->GetChangeLength(0, 1), 1);
    EXPECT_EQ(doc->GetLineState(1, 1), 1);
    EXPECT_EQ(doc->GetLineLength(1, 1), 2);
    EXPECT_EQ(doc->GetLineData(1, 1), L"2\n");
    EXPECT_EQ(doc->GetLineState(2, 0), -1);        // no such file
    EXPECT_EQ(doc->GetChangeStartLine(0, 9), -1);  // no such block
    // Paths longer than 32 characters are shortened in the middle.
    std::string expected = std::string(first.substr(0, 9)) + "..." + first.substr(first.size() - 20);
    if (first.size() <= 32)
        expected = first;
    EXPECT_EQ(doc->Title(),
              expected + " and " +
                  (second.size() <= 32 ? second : second.substr(0, 9) + "..." + second.substr(second.size() - 20)));
    EXPECT_TRUE(messages_.empty());
    delete doc;
}

TEST_F(FileComparisonDocTest, MissingFilesShowNoMessage)
{
    bool deleted = false;
    auto* doc = new ObservedDoc(deleted);
    std::string second = Write("b.txt", "x\ny\n");
    // The error comes back through the return value and GetLastError, but no message is shown.
    EXPECT_EQ(doc->CompareFiles(Missing("gone.txt").c_str(), second.c_str(), -1, 0, 0), DiffErrors::FirstFileMissing);
    EXPECT_EQ(doc->GetLastError(), DiffErrors::FirstFileMissing);
    ASSERT_NE(doc->GetResults(), nullptr);  // the second file against an empty one
    EXPECT_EQ(doc->GetLineState(1, 0), 2);
    EXPECT_NE(doc->Title().find(" and "), std::string::npos);

    // With both files missing there are no results, and the queries shown answer -1 or an empty
    // string.
    EXPECT_EQ(doc->CompareFiles(Missing("gone.txt").c_str(), Missing("gone2.txt").c_str(), -1, 0, 0),
              DiffErrors::BothFilesMissing);
    EXPECT_EQ(doc->GetResults(), nullptr);
    EXPECT_EQ(doc->GetComparisonResult(), -1);
    EXPECT_EQ(doc->GetNumberOfLines(0), -1);
    EXPECT_EQ(doc->GetLineData(0, 0), L"");
    EXPECT_TRUE(messages_.empty());
    EXPECT_FALSE(deleted);
    delete doc;
}

// A file that is there but cannot be read is never taken for a missing one
// ("File not found" in its panel): the message names it and gives the reason.
TEST_F(FileComparisonDocTest, FilesThatCannotBeReadAreReportedWithTheirReason)
{
    // Two inputs that exist but cannot be read: a file of 0x100000001 bytes, one byte past 4 GiB,
    // and a file held with no sharing.
    std::string present = Write("b.txt", "two\n");
    // A (sparse) file over 4 GiB cannot be compared: sizes are 32-bit.
    std::string huge = folder_ + "\\huge.txt";
    files_.push_back(huge);
    HANDLE file = CreateFileA(huge.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr);
    ASSERT_NE(file, INVALID_HANDLE_VALUE);
    LARGE_INTEGER size;
    size.QuadPart = 0x100000001LL;
    // Moving the file pointer and then calling SetEndOfFile sets the size without writing any
    // data.
    ASSERT_TRUE(SetFilePointerEx(file, size, nullptr, FILE_BEGIN) && SetEndOfFile(file));
    CloseHandle(file);
    // Held open by another program that shares nothing.
    std::string locked = Write("locked.txt", "one\n");
    // Share mode 0 keeps this handle exclusive until CloseHandle at the end of the test, so the
    // document's own open fails with a sharing violation.
    HANDLE held = CreateFileA(locked.c_str(), GENERIC_READ, 0, nullptr, OPEN_EXISTING, 0, nullptr);
    ASSERT_NE(held, INVALID_HANDLE_VALUE);

    const struct {
        std::string first, second;
        DiffErrors::Type error;
        std::string cause;
    } cases[] = {
        {huge, present, DiffErrors::FirstFileUnreadable,
         "the first file couldn't be read: File too large (4 GiB or more)."},
        {present, locked, DiffErrors::SecondFileUnreadable,
         "the second file couldn't be read: " + IoErrorText(IoError{ERROR_SHARING_VIOLATION, true}) + "."},
    };
    for (const auto& c : cases) {
        messages_.clear();
        bool deleted = false;
        auto* doc = new ObservedDoc(deleted);
        EXPECT_EQ(doc->CompareFiles(c.first.c_str(), c.second.c_str(), -1, 0, 0), c.error) << c.cause;
        ASSERT_EQ(messages_.size(), 1u) << c.cause;
        EXPECT_EQ(messages_[0].caption, "Lumaro");
        EXPECT_EQ(messages_[0].style, static_cast<UINT>(MB_ICONWARNING | MB_SETFOREGROUND));
        // The message quotes both paths, with a comma after the first closing quote, and then
        // gives the cause.
        EXPECT_EQ(messages_[0].text, "While calculating the differences between \"" + c.first + "\", and \"" +
                                         c.second + "\", " + c.cause);
        EXPECT_EQ(doc->GetResults(), nullptr);
        EXPECT_FALSE(deleted);  // CompareFiles never closes the document
        delete doc;

        // A document another program made without windows answers instead.
        messages_.clear();
        auto* quiet = new ObservedDoc(deleted);
        // After AnswerFailuresToCaller, the error is kept for GetComparisonError and showMessage
        // is never called.
        quiet->AnswerFailuresToCaller();
        EXPECT_EQ(quiet->CompareFiles(c.first.c_str(), c.second.c_str(), -1, 0, 0), c.error) << c.cause;
        EXPECT_EQ(quiet->GetComparisonError(), c.error);
        EXPECT_TRUE(messages_.empty()) << c.cause;
        delete quiet;
    }
    // Closed only now, so the file stays locked through both cases.
    CloseHandle(held);
}

TEST_F(FileComparisonDocTest, IgnoringCaseMakesFilesIdentical)
{
    CFileComparisonDoc doc;
    std::string first = Write("a.txt", "Alpha\n");
    std::string second = Write("b.txt", "alpha\n");
    doc.CompareFiles(first.c_str(), second.c_str(), -1, 0, 0);
    EXPECT_EQ(doc.GetComparisonResult(), 1);
    // The last argument of CompareFiles turns on ignoring case, so "Alpha" and "alpha" then
    // compare equal, giving result 0.
    doc.CompareFiles(first.c_str(), second.c_str(), -1, 0, 1);
    EXPECT_EQ(doc.GetComparisonResult(), 0);
}

TEST_F(FileComparisonDocTest, TabsExpandOnlyWhenAsked)
{
    CFileComparisonDoc doc;
    std::string first = Write("a.txt", "\tx\n");
    std::string second = Write("b.txt", "    x\n");
    // A tab width of -1 leaves the tab as it is; with 4, "\tx" becomes four spaces and x, which
    // matches the second file.
    doc.CompareFiles(first.c_str(), second.c_str(), -1, 0, 0);
    EXPECT_EQ(doc.GetComparisonResult(), 1);
    doc.CompareFiles(first.c_str(), second.c_str(), 4, 0, 0);
    EXPECT_EQ(doc.GetComparisonResult(), 0);
}

TEST_F(FileComparisonDocTest, PanelTitlesNameTheDocument)
{
    CFileComparisonDoc doc;
    // Panel titles replace the paths in the title, and they survive a later comparison.
    doc.SetPanelTitles("Old", "New");
    EXPECT_EQ(doc.Title(), "Old and New");
    std::string first = Write("a.txt", "1\n");
    doc.CompareFiles(first.c_str(), first.c_str(), -1, 0, 0);
    EXPECT_EQ(doc.Title(), "Old and New");
}

// Comparisons on worker threads: reports reach the document through a
// window that hands them to the registry, as the main frame does.
class ThreadedComparisonTest : public FileComparisonDocTest {
protected:
    void SetUp() override
    {
        FileComparisonDocTest::SetUp();
        // The report window must have a handle before the services that give the document a
        // registry and settings are installed.
        ASSERT_NE(reports_.Handle(), nullptr);
        FileComparisonServices services;
        services.jobs = &registry_;
        services.settings = &settings_;
        services.showMessage = [this](const std::string& text, const std::string& caption, UINT style) {
            messages_.push_back({text, caption, style});
        };
        CFileComparisonDoc::SetServices(services);
    }
    void TearDown() override
    {
        // Pumps until every job is gone, so no worker is still running against a document the test
        // has freed.
        EXPECT_TRUE(PumpUntil([this] { return registry_.JobCount() == 0; }));
        FileComparisonDocTest::TearDown();
    }
    // Waits with a limit of 20000, and returns whether done became true within it.
    static bool PumpUntil(const std::function<bool()>& done) { return PumpMessagesUntil(done, 20000); }

    // Declaration order matters: registry_ is built from settings_ and reports_ from registry_,
    // and members are constructed in the order they are declared.
    CSettingsStore settings_;
    JobRegistry registry_{settings_};
    JobReportWindow reports_{registry_};
};

TEST_F(ThreadedComparisonTest, OnlyTheNewestOfTwoQuickComparisonsReachesTheDocument)
{
    CFileComparisonDoc doc;
    std::string a = Write("a.txt", "1\n2\n");
    std::string b = Write("b.txt", "1\n3\n");
    std::string c = Write("c.txt", "1\n2\n3\n");
    doc.StartComparison(a.c_str(), b.c_str(), false, false, false);
    // The second StartComparison supersedes the first. Until the job finishes, GetRequestedPath
    // already gives c while GetPath is still empty; afterwards the document holds c's three lines.
    doc.StartComparison(a.c_str(), c.c_str(), false, false, false);
    EXPECT_FALSE(doc.IsComparisonComplete());
    // While it runs, the pair asked for is known before it is shown.
    EXPECT_STREQ(doc.GetRequestedPath(1).c_str(), c.c_str());
    EXPECT_STREQ(doc.GetPath(1).c_str(), "");
    ASSERT_TRUE(PumpUntil([this] { return registry_.JobCount() == 0; }));
    EXPECT_TRUE(doc.IsComparisonComplete());
    EXPECT_STREQ(doc.GetPath(1).c_str(), c.c_str());
    EXPECT_STREQ(doc.GetRequestedPath(1).c_str(), c.c_str());
    EXPECT_EQ(doc.GetNumberOfLines(1), 3);
}

TEST_F(ThreadedComparisonTest, ClosesWhenIdenticalOrMissingIfAskedTo)
{
    std::string a = Write("a.txt", "same\n");
    std::string b = Write("b.txt", "same\n");
    struct Case {
        std::string first, second;
        bool closeOnError, closeIfIdentical, closes;
    } cases[] = {
        {a, b, false, true, true},
        {a, b, true, false, false},
        {a, Missing("gone.txt"), true, false, true},
        {a, Missing("gone.txt"), false, true, false},
    };
    // A document is deleted only when its own rule applies: identical files with closeIfIdentical,
    // or a missing file with closeOnError. The other flag alone keeps it open, and none of the
    // four cases shows a message.
    for (const Case& test : cases) {
        bool deleted = false;
        auto* doc = new ObservedDoc(deleted);
        doc->StartComparison(test.first.c_str(), test.second.c_str(), test.closeOnError, test.closeIfIdentical, true);
        ASSERT_TRUE(PumpUntil([this] { return registry_.JobCount() == 0; }));
        EXPECT_EQ(deleted, test.closes) << test.second << " " << test.closeOnError << test.closeIfIdentical;
        // A closed document has already deleted itself, so only the documents still open are
        // deleted here.
        if (!deleted)
            delete doc;
    }
    EXPECT_TRUE(messages_.empty());
}

// New comparison options mean new results; other options, and results that
// automation made with flags of its own, do not.
TEST_F(ThreadedComparisonTest, ComparesAgainOnlyWhenTheFlagsChanged)
{
    std::string a = Write("a.txt", "Same\nold\n");
    std::string b = Write("b.txt", "same\nnew\n");
    CFileComparisonDoc doc;
    settings_.SetInteger(IntegerSlot::IgnoreCase, 0);
    doc.StartComparison(a.c_str(), b.c_str(), false, false, false);
    ASSERT_TRUE(PumpUntil([this] { return registry_.JobCount() == 0; }));
    EXPECT_EQ(doc.GetNumberOfChanges(), 1);  // both lines differ: one block

    settings_.SetInteger(IntegerSlot::ExpandTabsTo, 4);
    // The result of CompareAgainIfFlagsChanged says whether a new job started; changing tab
    // expansion alone starts none.
    EXPECT_FALSE(doc.CompareAgainIfFlagsChanged());

    settings_.SetInteger(IntegerSlot::IgnoreCase, 1);
    // Turning IgnoreCase on starts a job, so the document stays incomplete until the registry is
    // empty.
    EXPECT_TRUE(doc.CompareAgainIfFlagsChanged());
    EXPECT_FALSE(doc.IsComparisonComplete());
    ASSERT_TRUE(PumpUntil([this] { return registry_.JobCount() == 0; }));
    EXPECT_EQ(doc.GetLineState(0, 0), 0);  // "Same" and "same" now match
    EXPECT_FALSE(doc.CompareAgainIfFlagsChanged());

    doc.CompareFiles(a.c_str(), b.c_str(), -1, 0, 0);
    settings_.SetInteger(IntegerSlot::IgnoreCase, 0);
    EXPECT_FALSE(doc.CompareAgainIfFlagsChanged());
    EXPECT_EQ(doc.GetLineState(0, 0), 1);
}

}  // namespace
