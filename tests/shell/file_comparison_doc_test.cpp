// The file comparison document's handling of a finished comparison: title,
// error box, closing rules and the automation queries. Comparisons run
// synchronously (CompareFiles) so no worker or window is involved.
#include <gtest/gtest.h>

#include <windows.h>

#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

#include "diff_errors.h"
#include "file_comparison_doc.h"

namespace {

struct ShownMessage {
    std::string text, caption;
    UINT style;
};

// A document that reports its own deletion (closing deletes it).
class ObservedDoc : public CFileComparisonDoc {
public:
    explicit ObservedDoc(bool& deleted) : deleted_(deleted) {}
    ~ObservedDoc() override { deleted_ = true; }

private:
    bool& deleted_;
};

class FileComparisonDocTest : public ::testing::Test {
protected:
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
    EXPECT_EQ(doc->GetLineState(2, 0), -1);      // no such file
    EXPECT_EQ(doc->GetChangeStartLine(0, 9), -1);  // no such block
    // Paths longer than 32 characters are shortened in the middle.
    std::string expected = std::string(first.substr(0, 9)) + "..." + first.substr(first.size() - 20);
    if (first.size() <= 32)
        expected = first;
    EXPECT_EQ(doc->Title(), expected + " and " +
                                (second.size() <= 32 ? second
                                                     : second.substr(0, 9) + "..." +
                                                           second.substr(second.size() - 20)));
    EXPECT_TRUE(messages_.empty());
    delete doc;
}

TEST_F(FileComparisonDocTest, MissingFilesShowNoMessage)
{
    bool deleted = false;
    auto* doc = new ObservedDoc(deleted);
    std::string second = Write("b.txt", "x\ny\n");
    EXPECT_EQ(doc->CompareFiles(Missing("gone.txt").c_str(), second.c_str(), -1, 0, 0),
              DiffErrors::FirstFileMissing);
    EXPECT_EQ(doc->GetLastError(), DiffErrors::FirstFileMissing);
    ASSERT_NE(doc->GetResults(), nullptr);  // the second file against an empty one
    EXPECT_EQ(doc->GetLineState(1, 0), 2);
    EXPECT_NE(doc->Title().find(" and "), std::string::npos);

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

TEST_F(FileComparisonDocTest, OtherErrorsAreReportedInAMessageBox)
{
    bool deleted = false;
    auto* doc = new ObservedDoc(deleted);
    std::string second = Write("b.txt", "two\n");
    // A (sparse) file over 4 GiB cannot be compared: sizes are 32-bit.
    std::string first = folder_ + "\\huge.txt";
    files_.push_back(first);
    HANDLE file = CreateFileA(first.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr);
    ASSERT_NE(file, INVALID_HANDLE_VALUE);
    LARGE_INTEGER size;
    size.QuadPart = 0x100000001LL;
    ASSERT_TRUE(SetFilePointerEx(file, size, nullptr, FILE_BEGIN) && SetEndOfFile(file));
    CloseHandle(file);

    long error = doc->CompareFiles(first.c_str(), second.c_str(), -1, 0, 0);
    EXPECT_EQ(error, DiffErrors::OutOfMemory);
    ASSERT_EQ(messages_.size(), 1u);
    EXPECT_EQ(messages_[0].caption, "Lumaro");
    EXPECT_EQ(messages_[0].style, static_cast<UINT>(MB_ICONWARNING | MB_SETFOREGROUND));
    EXPECT_EQ(messages_[0].text, "While calculating the differences between \"" + first + "\", and \"" +
                                     second + "\", " + DiffErrors::GetMessage(static_cast<int>(error)));
    EXPECT_EQ(doc->GetResults(), nullptr);
    EXPECT_FALSE(deleted);  // CompareFiles never closes the document
    delete doc;
}

TEST_F(FileComparisonDocTest, IgnoringCaseMakesFilesIdentical)
{
    CFileComparisonDoc doc;
    std::string first = Write("a.txt", "Alpha\n");
    std::string second = Write("b.txt", "alpha\n");
    doc.CompareFiles(first.c_str(), second.c_str(), -1, 0, 0);
    EXPECT_EQ(doc.GetComparisonResult(), 1);
    doc.CompareFiles(first.c_str(), second.c_str(), -1, 0, 1);
    EXPECT_EQ(doc.GetComparisonResult(), 0);
}

TEST_F(FileComparisonDocTest, TabsExpandOnlyWhenAsked)
{
    CFileComparisonDoc doc;
    std::string first = Write("a.txt", "\tx\n");
    std::string second = Write("b.txt", "    x\n");
    doc.CompareFiles(first.c_str(), second.c_str(), -1, 0, 0);
    EXPECT_EQ(doc.GetComparisonResult(), 1);
    doc.CompareFiles(first.c_str(), second.c_str(), 4, 0, 0);
    EXPECT_EQ(doc.GetComparisonResult(), 0);
}

TEST_F(FileComparisonDocTest, PanelTitlesNameTheDocument)
{
    CFileComparisonDoc doc;
    doc.SetPanelTitles("Old", "New");
    EXPECT_EQ(doc.Title(), "Old and New");
    std::string first = Write("a.txt", "1\n");
    doc.CompareFiles(first.c_str(), first.c_str(), -1, 0, 0);
    EXPECT_EQ(doc.Title(), "Old and New");
}

}  // namespace
