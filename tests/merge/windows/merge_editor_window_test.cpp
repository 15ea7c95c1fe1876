// The merge editor's view in a real frame under Wine: filling its rich-edit
// control from a comparison, moving between style changes, searching and
// saving with either line end.
#include <windows.h>

#include <dlgs.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "engine/diff_results.h"
#include "find/replace_text_dialog.h"
#include "framework/app_base.h"
#include "framework/frame_window.h"
#include "merge/file_merge_doc.h"
#include "merge/file_merge_view.h"
#include "merge/merge_editor_source.h"
#include "merge/merge_rtf_styles.h"
#include "merge/merge_selection.h"
#include "options/settings_store.h"
#include "resources/resource_ids.h"
#include "shell/common/application_services.h"
#include "tests/merge/windows/merge_editor_test_window.h"

namespace {

std::string ReadFile(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

// The save dialog's name while a test waits in it; the timer below types it
// and presses Save.
std::string g_saveName;
UINT_PTR g_saveTimer = 0;

BOOL CALLBACK FillSaveDialog(HWND window, LPARAM)
{
    char caption[64] = "";
    GetWindowTextA(window, caption, sizeof caption);
    if (!IsWindowVisible(window) || std::string(caption) != "Save Merged File")
        return TRUE;
    const int nameField = GetDlgItem(window, cmb13) ? cmb13 : edt1;
    SetDlgItemTextA(window, nameField, g_saveName.c_str());
    PostMessageA(window, WM_COMMAND, IDOK, 0);
    KillTimer(nullptr, g_saveTimer);
    g_saveTimer = 0;
    return FALSE;
}

VOID CALLBACK AnswerSaveDialog(HWND, UINT, UINT_PTR, DWORD)
{
    EnumThreadWindows(GetCurrentThreadId(), FillSaveDialog, 0);
}

// Names the file in the next save dialog of this thread.
void AnswerNextSaveDialog(const std::string& path)
{
    g_saveName = path;
    g_saveTimer = SetTimer(nullptr, 0, 100, AnswerSaveDialog);
}

// Answers the program's message boxes as told, IDOK otherwise, and keeps
// what they said.
class AnsweringApp : public AppBase {
public:
    struct Box {
        UINT id;
        std::string text;
        UINT style;
    };

    int DoMessageBox(const std::string& text, UINT style, UINT helpContext) override
    {
        boxes.push_back({helpContext, text, style});
        return answer;
    }

    int answer = IDOK;
    std::vector<Box> boxes;

protected:
    bool InitInstance() override { return true; }
};

class MergeEditorWindowTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(window_.Open(600, 400));
        document_ = window_.document;
        frame_ = window_.frame;
        view_ = window_.view;

        char temp[MAX_PATH];
        GetTempPathA(MAX_PATH, temp);
        folder_ = std::string(temp) + "lumaro-merge-editor-test\\";
        CreateDirectoryA(folder_.c_str(), nullptr);
    }
    void TearDown() override
    {
        window_.Close();
        for (const char* name : {"out.txt", "saved.txt"})
            DeleteFileA((folder_ + name).c_str());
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

    MergeTestServices services_;
    AnsweringApp app_;
    MergeEditorTestWindow window_;
    CFileMergeDoc* document_ = nullptr;
    FrameWindow* frame_ = nullptr;
    CFileMergeView* view_ = nullptr;
    std::string folder_;
};

TEST_F(MergeEditorWindowTest, FillsTheChosenLinesUnmodifiedWithTheCaretOnTheFirstStyleChange)
{
    MergeTextSource source("same\r\nold \\{x}\r\nsame 2\r\n", "same\r\nnew\r\nsame 2\r\n");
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

// What a reader of the control sees of one line.
struct LineLook {
    std::string text;
    DWORD effects;
    LONG height;
    COLORREF colour;
    std::string face;
    std::vector<LONG> tabs;
};

std::vector<LineLook> ReadLines(HWND edit)
{
    std::vector<LineLook> lines;
    const int count = static_cast<int>(SendMessageA(edit, EM_GETLINECOUNT, 0, 0));
    for (int line = 0; line < count; ++line) {
        const LONG start = static_cast<LONG>(SendMessageA(edit, EM_LINEINDEX, line, 0));
        const LONG length = static_cast<LONG>(SendMessageA(edit, EM_LINELENGTH, start, 0));
        std::string text(static_cast<size_t>(length) + 1, '\0');
        TEXTRANGEA range{{start, start + length}, &text[0]};
        text.resize(static_cast<size_t>(SendMessageA(edit, EM_GETTEXTRANGE, 0, reinterpret_cast<LPARAM>(&range))));
        LineLook look{text, 0, 0, 0, "", {}};
        // The format of every character of the line: each must be the same.
        for (LONG at = start; at <= start + (length ? length - 1 : 0); ++at) {
            CHARRANGE one{at, at + 1};
            SendMessageA(edit, EM_EXSETSEL, 0, reinterpret_cast<LPARAM>(&one));
            CHARFORMATA format{};
            format.cbSize = sizeof format;
            SendMessageA(edit, EM_GETCHARFORMAT, SCF_SELECTION, reinterpret_cast<LPARAM>(&format));
            const DWORD effects = format.dwEffects & (CFE_BOLD | CFE_ITALIC | CFE_UNDERLINE | CFE_STRIKEOUT);
            if (at == start) {
                look.effects = effects;
                look.height = format.yHeight;
                look.colour = format.crTextColor;
                look.face = format.szFaceName;
            } else if (effects != look.effects || format.yHeight != look.height || format.crTextColor != look.colour) {
                look.face = "mixed formats";
            }
        }
        PARAFORMAT paragraph{};
        paragraph.cbSize = sizeof paragraph;
        SendMessageA(edit, EM_GETPARAFORMAT, 0, reinterpret_cast<LPARAM>(&paragraph));
        look.tabs.assign(paragraph.rgxTabs, paragraph.rgxTabs + paragraph.cTabCount);
        lines.push_back(look);
    }
    return lines;
}

// The stream sets a style once per run of lines and brings the tab stops
// with its first paragraph. The control must look exactly as when every
// line sets its style and the tab stops are set on the whole text
// afterwards: same text, same format on every character, same tab stops.
TEST_F(MergeEditorWindowTest, RunsOfOneStyleLookLikeAFormatPerLine)
{
    SetDistinctMergeStyles(services_.settings);
    const char* const* fonts = kDistinctMergeFonts;
    const COLORREF* colours = kDistinctMergeColours;
    // Runs of several lines in one style, a run across a block with nothing
    // chosen, one-line runs, both sides of a changed block, tabs and the
    // characters RTF escapes.
    MergeTextSource source(
        "same 1\r\nsame\t2\r\nold {a}\r\nold \\b\r\nsame 3\r\ngone 1\r\ngone 2\r\nsame 4\r\n"
        "same 5\r\nx\r\nsame 6\r\n",
        "same 1\r\nsame\t2\r\nnew\r\nsame 3\r\nsame 4\r\nadded\r\nsame 5\r\ny\r\nsame 6\r\n");
    // Blocks: unchanged, changed, unchanged, removed, unchanged, inserted,
    // unchanged, changed, unchanged.
    ASSERT_EQ(source.selection.sides[0].size(), 9u);
    source.selection.sides[0] = {1, 1, 1, 1, 1, 0, 0, 0, 0};
    source.selection.sides[1] = {1, 1, 0, 0, 0, 1, 1, 0, 1};
    view_->FillFromComparison(source);
    const std::vector<LineLook> filled = ReadLines(view_->EditControl().Handle());

    // The same lines with a format per line, in a control of the same kind.
    HWND reference = CreateWindowExA(WS_EX_CLIENTEDGE, "RICHEDIT", "", WS_CHILD | WS_VSCROLL | ES_MULTILINE, 1, 0, 580,
                                     360, view_->Handle(), nullptr, GetModuleHandleA(nullptr), nullptr);
    ASSERT_NE(reference, nullptr);
    SendMessageA(reference, EM_EXLIMITTEXT, 0, 0x40000000);
    HDC dc = GetDC(view_->EditControl().Handle());
    const int dpi = GetDeviceCaps(dc, LOGPIXELSY);
    ReleaseDC(view_->EditControl().Handle(), dc);
    MergeRtfStyle styles[kMergeStyleCount];
    for (int style = 0; style < kMergeStyleCount; ++style)
        styles[style] = MakeMergeRtfStyle(style, MergeFontFields(fonts[style], dpi), colours[style], dpi);
    const struct {
        const char* text;
        int style;
    } lines[] = {{"same 1", 0},    {"same\t2", 0}, {"same 1", 1}, {"same\t2", 1}, {"old \\{a\\}", 2},
                 {"old \\\\b", 2}, {"new", 3},     {"same 3", 0}, {"gone 1", 4},  {"gone 2", 4},
                 {"same 4", 0},    {"added", 5},   {"same 5", 1}, {"same 6", 1}};
    std::string rtf = FormatMergeRtfHeader(styles);
    for (size_t i = 0; i < sizeof lines / sizeof lines[0]; ++i) {
        const MergeRtfStyle& style = styles[lines[i].style];
        rtf += (i == 0 ? style.firstLinePrefix : style.nextLinePrefix) + lines[i].text + style.switchOff + "\r\n";
    }
    rtf += "\\par\r\n\\par\\plain}";
    struct Reader {
        std::string text;
        size_t at = 0;
        static DWORD CALLBACK Read(DWORD_PTR cookie, LPBYTE buffer, LONG size, LONG* filled)
        {
            auto* self = reinterpret_cast<Reader*>(cookie);
            const size_t count = std::min(self->text.size() - self->at, static_cast<size_t>(size));
            std::copy_n(self->text.data() + self->at, count, buffer);
            self->at += count;
            *filled = static_cast<LONG>(count);
            return 0;
        }
    } reader{rtf};
    EDITSTREAM stream{reinterpret_cast<DWORD_PTR>(&reader), 0, Reader::Read};
    SendMessageA(reference, EM_STREAMIN, SF_RTF, reinterpret_cast<LPARAM>(&stream));
    PARAFORMAT tabs{};
    tabs.cbSize = sizeof tabs;
    tabs.dwMask = PFM_TABSTOPS;
    tabs.cTabCount = MAX_TAB_STOPS;
    for (int i = 0; i < MAX_TAB_STOPS; ++i)
        tabs.rgxTabs[i] = (i + 1) * view_->TabWidth();
    CHARRANGE all{0, -1};
    SendMessageA(reference, EM_EXSETSEL, 0, reinterpret_cast<LPARAM>(&all));
    SendMessageA(reference, EM_SETPARAFORMAT, 0, reinterpret_cast<LPARAM>(&tabs));
    const std::vector<LineLook> expected = ReadLines(reference);
    DestroyWindow(reference);

    ASSERT_EQ(filled.size(), expected.size());
    for (size_t line = 0; line < filled.size(); ++line) {
        SCOPED_TRACE("line " + std::to_string(line) + " \"" + filled[line].text + "\"");
        EXPECT_EQ(filled[line].text, expected[line].text);
        EXPECT_EQ(filled[line].effects, expected[line].effects);
        EXPECT_EQ(filled[line].height, expected[line].height);
        EXPECT_EQ(filled[line].colour, expected[line].colour);
        EXPECT_EQ(filled[line].face, expected[line].face);
        EXPECT_EQ(filled[line].tabs, expected[line].tabs);
    }
    // And the styles are really there: each line has its style's colour,
    // and every paragraph has the 32 tab stops.
    for (size_t line = 0; line < sizeof lines / sizeof lines[0]; ++line)
        EXPECT_EQ(filled[line].colour, colours[lines[line].style]) << "line " << line;
    EXPECT_EQ(filled.back().tabs.size(), 32u);
    EXPECT_EQ(filled.back().tabs[31], 32 * view_->TabWidth());
}

TEST_F(MergeEditorWindowTest, LongerTextThanTheControlsDefaultLimitArrivesWhole)
{
    std::string text;
    for (int i = 0; i < 5000; ++i)
        text += "line number " + std::to_string(i) + " of a long merged file\r\n";
    MergeTextSource source(text, text);
    view_->FillFromComparison(source);
    ASSERT_TRUE(PumpUntilFilled(*view_));
    EXPECT_EQ(view_->EditControl().LineFromChar(view_->EditControl().TextLength()), 5000);
    EXPECT_EQ(Text().substr(0, text.size()), text);
}

TEST_F(MergeEditorWindowTest, SavesWithCrLfOrLfAndIsUnmodifiedAfterwards)
{
    MergeTextSource source("one\r\ntwo\r\n", "one\r\ntwo\r\n");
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
    MergeTextSource source("ab ab ab ab\r\n", "ab ab ab ab\r\n");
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
    MergeTextSource source(line, line);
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
    MergeTextSource source("same\r\nold\r\n", "same\r\nnew\r\n");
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

// Replace: the selection, whatever it holds, becomes the replacement (which
// can be undone), then the next occurrence is selected; with nothing selected
// it only finds.
TEST_F(MergeEditorWindowTest, ReplaceChangesTheSelectionThenFindsTheNext)
{
    MergeTextSource source("ab x ab\r\n", "ab x ab\r\n");
    view_->FillFromComparison(source);
    CMergeEditCtrl& edit = view_->EditControl();
    CReplaceTextDialog dialog(frame_->Handle(), view_, &services_.settings);
    ASSERT_TRUE(dialog.CreateModeless(frame_->Handle()));
    SetDlgItemTextA(dialog.Handle(), IDC_FIND_TEXT, "ab");
    SetDlgItemTextA(dialog.Handle(), IDC_REPLACE_TEXT, "A-B");

    struct Step {
        LONG selectFrom, selectTo;
        const char* text;
        LONG foundFrom, foundTo;
        bool found;
    };
    const Step steps[] = {
        {0, 0, "ab x ab\r\n", 0, 2, true},        // nothing selected: only finds
        {0, 2, "A-B x ab\r\n", 6, 8, true},       // the match becomes the replacement
        {4, 5, "A-B A-B ab\r\n", 8, 10, true},    // so does a selection that is no match
        {8, 10, "A-B A-B A-B\r\n", 0, 0, false},  // the last one: nothing is left to find
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.text);
        edit.SetSelection(step.selectFrom, step.selectTo);
        EXPECT_EQ(view_->Replace(dialog), step.found);
        EXPECT_EQ(Text().substr(0, std::string(step.text).size()), step.text);
        if (step.found) {
            EXPECT_EQ(edit.Selection().cpMin, step.foundFrom);
            EXPECT_EQ(edit.Selection().cpMax, step.foundTo);
        }
    }
    EXPECT_TRUE(document_->IsModified());
    // Undo takes the last replacement back.
    SendMessageA(edit.Handle(), EM_UNDO, 0, 0);
    EXPECT_EQ(Text().substr(0, 12), "A-B A-B ab\r\n");

    // The dialog's Replace button does the same.
    edit.SetSelection(8, 10);
    SendMessageA(dialog.Handle(), WM_COMMAND, MAKEWPARAM(IDC_REPLACE, BN_CLICKED), 0);
    EXPECT_EQ(Text().substr(0, 13), "A-B A-B A-B\r\n");
    DestroyWindow(dialog.Handle());
}

// Closing a changed editor and answering Yes to 3014 saves through the save
// dialog, then closes the window.
TEST_F(MergeEditorWindowTest, YesToSaveChangesSavesThenCloses)
{
    MergeTextSource source("one\r\ntwo\r\n", "one\r\ntwo\r\n");
    view_->FillFromComparison(source);
    view_->EditControl().SetSelection(0, 0);
    view_->EditControl().ReplaceSelection("new ", true);
    ASSERT_TRUE(document_->IsModified());
    const std::string expected = Text();
    const std::string path = folder_ + "saved.txt";
    HWND frame = frame_->Handle();

    app_.answer = IDYES;
    AnswerNextSaveDialog(path);
    SendMessageA(frame, WM_CLOSE, 0, 0);
    ASSERT_EQ(app_.boxes.size(), 1u);
    EXPECT_EQ(app_.boxes[0].id, static_cast<UINT>(IDS_SAVE_EDITOR_CHANGES));
    EXPECT_EQ(app_.boxes[0].text, "Do you want to save the changes you have made in this window?");
    EXPECT_EQ(app_.boxes[0].style, static_cast<UINT>(MB_YESNOCANCEL | MB_ICONQUESTION));
    EXPECT_EQ(ReadFile(path), expected);
    EXPECT_FALSE(IsWindow(frame));
    if (!IsWindow(frame))
        window_ = MergeEditorTestWindow();  // gone with its view and document
}

// Yes, but the save fails (no free temporary name beside the target: 3007
// with error 13): the editor stays open and changed, and no file is made.
TEST_F(MergeEditorWindowTest, YesToSaveChangesKeepsTheEditorWhenTheSaveFails)
{
    const std::string full = folder_ + "full\\";
    CreateDirectoryA(full.c_str(), nullptr);
    // More names than the run's temporary-name counter can pass.
    for (int i = 1; i <= 400; ++i)
        std::ofstream(full + "tmp" + std::to_string(i)).put('t');

    MergeTextSource source("one\r\n", "one\r\n");
    view_->FillFromComparison(source);
    view_->EditControl().ReplaceSelection("x", true);
    HWND frame = frame_->Handle();
    app_.answer = IDYES;
    AnswerNextSaveDialog(full + "target.txt");
    SendMessageA(frame, WM_CLOSE, 0, 0);

    ASSERT_EQ(app_.boxes.size(), 2u);
    EXPECT_EQ(app_.boxes[1].id, static_cast<UINT>(IDS_CANT_CREATE_FILE));
    EXPECT_EQ(app_.boxes[1].text.rfind("Can't open or create the file " + full + "tmp", 0), 0u) << app_.boxes[1].text;
    EXPECT_NE(app_.boxes[1].text.find("\n\nError (13) - "), std::string::npos) << app_.boxes[1].text;
    EXPECT_EQ(app_.boxes[1].style & MB_ICONMASK, static_cast<UINT>(MB_ICONERROR));
    EXPECT_TRUE(IsWindow(frame));
    EXPECT_TRUE(document_->IsModified());
    EXPECT_EQ(GetFileAttributesA((full + "target.txt").c_str()), INVALID_FILE_ATTRIBUTES);

    for (int i = 1; i <= 400; ++i)
        DeleteFileA((full + "tmp" + std::to_string(i)).c_str());
    RemoveDirectoryA(full.c_str());
}

// A write that fails (here past a file size limit that CTest sets for this
// case alone): message 3006 with the temporary name, the partial copy
// removed, the target untouched and the text still changed.
TEST_F(MergeEditorWindowTest, WriteErrorShowsCantWriteAndKeepsTheTarget)
{
    const char* limit = std::getenv("LUMARO_TEST_FILE_SIZE_LIMIT_KB");
    if (!limit)
        GTEST_SKIP() << "needs a file size limit (the merge_editor_write_error test)";
    std::string text;
    while (text.size() <= static_cast<size_t>(std::atoi(limit)) * 1024 * 2)
        text += "a line of the merged text that will not fit under the limit\r\n";
    MergeTextSource source(text, text);
    view_->FillFromComparison(source);
    // A long text arrives in slices; the user's edit comes once it is whole.
    ASSERT_TRUE(PumpUntilFilled(*view_));
    view_->EditControl().ReplaceSelection("x", true);
    const std::string path = folder_ + "out.txt";
    std::ofstream(path) << "old";

    EXPECT_FALSE(view_->SaveTo(path, true));
    ASSERT_EQ(app_.boxes.size(), 1u);
    EXPECT_EQ(app_.boxes[0].id, static_cast<UINT>(IDS_CANT_WRITE_FILE));
    EXPECT_EQ(app_.boxes[0].text.rfind("Can't write to " + folder_ + "tmp", 0), 0u) << app_.boxes[0].text;
    EXPECT_NE(app_.boxes[0].text.find("\n\n\nError ("), std::string::npos) << app_.boxes[0].text;
    EXPECT_EQ(app_.boxes[0].style & MB_ICONMASK, static_cast<UINT>(MB_ICONERROR));
    EXPECT_EQ(ReadFile(path), "old");
    EXPECT_TRUE(document_->IsModified());
    WIN32_FIND_DATAA found;
    HANDLE search = FindFirstFileA((folder_ + "tmp*").c_str(), &found);
    EXPECT_EQ(search, INVALID_HANDLE_VALUE) << "left behind: " << found.cFileName;
    if (search != INVALID_HANDLE_VALUE)
        FindClose(search);
}

}  // namespace
