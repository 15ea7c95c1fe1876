// The merge editor's view in a real frame under Wine: filling its rich-edit
// control from a comparison, moving between style changes, searching and
// saving with either line end.
#include <windows.h>

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

#include "engine/diff_results.h"
#include "framework/frame_window.h"
#include "merge/file_merge_doc.h"
#include "merge/file_merge_view.h"
#include "merge/merge_editor_source.h"
#include "merge/merge_selection.h"
#include "options/settings_store.h"
#include "resources/resource_ids.h"
#include "shell/common/application_services.h"

namespace {

class TestServices : public ApplicationServices {
public:
    CSettingsStore& Settings() override { return settings; }
    void RegisterIdleHandler(IdleHandler*) override {}
    void UnregisterIdleHandler(IdleHandler*) override {}
    void NotifySettingsChanged() override {}
    RECT ActiveTabScreenRect() const override { return RECT{}; }
    void FrameActivationChanged(FrameWindow*, FrameActivation) override {}

    CSettingsStore settings;
};

class TextSource : public MergeEditorSource {
public:
    TextSource(const std::string& first, const std::string& second) : first_(first), second_(second)
    {
        results_.CompareTexts(DiffResults::Lines, 0, first_.data(), static_cast<uint32_t>(first_.size()),
                              second_.data(), static_cast<uint32_t>(second_.size()));
        selection.sides[0].assign(results_.GetBlockCount(), 1);
        selection.sides[1].assign(results_.GetBlockCount(), 0);
    }
    const DiffResults* MergeResults() const override { return &results_; }
    const MergeSelection& ChosenBlocks() const override { return selection; }
    std::string MergePath(int side) const override { return side ? "C:\\b.txt" : "C:\\a.txt"; }
    std::string MergeDisplayName(int side) const override { return side ? "b.txt" : "a.txt"; }

    MergeSelection selection;

private:
    std::string first_, second_;
    DiffResults results_;
};

std::string ReadFile(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

class MergeEditorWindowTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        WNDCLASSA viewClass{};
        viewClass.lpfnWndProc = DefWindowProcA;
        viewClass.hInstance = GetModuleHandleA(nullptr);
        viewClass.hCursor = LoadCursorA(nullptr, IDC_ARROW);
        viewClass.lpszClassName = "Lumaro::ViewClass";
        RegisterClassA(&viewClass);

        document_ = new CFileMergeDoc;
        frame_ = new FrameWindow;
        FrameCreateContext context;
        context.document = document_;
        context.newView = [] { return new CFileMergeView; };
        ASSERT_TRUE(frame_->LoadFrame(IDR_FILE_MERGE, WS_OVERLAPPEDWINDOW, nullptr, &context, nullptr));
        frame_->InitialUpdateFrame(document_, true);
        SetWindowPos(frame_->Handle(), nullptr, 0, 0, 600, 400, SWP_NOZORDER);
        view_ = dynamic_cast<CFileMergeView*>(frame_->ActiveView());
        ASSERT_NE(view_, nullptr);

        char temp[MAX_PATH];
        GetTempPathA(MAX_PATH, temp);
        folder_ = std::string(temp) + "lumaro-merge-editor-test\\";
        CreateDirectoryA(folder_.c_str(), nullptr);
    }
    void TearDown() override
    {
        if (frame_ && frame_->Handle())
            frame_->Destroy();
        DeleteFileA((folder_ + "out.txt").c_str());
        RemoveDirectoryA(folder_.c_str());
    }
    std::string Text() const
    {
        HWND edit = view_->EditControl().Handle();
        std::string text(static_cast<size_t>(GetWindowTextLengthA(edit)) + 1, '\0');
        text.resize(static_cast<size_t>(GetWindowTextA(edit, &text[0], static_cast<int>(text.size()))));
        return text;
    }
    int CaretLine() const
    {
        CMergeEditCtrl& edit = view_->EditControl();
        return edit.LineFromChar(edit.Selection().cpMax);
    }

    TestServices services_;
    CFileMergeDoc* document_ = nullptr;
    FrameWindow* frame_ = nullptr;
    CFileMergeView* view_ = nullptr;
    std::string folder_;
};

TEST_F(MergeEditorWindowTest, FillsTheChosenLinesUnmodifiedWithTheCaretOnTheFirstStyleChange)
{
    TextSource source("same\r\nold \\{x}\r\nsame 2\r\n", "same\r\nnew\r\nsame 2\r\n");
    source.selection.sides[1].assign(source.selection.sides[1].size(), 1);
    view_->FillFromComparison(source);
    EXPECT_EQ(Text().substr(0, 43), "same\r\nsame\r\nold \\{x}\r\nnew\r\nsame 2\r\nsame 2\r\n");
    EXPECT_EQ(document_->Title(), "a.txt and b.txt - File Merge");
    EXPECT_FALSE(document_->IsModified());
    EXPECT_EQ(SendMessageA(view_->EditControl().Handle(), EM_CANUNDO, 0, 0), 0);
    // Lines of both files: the caret starts where the second file's style
    // begins, and walks from change to change.
    EXPECT_EQ(CaretLine(), 1);
    EXPECT_TRUE(view_->MoveToStyleChange(+1));
    EXPECT_EQ(CaretLine(), 2);
    EXPECT_TRUE(view_->MoveToStyleChange(+1));
    EXPECT_EQ(CaretLine(), 3);
    EXPECT_TRUE(view_->MoveToStyleChange(-1));
    EXPECT_EQ(CaretLine(), 2);
    EXPECT_GT(view_->TabWidth(), 0);
    // Typing marks the document changed.
    SendMessageA(view_->EditControl().Handle(), EM_REPLACESEL, TRUE, reinterpret_cast<LPARAM>("x"));
    EXPECT_TRUE(document_->IsModified());
}

TEST_F(MergeEditorWindowTest, LongerTextThanTheControlsDefaultLimitArrivesWhole)
{
    std::string text;
    for (int i = 0; i < 5000; ++i)
        text += "line number " + std::to_string(i) + " of a long merged file\r\n";
    TextSource source(text, text);
    view_->FillFromComparison(source);
    EXPECT_EQ(view_->EditControl().LineFromChar(view_->EditControl().TextLength()), 5000);
    EXPECT_EQ(Text().substr(0, text.size()), text);
}

TEST_F(MergeEditorWindowTest, SavesWithCrLfOrLfAndIsUnmodifiedAfterwards)
{
    TextSource source("one\r\ntwo\r\n", "one\r\ntwo\r\n");
    view_->FillFromComparison(source);
    CMergeEditCtrl& edit = view_->EditControl();
    edit.SetSelection(0, 0);
    edit.ReplaceSelection("a\rb ", true);  // a lone CR, as a user may paste it
    ASSERT_TRUE(document_->IsModified());
    const std::string saved = Text();
    const std::string path = folder_ + "out.txt";

    ASSERT_TRUE(view_->SaveTo(path, true));
    EXPECT_EQ(ReadFile(path), saved);
    EXPECT_FALSE(document_->IsModified());

    ASSERT_TRUE(view_->SaveTo(path, false));
    std::string lf = saved;
    for (size_t at; (at = lf.find("\r\n")) != std::string::npos;)
        lf.erase(at, 1);
    EXPECT_EQ(ReadFile(path), lf);
}

TEST_F(MergeEditorWindowTest, FindSearchesFromTheSelectionsEndThenFromTheStart)
{
    TextSource source("ab ab ab ab\r\n", "ab ab ab ab\r\n");
    view_->FillFromComparison(source);
    CMergeEditCtrl& edit = view_->EditControl();
    edit.SetSelection(3, 8);  // "ab ab"
    EXPECT_TRUE(view_->FindInText("ab", true, false));
    EXPECT_EQ(edit.Selection().cpMin, 9);  // from the selection's end
    EXPECT_TRUE(view_->FindInText("ab", true, false));
    EXPECT_EQ(edit.Selection().cpMin, 0);  // then from the start
    EXPECT_FALSE(view_->FindInText("zz", true, false));
}

// Hint 2 (options changed) takes MergeEditorWordWrap over: a long line
// wraps in the window's width, or stays one line with a horizontal bar.
TEST_F(MergeEditorWindowTest, WordWrapFollowsTheSettings)
{
    const std::string line = std::string(400, 'w') + "\r\n";
    TextSource source(line, line);
    view_->FillFromComparison(source);
    CMergeEditCtrl& edit = view_->EditControl();
    const int wrapped = edit.LineCount();
    services_.settings.SetInteger(IntegerSlot::MergeEditorWordWrap, 0);
    view_->OnUpdate(nullptr, 2);
    EXPECT_LT(edit.LineCount(), wrapped);
    EXPECT_NE(GetWindowLongPtrA(edit.Handle(), GWL_STYLE) & WS_HSCROLL, 0);
    services_.settings.SetInteger(IntegerSlot::MergeEditorWordWrap, 1);
    view_->OnUpdate(nullptr, 2);
    EXPECT_EQ(edit.LineCount(), wrapped);
}

// New styles in the options reach the lines already shown, each line by the
// style it had, typed lines included; the text, the caret and the modified
// state stay.
TEST_F(MergeEditorWindowTest, NewStylesAndTabWidthReachTheShownLines)
{
    TextSource source("same\r\nold\r\n", "same\r\nnew\r\n");
    source.selection.sides[1].assign(source.selection.sides[1].size(), 1);
    view_->FillFromComparison(source);
    CMergeEditCtrl& edit = view_->EditControl();
    auto lineFormat = [&edit](int line) {
        const LONG start = edit.LineIndex(line);
        edit.SetSelection(start, start + 1);
        return edit.SelectionFormat();
    };
    // Lines: same (first), same (second), old (changed, first), new (changed, second).
    const CHARFORMATA secondChanged = lineFormat(3);
    edit.SetSelection(0, 0);
    SendMessageA(edit.Handle(), EM_REPLACESEL, TRUE, reinterpret_cast<LPARAM>("typed "));
    ASSERT_TRUE(document_->IsModified());
    const std::string text = Text();
    const int tabWidth = view_->TabWidth();

    CSettingsStore& settings = services_.settings;
    settings.SetInteger(MergeOption(IntegerSlot::UnchangedMergeFgnd, 0), 0x00AA00);
    settings.SetString(MergeOption(StringSlot::ChangedMergeFont, 0), "-21,0,0,0,700,0,0,0,0,3,2,1,49,Courier New");
    settings.SetInteger(IntegerSlot::ExpandTabsTo, 2 * settings.GetInteger(IntegerSlot::ExpandTabsTo));
    edit.SetSelection(3, 3);
    view_->OnUpdate(nullptr, 2);

    EXPECT_EQ(Text(), text);
    EXPECT_TRUE(document_->IsModified());
    const CHARRANGE caret = edit.Selection();
    EXPECT_EQ(caret.cpMin, 3);
    EXPECT_EQ(caret.cpMax, 3);
    EXPECT_EQ(lineFormat(0).crTextColor, COLORREF{0x00AA00});  // the typed words too
    EXPECT_EQ(lineFormat(1).crTextColor, COLORREF{0x0000FF});
    const CHARFORMATA firstChanged = lineFormat(2);
    EXPECT_TRUE(firstChanged.dwEffects & CFE_BOLD);
    EXPECT_GT(firstChanged.yHeight, secondChanged.yHeight);
    const CHARFORMATA stillSecondChanged = lineFormat(3);
    EXPECT_EQ(stillSecondChanged.yHeight, secondChanged.yHeight);
    EXPECT_EQ(stillSecondChanged.crTextColor, secondChanged.crTextColor);
    EXPECT_GT(view_->TabWidth(), tabWidth);
}

}  // namespace
