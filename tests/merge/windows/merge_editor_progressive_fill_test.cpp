// A long text fills the merge editor in slices from the message loop: the
// end result must be exactly what one stream gives, and while it fills the
// editor stays safe to use, save and close.
#include <windows.h>

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "framework/app_base.h"
#include "framework/command_target.h"
#include "framework/frame_window.h"
#include "framework/window.h"
#include "merge/file_merge_doc.h"
#include "merge/file_merge_view.h"
#include "merge/merge_rtf_stream.h"
#include "merge/merge_rtf_styles.h"
#include "merge/merge_stream_source.h"
#include "options/settings_store.h"
#include "resources/resource_ids.h"
#include "tests/merge/windows/merge_editor_test_window.h"

namespace {

const char* const* const kFonts = kDistinctMergeFonts;
const COLORREF* const kColours = kDistinctMergeColours;

// lines lines; from firstChange on every 50th differs between the files.
std::string LongText(int lines, int firstChange, bool second)
{
    std::string text;
    for (int i = 0; i < lines; ++i) {
        const std::string line = "line " + std::to_string(i) + "\tof the merged text {x} \\\r\n";
        const bool differs = i >= firstChange && (i - firstChange) % 50 == 0;
        text += differs ? (second ? "new " : "old ") + line : line;
    }
    return text;
}

std::string ReadFile(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

// Dispatches messages one by one until a slice came in (or a second
// passed).
void PumpOneSlice(CFileMergeView& view)
{
    const LONG length = view.EditControl().TextLength();
    const DWORD start = GetTickCount();
    while (view.IsFilling() && view.EditControl().TextLength() == length && GetTickCount() - start < 1000) {
        MSG message;
        if (PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE)) {
            TranslateMessage(&message);
            DispatchMessageA(&message);
        } else
            MsgWaitForMultipleObjects(0, nullptr, FALSE, 20, QS_ALLINPUT);
    }
}

// What a reader of a paragraph sees: the format of its first and last
// characters and of its end, and its tab stops.
struct ParagraphLook {
    CHARFORMATA first, last, end;
    std::vector<LONG> tabs;
};

CHARFORMATA FormatAt(HWND edit, LONG at)
{
    CHARRANGE one{at, at + 1};
    SendMessageA(edit, EM_EXSETSEL, 0, reinterpret_cast<LPARAM>(&one));
    CHARFORMATA format{};
    format.cbSize = sizeof format;
    SendMessageA(edit, EM_GETCHARFORMAT, SCF_SELECTION, reinterpret_cast<LPARAM>(&format));
    return format;
}

std::vector<ParagraphLook> ReadParagraphs(HWND edit, const std::string& text)
{
    std::vector<ParagraphLook> paragraphs;
    LONG start = 0;
    for (size_t end; (end = text.find("\r\n", static_cast<size_t>(start))) != std::string::npos;) {
        const LONG stop = static_cast<LONG>(end);
        ParagraphLook look{
            FormatAt(edit, start), FormatAt(edit, stop > start ? stop - 1 : start), FormatAt(edit, stop), {}};
        PARAFORMAT paragraph{};
        paragraph.cbSize = sizeof paragraph;
        SendMessageA(edit, EM_GETPARAFORMAT, 0, reinterpret_cast<LPARAM>(&paragraph));
        look.tabs.assign(paragraph.rgxTabs, paragraph.rgxTabs + paragraph.cTabCount);
        paragraphs.push_back(look);
        start = stop + 2;
    }
    return paragraphs;
}

void ExpectSameFormat(const CHARFORMATA& filled, const CHARFORMATA& expected, const char* where)
{
    constexpr DWORD kEffects = CFE_BOLD | CFE_ITALIC | CFE_UNDERLINE | CFE_STRIKEOUT;
    EXPECT_EQ(filled.dwEffects & kEffects, expected.dwEffects & kEffects) << where;
    EXPECT_EQ(filled.yHeight, expected.yHeight) << where;
    EXPECT_EQ(filled.crTextColor, expected.crTextColor) << where;
    EXPECT_STREQ(filled.szFaceName, expected.szFaceName) << where;
}

class ProgressiveFillTest : public ::testing::Test {
protected:
    class QuietApp : public AppBase {
    public:
        int DoMessageBox(const std::string& text, UINT, UINT) override
        {
            boxes.push_back(text);
            return IDNO;
        }
        std::vector<std::string> boxes;

    protected:
        bool InitInstance() override { return true; }
    };

    void SetUp() override
    {
        SetDistinctMergeStyles(services_.settings);
        ASSERT_TRUE(window_.Open(600, 400));
        view_ = window_.view;
        document_ = window_.document;
    }
    void TearDown() override { window_.Close(); }

    // The text of one stream of the whole source, in a control of the same
    // kind and size.
    HWND OneStreamReference(const MergeTextSource& source)
    {
        HWND reference = CreateWindowExA(WS_EX_CLIENTEDGE, "RICHEDIT", "", WS_CHILD | WS_VSCROLL | ES_MULTILINE, 1, 0,
                                         580, 360, view_->Handle(), nullptr, GetModuleHandleA(nullptr), nullptr);
        SendMessageA(reference, EM_EXLIMITTEXT, 0, 0x40000000);
        HDC dc = GetDC(view_->EditControl().Handle());
        const int dpi = GetDeviceCaps(dc, LOGPIXELSY);
        ReleaseDC(view_->EditControl().Handle(), dc);
        MergeRtfStyle styles[kMergeStyleCount];
        for (int style = 0; style < kMergeStyleCount; ++style)
            styles[style] = MakeMergeRtfStyle(style, MergeFontFields(kFonts[style], dpi), kColours[style], dpi);
        ComparisonStreamSource lines(*source.MergeResults(), source.ChosenBlocks());
        MergeRtfStream stream(lines, styles);
        stream.State().tabWidth = view_->TabWidth();
        struct Reader {
            static DWORD CALLBACK Read(DWORD_PTR cookie, LPBYTE buffer, LONG size, LONG* filled)
            {
                size_t count = 0;
                const int end = reinterpret_cast<MergeRtfStream*>(cookie)->Fill(reinterpret_cast<char*>(buffer),
                                                                                static_cast<size_t>(size), count);
                *filled = static_cast<LONG>(count);
                return static_cast<DWORD>(end);
            }
        };
        EDITSTREAM edit{reinterpret_cast<DWORD_PTR>(&stream), 0, Reader::Read};
        SendMessageA(reference, EM_STREAMIN, SF_RTF, reinterpret_cast<LPARAM>(&edit));
        return reference;
    }

    bool Enabled(UINT command)
    {
        CommandState state(command);
        view_->OnUpdateCommand(state);
        return state.IsEnabled();
    }

    MergeTestServices services_;
    QuietApp app_;
    MergeEditorTestWindow window_;
    CFileMergeView* view_ = nullptr;
    CFileMergeDoc* document_ = nullptr;
};

}  // namespace

// The first part shows at once, read-only, with the commands that need the
// whole text waiting; the slices then bring the rest, and the text, every
// paragraph's formats and tab stops are those of one stream. Once complete
// the editor is editable, unmodified, with nothing to undo.
TEST_F(ProgressiveFillTest, EndsWithTheTextAndFormatsOfOneStream)
{
    MergeTextSource source(LongText(4000, 25, false), LongText(4000, 25, true));
    source.selection.sides[1].assign(source.selection.sides[1].size(), 1);
    view_->FillFromComparison(source);
    HWND edit = view_->EditControl().Handle();
    ASSERT_TRUE(view_->IsFilling());
    const std::string firstPart = WindowText(edit);
    EXPECT_LT(firstPart.size(), 2 * LongText(1000, 25, false).size());
    // Keys change nothing yet.
    SendMessageA(edit, WM_CHAR, 'z', 1);
    EXPECT_EQ(WindowText(edit), firstPart);
    for (UINT command : {ID_FILE_SAVE_AS, ID_FILE_SAVE_TO_FIRST, ID_EDIT_FIND, ID_EDIT_REPLACE, ID_EDIT_SELECT_ALL,
                         ID_EDIT_NEXT_CHANGE, ID_EDIT_PREVIOUS_CHANGE, ID_EDIT_PASTE}) {
        EXPECT_FALSE(Enabled(command)) << command;
    }
    EXPECT_TRUE(Enabled(ID_FILE_CLOSE));
    // The caret is on the first style change: the first file's "line 0"
    // to "line 24" come first, then the second file's.
    EXPECT_EQ(view_->EditControl().LineFromChar(view_->EditControl().Selection().cpMax), 25);

    ASSERT_TRUE(PumpUntilFilled(*view_));
    EXPECT_TRUE(Enabled(ID_FILE_SAVE_AS));
    EXPECT_TRUE(Enabled(ID_EDIT_FIND));
    EXPECT_FALSE(document_->IsModified());
    EXPECT_EQ(SendMessageA(edit, EM_CANUNDO, 0, 0), 0);
    EXPECT_EQ(view_->EditControl().LineFromChar(view_->EditControl().Selection().cpMax), 25);

    HWND reference = OneStreamReference(source);
    const std::string text = WindowText(edit);
    ASSERT_EQ(text, WindowText(reference));
    EXPECT_EQ(text.compare(0, firstPart.size(), firstPart), 0);
    const std::vector<ParagraphLook> filled = ReadParagraphs(edit, text);
    const std::vector<ParagraphLook> expected = ReadParagraphs(reference, text);
    DestroyWindow(reference);
    ASSERT_EQ(filled.size(), 8000u);
    ASSERT_EQ(filled.size(), expected.size());
    for (size_t line = 0; line < filled.size() && !HasFailure(); ++line) {
        SCOPED_TRACE("paragraph " + std::to_string(line));
        ExpectSameFormat(filled[line].first, expected[line].first, "first character");
        ExpectSameFormat(filled[line].last, expected[line].last, "last character");
        ExpectSameFormat(filled[line].end, expected[line].end, "paragraph end");
        EXPECT_EQ(filled[line].tabs, expected[line].tabs);
    }
    // The styles are really there.
    EXPECT_EQ(filled[0].first.crTextColor, kColours[0]);
    EXPECT_EQ(filled[50].first.crTextColor, kColours[2]);
    EXPECT_EQ(filled[51].first.crTextColor, kColours[3]);
    EXPECT_EQ(filled.back().tabs.size(), 32u);

    // Typing now marks the document changed.
    SendMessageA(edit, EM_REPLACESEL, TRUE, reinterpret_cast<LPARAM>("x"));
    EXPECT_TRUE(document_->IsModified());
}

// Where the first style change lies beyond the first part, the caret goes
// there once the text is complete, unless the user moved meanwhile: then
// the caret and the scroll position stay where the user left them.
TEST_F(ProgressiveFillTest, FirstChangeBeyondTheFirstPartAndTheUsersCaret)
{
    MergeTextSource source(LongText(6000, 5000, false), LongText(6000, 5000, true));
    source.selection.sides[1].assign(source.selection.sides[1].size(), 1);
    CMergeEditCtrl& edit = view_->EditControl();

    view_->FillFromComparison(source);
    ASSERT_TRUE(view_->IsFilling());
    EXPECT_EQ(edit.LineFromChar(edit.Selection().cpMax), 0);
    ASSERT_TRUE(PumpUntilFilled(*view_));
    // Where the second file's unchanged lines start.
    EXPECT_EQ(edit.LineFromChar(edit.Selection().cpMax), 5000);

    // A window of its own: refilling a long text costs Wine's control long.
    window_.Close();
    ASSERT_TRUE(window_.Open(600, 400));
    view_ = window_.view;
    CMergeEditCtrl& second = view_->EditControl();
    view_->FillFromComparison(source);
    ASSERT_TRUE(view_->IsFilling());
    const LONG caret = second.LineIndex(300) + 2;
    second.SetSelection(caret, caret + 3);
    second.ScrollLines(250 - second.FirstVisibleLine());
    const int firstVisible = second.FirstVisibleLine();
    ASSERT_GT(firstVisible, 0);
    ASSERT_TRUE(PumpUntilFilled(*view_));
    EXPECT_EQ(second.Selection().cpMin, caret);
    EXPECT_EQ(second.Selection().cpMax, caret + 3);
    EXPECT_EQ(second.FirstVisibleLine(), firstVisible);
    EXPECT_EQ(second.LineCount(), 12001);
}

// Saving while the text fills saves all of it: the rest comes in first.
TEST_F(ProgressiveFillTest, SaveWhileFillingSavesTheWholeText)
{
    const std::string text = LongText(20000, 25, false);
    MergeTextSource source(text, LongText(20000, 25, true));
    view_->FillFromComparison(source);
    ASSERT_TRUE(view_->IsFilling());
    PumpOneSlice(*view_);
    ASSERT_TRUE(view_->IsFilling());

    char temp[MAX_PATH];
    GetTempPathA(MAX_PATH, temp);
    const std::string path = std::string(temp) + "lumaro-progressive-fill-save.txt";
    ASSERT_TRUE(view_->SaveTo(path, true));
    EXPECT_FALSE(view_->IsFilling());
    EXPECT_EQ(ReadFile(path), text);
    EXPECT_EQ(WindowText(view_->EditControl().Handle()), text);
    EXPECT_FALSE(document_->IsModified());
    DeleteFileA(path.c_str());
    EXPECT_TRUE(app_.boxes.empty());
}

// An options change while the text fills waits for the last slice: the
// text is whole and every line has the new tab stops.
TEST_F(ProgressiveFillTest, OptionsChangeWhileFillingWaitsForTheWholeText)
{
    const std::string text = LongText(5000, 25, false);
    MergeTextSource source(text, text);
    view_->FillFromComparison(source);
    ASSERT_TRUE(view_->IsFilling());
    const int tabWidth = view_->TabWidth();
    CSettingsStore& settings = services_.settings;
    settings.SetInteger(IntegerSlot::ExpandTabsTo, 2 * settings.GetInteger(IntegerSlot::ExpandTabsTo));
    settings.SetInteger(MergeOption(IntegerSlot::UnchangedMergeFgnd, 0), 0x00AA00);
    view_->OnUpdate(nullptr, 2);
    ASSERT_TRUE(PumpUntilFilled(*view_));

    HWND edit = view_->EditControl().Handle();
    EXPECT_EQ(WindowText(edit), text);
    EXPECT_GT(view_->TabWidth(), tabWidth);
    EXPECT_FALSE(document_->IsModified());
    const std::vector<ParagraphLook> paragraphs = ReadParagraphs(edit, text);
    ASSERT_EQ(paragraphs.size(), 5000u);
    for (size_t line : {size_t{0}, size_t{1000}, size_t{4999}}) {
        EXPECT_EQ(paragraphs[line].first.crTextColor, COLORREF{0x00AA00}) << line;
        ASSERT_FALSE(paragraphs[line].tabs.empty()) << line;
        EXPECT_EQ(paragraphs[line].tabs[0], view_->TabWidth()) << line;
    }
}

// Closing the window while the text fills ends the fill: no question about
// changes, no slice after the window is gone.
TEST_F(ProgressiveFillTest, ClosingWhileFillingIsQuiet)
{
    MergeTextSource source(LongText(20000, 25, false), LongText(20000, 25, true));
    view_->FillFromComparison(source);
    PumpOneSlice(*view_);
    ASSERT_TRUE(view_->IsFilling());
    HWND frame = window_.frame->Handle();
    SendMessageA(frame, WM_CLOSE, 0, 0);
    EXPECT_FALSE(IsWindow(frame));
    window_.frame = nullptr;
    window_.view = nullptr;
    const DWORD start = GetTickCount();
    while (GetTickCount() - start < 300) {
        MsgWaitForMultipleObjects(0, nullptr, FALSE, 20, QS_ALLINPUT);
        PumpMessages();
    }
    EXPECT_TRUE(app_.boxes.empty());
}
