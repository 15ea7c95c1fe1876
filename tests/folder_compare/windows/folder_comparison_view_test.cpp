// The folder comparison window on real folders: a frame with its view, the
// comparison and re-tests running through the job registry on worker
// threads, and the operations that the commands and other programs use.
#include <windows.h>

#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "engine/jobs/file_comparison_doc.h"
#include "folder_compare/folder_comparison_doc.h"
#include "folder_compare/folder_comparison_frame.h"
#include "folder_compare/folder_comparison_view.h"
#include "folder_compare/folder_item.h"
#include "options/settings_store.h"
#include "resources/resource_ids.h"
#include "shell/common/application_services.h"
#include "shell/jobs/job_registry.h"
#include "shell/jobs/job_report_window.h"

namespace {

// Stub application services: hands out its own settings store, counts settings-changed
// notifications, returns an empty tab rectangle and ignores idle handlers and frame activation.
class TestServices : public ApplicationServices {
public:
    CSettingsStore& Settings() override { return settings; }
    void RegisterIdleHandler(IdleHandler*) override {}
    void UnregisterIdleHandler(IdleHandler*) override {}
    void NotifySettingsChanged() override { ++settingsChanged; }
    RECT ActiveTabScreenRect() const override { return RECT{}; }
    void FrameActivationChanged(FrameWindow*, FrameActivation) override {}

    CSettingsStore settings;
    // Goes up by one on each NotifySettingsChanged call.
    int settingsChanged = 0;
};

// One call to the view's showMessage, so tests can check how often the user was told and with
// which help id.
struct Message {
    std::string text;
    UINT helpId;
};

// Each test gets fresh folder trees under the temp path, services for both document types wired to
// the fixture's registry and recorders, and a loaded frame whose active view is the folder
// comparison view.
class FolderComparisonViewTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        char temp[MAX_PATH];
        GetTempPathA(MAX_PATH, temp);
        root_ = std::string(temp) + "lumaro-folder-view-test";
        // Clears leftovers from an earlier run first, so the files written below start from empty
        // folders.
        RemoveTree();
        // Parents come before children because CreateDirectoryA makes only one level; the empty
        // suffix is the root itself.
        for (const char* folder : {"", "\\one", "\\two", "\\one\\sub", "\\two\\sub"})
            CreateDirectoryA((root_ + folder).c_str(), nullptr);
        // One file per row state: identical, differing content, only in one, only in two, and a
        // sub folder with an identical file, giving six rows in all.
        Write("one\\same.txt", "same\n");
        Write("two\\same.txt", "same\n");
        Write("one\\changed.txt", "old\n");
        Write("two\\changed.txt", "new\n");
        Write("one\\removed.txt", "gone\n");
        Write("two\\inserted.txt", "here\n");
        Write("one\\sub\\kept.txt", "kept\n");
        Write("two\\sub\\kept.txt", "kept\n");

        FileComparisonServices fileServices;
        fileServices.jobs = &registry_;
        fileServices.settings = &services_.settings;
        // Messages from file comparisons are dropped; only the folder view's messages are
        // recorded.
        fileServices.showMessage = [](const std::string&, const std::string&, UINT) {};
        CFileComparisonDoc::SetServices(fileServices);

        FolderComparisonServices folderServices;
        folderServices.jobs = &registry_;
        // Gives the view every file comparison opened so far; the selection test expects a second
        // request for the same files to reuse one of these rather than open another.
        folderServices.fileComparisons = [this] { return std::vector<Document*>(opened_.begin(), opened_.end()); };
        // Each comparison the view opens is kept in opened_, so TearDown can close it.
        folderServices.openFileComparison = [this]() -> Document* {
            opened_.push_back(new CFileComparisonDoc);
            return opened_.back();
        };
        // Records the text and help id and answers as if the user pressed OK.
        folderServices.showMessage = [this](const std::string& text, UINT, UINT helpId) {
            messages_.push_back({text, helpId});
            return IDOK;
        };
        CFolderComparisonView::SetServices(folderServices);

        // The class the application registers for its views.
        WNDCLASSA viewClass{};
        viewClass.style = CS_DBLCLKS;
        viewClass.lpfnWndProc = DefWindowProcA;
        viewClass.hInstance = GetModuleHandleA(nullptr);
        viewClass.hCursor = LoadCursorA(nullptr, IDC_ARROW);
        viewClass.lpszClassName = "Lumaro::ViewClass";
        // The return value is ignored, so a failed repeat registration in a later test does not
        // stop setup.
        RegisterClassA(&viewClass);

        document_ = new CFolderComparisonDoc;
        frame_ = new CFolderComparisonFrame;
        FrameCreateContext context;
        context.document = document_;
        context.newView = [] { return new CFolderComparisonView; };
        // An ASSERT in SetUp only leaves SetUp; TearDown still runs, which is why it checks frame_
        // and its handle.
        ASSERT_TRUE(frame_->LoadFrame(IDR_FOLDER_COMPARISON, WS_OVERLAPPEDWINDOW, nullptr, &context, nullptr));
        frame_->InitialUpdateFrame(document_, true);
        // The dynamic_cast yields null if the active view is of another type, which the next
        // assertion catches.
        view_ = dynamic_cast<CFolderComparisonView*>(frame_->ActiveView());
        ASSERT_NE(view_, nullptr);
    }
    void TearDown() override
    {
        // Waits up to 20000 for the registry to report no jobs; as an EXPECT, a timeout is
        // reported but cleanup still goes on.
        EXPECT_TRUE(PumpMessagesUntil([this] { return registry_.JobCount() == 0; }, 20000));
        if (frame_ && frame_->Handle())
            frame_->Destroy();  // the view and the document go with it
        // The fixture created these documents itself, so it closes each one here.
        for (CFileComparisonDoc* doc : opened_)
            doc->OnCloseDocument();
        // Empty services replace the lambdas that capture this fixture before it is destroyed.
        CFolderComparisonView::SetServices({});
        CFileComparisonDoc::SetServices({});
        RemoveTree();
    }

    void Write(const std::string& name, const std::string& text)
    {
        // Binary mode keeps "\n" as written; the temporary stream closes at the end of the
        // statement, so the file is complete before the next step.
        std::ofstream(root_ + "\\" + name, std::ios::binary) << text;
    }
    void RemoveTree()
    {
        // Known files go first, then folders deepest first, since RemoveDirectoryA only removes
        // empty folders; every failure is ignored, so it also works when nothing exists yet.
        const char* files[] = {"one\\same.txt",    "two\\same.txt",     "one\\changed.txt",   "two\\changed.txt",
                               "one\\removed.txt", "two\\inserted.txt", "one\\sub\\kept.txt", "two\\sub\\kept.txt"};
        for (const char* file : files)
            DeleteFileA((root_ + "\\" + file).c_str());
        for (const char* folder : {"\\one\\sub", "\\two\\sub", "\\one", "\\two", ""})
            RemoveDirectoryA((root_ + folder).c_str());
    }
    std::string Folder(const char* side) const { return root_ + "\\" + side; }
    bool CompareAndWait(const std::string& first, const std::string& second)
    {
        view_->CompareFolders(first, second);
        // False if the view is still busy after 20000.
        return PumpMessagesUntil([this] { return !view_->Busy(); }, 20000);
    }
    // The index of the shown row with that relative path, or -1.
    int IndexOf(const std::string& path) const
    {
        // Both columns are checked, so a row with a file on one side only, such as removed.txt or
        // inserted.txt, is found too.
        for (int i = 0; i < view_->NumberOfEntries(); ++i) {
            if (view_->FileEntryName(i, 0) == path || view_->FileEntryName(i, 1) == path)
                return i;
        }
        return -1;
    }

    // Declaration order matters: registry_ takes services_' settings and reports_ takes registry_,
    // so each is built after what it uses and destroyed before it.
    TestServices services_;
    JobRegistry registry_{services_.settings};
    JobReportWindow reports_{registry_};
    std::string root_;
    CFolderComparisonDoc* document_ = nullptr;
    CFolderComparisonFrame* frame_ = nullptr;
    CFolderComparisonView* view_ = nullptr;
    std::vector<CFileComparisonDoc*> opened_;
    std::vector<Message> messages_;
};

TEST_F(FolderComparisonViewTest, RowsAndTheirQueries)
{
    ASSERT_TRUE(CompareAndWait(Folder("one"), Folder("two")));
    EXPECT_TRUE(messages_.empty());
    EXPECT_EQ(view_->ComparisonError(), 0);
    EXPECT_EQ(view_->FolderName(0), Folder("one"));
    char title[512] = "";
    GetWindowTextA(frame_->Handle(), title, sizeof title);
    EXPECT_EQ(std::string(title), document_->Title() + " - Folder Comparison");
    EXPECT_NE(document_->Title().find(" and "), std::string::npos);
    // Six rows: five files plus the row for the sub folder.
    ASSERT_EQ(view_->NumberOfEntries(), 6);

    // A side of -1 is where the file is absent.
    const struct {
        const char* path;
        int first, second;
    } rows[] = {
        {"changed.txt", FolderItemState::Changed, FolderItemState::Changed},
        {"inserted.txt", -1, FolderItemState::Inserted},
        {"removed.txt", FolderItemState::Removed, -1},
        {"same.txt", FolderItemState::Unchanged, FolderItemState::Unchanged},
        {"sub\\", FolderItemState::Folder, FolderItemState::Folder},
        {"sub\\kept.txt", FolderItemState::Unchanged, FolderItemState::Unchanged},
    };
    for (const auto& row : rows) {
        const int index = IndexOf(row.path);
        ASSERT_GE(index, 0) << row.path;
        EXPECT_EQ(view_->FileEntryType(index, 0), row.first) << row.path;
        EXPECT_EQ(view_->FileEntryType(index, 1), row.second) << row.path;
    }
    // Out of range: the neutral answers.
    EXPECT_EQ(view_->FileEntryName(6, 0), "");
    EXPECT_EQ(view_->FileEntryType(-1, 0), -1);
    EXPECT_EQ(view_->FileEntryType(0, 2), -1);
    EXPECT_FALSE(view_->IsEntrySelected(99));
}

TEST_F(FolderComparisonViewTest, SelectingAndComparingTheSelectedFiles)
{
    ASSERT_TRUE(CompareAndWait(Folder("one"), Folder("two")));
    // Only changed.txt exists on both sides with different content; removed.txt and inserted.txt
    // are not counted.
    EXPECT_EQ(view_->SelectChangedFiles(), 1);
    EXPECT_EQ(view_->ItemsSelected(), 1);
    EXPECT_TRUE(view_->IsEntrySelected(IndexOf("changed.txt")));

    // One comparison opens, of the two files, and the row is deselected.
    EXPECT_EQ(view_->CompareSelectedFiles(), 1);
    ASSERT_EQ(opened_.size(), 1u);
    ASSERT_TRUE(PumpMessagesUntil([this] { return opened_[0]->IsComparisonComplete(); }, 20000));
    EXPECT_STREQ(opened_[0]->GetPath(0).c_str(), (Folder("one") + "\\changed.txt").c_str());
    EXPECT_STREQ(opened_[0]->GetPath(1).c_str(), (Folder("two") + "\\changed.txt").c_str());
    EXPECT_EQ(view_->ItemsSelected(), 0);

    // Asked again, the open comparison is refreshed rather than a second opened.
    view_->SetEntrySelected(IndexOf("changed.txt"), true);
    EXPECT_EQ(view_->CompareSelectedFiles(), 1);
    EXPECT_EQ(opened_.size(), 1u);

    // A folder row opens nothing and is deselected.
    view_->SetEntrySelected(IndexOf("sub\\"), true);
    EXPECT_EQ(view_->CompareSelectedFiles(), 0);
    EXPECT_EQ(view_->ItemsSelected(), 0);

    // All six rows are selected, the folder row included.
    EXPECT_EQ(view_->SelectAllFiles(), 6);
    EXPECT_EQ(view_->ItemsSelected(), 6);
    view_->DeselectAllFiles();
    EXPECT_EQ(view_->ItemsSelected(), 0);
}

TEST_F(FolderComparisonViewTest, HidingAndShowingHiddenRows)
{
    ASSERT_TRUE(CompareAndWait(Folder("one"), Folder("two")));
    view_->SetEntrySelected(IndexOf("removed.txt"), true);
    CommandState hide(ID_FOLDER_HIDE_SELECTED);
    // True means the view handled the update; Check is 0 because the selected row is not hidden
    // yet.
    ASSERT_TRUE(view_->OnUpdateCommand(hide));
    EXPECT_TRUE(hide.IsEnabled());
    EXPECT_EQ(hide.Check(), 0);

    EXPECT_TRUE(view_->OnCommand(ID_FOLDER_HIDE_SELECTED));
    // Hiding the one selected row takes the count from 6 to 5.
    EXPECT_EQ(view_->NumberOfEntries(), 5);
    EXPECT_EQ(IndexOf("removed.txt"), -1);

    // Shown hidden, the row is back, and hiding it again would reveal it.
    EXPECT_TRUE(view_->OnCommand(ID_FOLDER_SHOW_HIDDEN));
    EXPECT_EQ(view_->NumberOfEntries(), 6);
    view_->SetEntrySelected(IndexOf("removed.txt"), true);
    CommandState reveal(ID_FOLDER_HIDE_SELECTED);
    view_->OnUpdateCommand(reveal);
    EXPECT_EQ(reveal.Check(), 1);
    // The names hidden stay for a new comparison.
    ASSERT_TRUE(CompareAndWait("", ""));
    EXPECT_EQ(view_->NumberOfEntries(), 6);
    EXPECT_TRUE(view_->OnCommand(ID_FOLDER_SHOW_HIDDEN));
    // Back to 5, because removed.txt is still on the hidden list after the new comparison.
    EXPECT_EQ(view_->NumberOfEntries(), 5);
}

TEST_F(FolderComparisonViewTest, ReTestSeesAnEditedFile)
{
    ASSERT_TRUE(CompareAndWait(Folder("one"), Folder("two")));
    CommandState retest(ID_FOLDER_RETEST_SELECTED);
    view_->OnUpdateCommand(retest);
    // Nothing is selected yet, so re-testing is disabled.
    EXPECT_FALSE(retest.IsEnabled());

    // The edit lands after the first comparison, so only a re-test can see it; the row should turn
    // from Unchanged to Changed.
    Write("two\\same.txt", "edited\n");
    view_->SetEntrySelected(IndexOf("same.txt"), true);
    CommandState enabled(ID_FOLDER_RETEST_SELECTED);
    view_->OnUpdateCommand(enabled);
    EXPECT_TRUE(enabled.IsEnabled());
    view_->RetestSelected();
    ASSERT_TRUE(PumpMessagesUntil([this] { return !view_->Busy(); }, 20000));
    EXPECT_EQ(view_->FileEntryType(IndexOf("same.txt"), 0), FolderItemState::Changed);
    EXPECT_TRUE(messages_.empty());
}

TEST_F(FolderComparisonViewTest, AMissingFolderIsToldOnceWithTheRowsOfTheOther)
{
    const std::string missing = root_ + "\\nowhere";
    // The first folder does not exist, yet the comparison still runs to the end.
    ASSERT_TRUE(CompareAndWait(missing, Folder("two")));
    ASSERT_EQ(messages_.size(), 1u);
    EXPECT_EQ(messages_[0].text, "The folder " + missing + " could not be found.");
    EXPECT_EQ(messages_[0].helpId, unsigned{IDS_FOLDER_NOT_FOUND});
    // Five rows, all from the second folder: the four files at its top and the sub folder with its
    // file, each Inserted on the second side.
    EXPECT_EQ(view_->NumberOfEntries(), 5);
    EXPECT_EQ(view_->FileEntryType(IndexOf("same.txt"), 1), FolderItemState::Inserted);
    EXPECT_NE(view_->ComparisonError(), 0);
}

TEST_F(FolderComparisonViewTest, StopEndsTheJobWithoutAMessage)
{
    // No waiting here, so the job is still running when Busy is checked.
    view_->CompareFolders(Folder("one"), Folder("two"));
    EXPECT_TRUE(view_->Busy());
    // Busy is false at once after Stop, but the job leaves the registry later, hence the pump
    // below.
    view_->Stop();
    EXPECT_FALSE(view_->Busy());
    ASSERT_TRUE(PumpMessagesUntil([this] { return registry_.JobCount() == 0; }, 20000));
    EXPECT_TRUE(messages_.empty());
    // The status bar progress is back at 0 after the stop.
    EXPECT_EQ(frame_->FolderStatusBar().Progress(), 0);
}

TEST_F(FolderComparisonViewTest, PanelTitlesTakeThePlaceOfTheFields)
{
    HWND field = GetDlgItem(view_->Handle(), IDC_FOLDER_FIRST_FIELD);
    ASSERT_TRUE(field);
    EXPECT_TRUE(IsWindowVisible(field));
    // Non-empty titles hide both the path fields and the history lists; empty titles bring the
    // fields back.
    view_->SetPanelTitles("Old", "New");
    EXPECT_FALSE(IsWindowVisible(field));
    EXPECT_FALSE(IsWindowVisible(GetDlgItem(view_->Handle(), IDC_FOLDER_SECOND_HISTORY)));
    view_->SetPanelTitles("", "");
    EXPECT_TRUE(IsWindowVisible(field));

    // The name also goes to the document, and the folder need not exist.
    view_->SetFolderName(1, "C:\\elsewhere");
    EXPECT_EQ(view_->FolderName(1), "C:\\elsewhere");
    EXPECT_EQ(document_->GetFolder(1), "C:\\elsewhere");
}

}  // namespace
