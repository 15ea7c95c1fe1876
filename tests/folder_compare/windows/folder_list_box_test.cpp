// The folder list in a real window on the test display: what it paints
// (icons, tree lines, the selection, timestamps), its scroll bar, the keys,
// the mouse, the context menu and the font messages.
#include <windows.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <vector>

#include "folder_compare/folder_list_box.h"
#include "options/settings_store.h"
#include "resources/resource_ids.h"
#include "shell/common/application_services.h"
#include "tests/folder_compare/folder_list_test_tree.h"

namespace {

using S = FolderItemState;
using Row = FolderListFileNode;

constexpr char kFrameClass[] = "Lumaro::FolderListTestFrame";
constexpr COLORREF kBlack = RGB(0, 0, 0);
constexpr COLORREF kGrey = RGB(128, 128, 128);
constexpr COLORREF kBlue = RGB(0, 0, 255);
constexpr COLORREF kWhite = RGB(255, 255, 255);

// The menu the list last opened, told by its first item that differs
// between the two folder menus.
UINT lastMenuCopyCommand = 0;

LRESULT CALLBACK FrameProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_INITMENUPOPUP)
        lastMenuCopyCommand = GetMenuItemID(reinterpret_cast<HMENU>(wParam), 7);
    return DefWindowProcA(hwnd, message, wParam, lParam);
}

void Pump()
{
    MSG message;
    while (PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE)) {
        TranslateMessage(&message);
        DispatchMessageA(&message);
    }
}

// Only the idle ticker's part of the application.
class TestServices : public ApplicationServices {
public:
    CSettingsStore& Settings() override { return settings_; }
    void RegisterIdleHandler(IdleHandler* handler) override { handlers.push_back(handler); }
    void UnregisterIdleHandler(IdleHandler* handler) override
    {
        handlers.erase(std::remove(handlers.begin(), handlers.end(), handler), handlers.end());
    }
    void NotifySettingsChanged() override {}
    RECT ActiveTabScreenRect() const override { return RECT{}; }
    void FrameActivationChanged(FrameWindow*, FrameActivation) override {}

    std::vector<IdleHandler*> handlers;

private:
    CSettingsStore settings_;
};

class RecordingSink : public CFolderListBoxSink {
public:
    void OnListLayoutChanged(FolderListFileNode* row) override { layoutChanges.push_back(row); }
    void OnOpenRequest(FolderListFileNode* row) override { openRequests.push_back(row); }
    void OnOpenSelected() override { ++openSelected; }

    std::vector<FolderListFileNode*> layoutChanges;
    std::vector<FolderListFileNode*> openRequests;
    int openSelected = 0;
};

// A visible pop-up frame at (0, 0) holding the list, which has 12 whole
// rows (196 pixels) inside its sunken edge.
class FolderListBoxTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        WNDCLASSA windowClass{};
        windowClass.lpfnWndProc = FrameProc;
        windowClass.hInstance = GetModuleHandleA(nullptr);
        windowClass.hCursor = LoadCursorA(nullptr, IDC_ARROW);
        windowClass.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
        windowClass.lpszClassName = kFrameClass;
        RegisterClassA(&windowClass);
        frame_ = CreateWindowExA(0, kFrameClass, "Folder list test", WS_POPUP | WS_VISIBLE | WS_CLIPCHILDREN, 0, 0, 560,
                                 200, nullptr, nullptr, GetModuleHandleA(nullptr), nullptr);
        ASSERT_TRUE(frame_);
        ASSERT_TRUE(list_.Create(frame_, RECT{0, 0, 560, 200}));
        list_.SetSink(&sink_);
        SetForegroundWindow(frame_);
        SetFocus(list_.Handle());
        Pump();
    }
    void TearDown() override
    {
        list_.Destroy();
        DestroyWindow(frame_);
        Pump();
    }

    // The rows of a comparison, kept until the list is gone: rows point
    // into the request that owns their items.
    void AddRows(const std::vector<FolderListTestEntry>& entries, const FolderRowRules& rules = FolderRowRules())
    {
        tree_ = std::make_unique<FolderListTestTree>(entries);
        for (size_t i = 0; i < tree_->Count(); ++i)
            rows_.push_back(list_.AddRow(tree_->Pair(i), rules));
        Pump();
    }
    int Width() const { return list_.ClientRect().right; }
    SCROLLINFO ScrollBar() const
    {
        SCROLLINFO info{};
        info.cbSize = sizeof info;
        info.fMask = SIF_ALL;
        GetScrollInfo(list_.Handle(), SB_VERT, &info);
        return info;
    }
    void Key(WPARAM key, bool shift = false)
    {
        BYTE state[256];
        GetKeyboardState(state);
        state[VK_SHIFT] = shift ? 0x80 : 0;
        SetKeyboardState(state);
        SendMessageA(list_.Handle(), WM_KEYDOWN, key, 1);
        state[VK_SHIFT] = 0;
        SetKeyboardState(state);
    }
    void Mouse(UINT message, int x, int y)
    {
        SendMessageA(list_.Handle(), message, message == WM_LBUTTONUP ? 0 : MK_LBUTTON, MAKELPARAM(x, y));
    }
    COLORREF WindowPixel(int x, int y) const
    {
        Pump();
        HDC dc = GetDC(list_.Handle());
        const COLORREF colour = GetPixel(dc, x, y);
        ReleaseDC(list_.Handle(), dc);
        return colour;
    }

    TestServices services_;
    RecordingSink sink_;
    HWND frame_ = nullptr;
    std::unique_ptr<FolderListTestTree> tree_;
    CFolderListBox list_;
    std::vector<Row*> rows_;
};

// One row drawn into a memory bitmap as wide as the list (a DIB, whose
// pixels are read from memory: GetPixel on the display is slow under Wine).
class RowPicture {
public:
    RowPicture(const CFolderListBox& list, Row* row, int width) : width_(width)
    {
        BITMAPINFO info{};
        info.bmiHeader.biSize = sizeof info.bmiHeader;
        info.bmiHeader.biWidth = width;
        info.bmiHeader.biHeight = -16;  // top-down
        info.bmiHeader.biPlanes = 1;
        info.bmiHeader.biBitCount = 32;
        info.bmiHeader.biCompression = BI_RGB;
        dc_ = CreateCompatibleDC(nullptr);
        bitmap_ = CreateDIBSection(dc_, &info, DIB_RGB_COLORS, reinterpret_cast<void**>(&bits_), nullptr, 0);
        old_ = SelectObject(dc_, bitmap_);
        RECT rect{0, 0, width, 16};
        FillRect(dc_, &rect, GetSysColorBrush(COLOR_WINDOW));
        list.DrawRow(dc_, row, rect);
        GdiFlush();
    }
    ~RowPicture()
    {
        SelectObject(dc_, old_);
        DeleteObject(bitmap_);
        DeleteDC(dc_);
    }
    RowPicture(const RowPicture&) = delete;
    RowPicture& operator=(const RowPicture&) = delete;

    COLORREF At(int x, int y) const
    {
        const DWORD pixel = bits_[y * width_ + x];
        return RGB((pixel >> 16) & 0xFF, (pixel >> 8) & 0xFF, pixel & 0xFF);
    }
    // Pixels that are not the window's colour in a column range.
    int InkBetween(int left, int right) const
    {
        int ink = 0;
        for (int x = left; x < right; ++x)
            for (int y = 0; y < 16; ++y)
                ink += At(x, y) != GetSysColor(COLOR_WINDOW);
        return ink;
    }

private:
    int width_;
    HDC dc_;
    HBITMAP bitmap_;
    HGDIOBJ old_;
    DWORD* bits_ = nullptr;
};

std::vector<FolderListTestEntry> SmallComparison()
{
    return {
        {"a\\", "a\\", S::Folder, S::Folder},  {"a\\x.txt", "a\\x.txt", S::Changed, S::ChangedNewer},
        {"a\\y.txt", "", S::Removed, S::None}, {"b.txt", "b.txt", S::Unchanged, S::Unchanged},
        {"", "c.txt", S::None, S::Inserted},
    };
}

}  // namespace

TEST_F(FolderListBoxTest, IsTheViewsChildWithItsIdentifierAndScrollBar)
{
    EXPECT_EQ(GetDlgCtrlID(list_.Handle()), IDC_FOLDER_LIST);
    EXPECT_TRUE(GetWindowLongPtrA(list_.Handle(), GWL_STYLE) & WS_TABSTOP);
    EXPECT_TRUE(GetWindowLongPtrA(list_.Handle(), GWL_EXSTYLE) & WS_EX_CLIENTEDGE);
    EXPECT_EQ(list_.GetRowsPerPage(), 12);
    EXPECT_EQ(CFolderListBox::GetRowHeight(), 16);

    HFONT font = static_cast<HFONT>(GetStockObject(ANSI_VAR_FONT));
    SendMessageA(list_.Handle(), WM_SETFONT, reinterpret_cast<WPARAM>(font), TRUE);
    EXPECT_EQ(reinterpret_cast<HFONT>(SendMessageA(list_.Handle(), WM_GETFONT, 0, 0)), font);
}

TEST_F(FolderListBoxTest, DrawsIconsTreeLinesAndTheSelection)
{
    AddRows(SmallComparison());
    ASSERT_EQ(list_.GetShownCount(), 5);
    const int b = folder_list::SecondHalfLeft(Width());

    // a\: an expanded box with more below, then the open folder.
    RowPicture folder(list_, rows_[0], Width());
    EXPECT_EQ(folder.At(8, 8), kBlack);  // the minus
    EXPECT_EQ(folder.At(8, 6), kWhite);  // no plus
    EXPECT_EQ(folder.At(8, 0), kGrey);   // the dotted line above ...
    EXPECT_EQ(folder.At(8, 14), kGrey);  // ... and below
    EXPECT_NE(folder.At(8, 15), kGrey);  // dotted
    EXPECT_EQ(folder.At(b + 8, 8), kBlack);

    // a\x.txt: a branch into the changed file's icon; the pure green of the
    // strip is transparent.
    RowPicture file(list_, rows_[1], Width());
    EXPECT_EQ(file.At(24, 0), kGrey);
    EXPECT_EQ(file.At(28, 8), kGrey);
    EXPECT_EQ(file.At(8, 4), kGrey);  // a\'s own line on to b.txt
    const int icon = 32;
    EXPECT_EQ(file.At(icon + 2, 8), kBlack);  // the page's edge
    EXPECT_EQ(file.At(icon + 6, 7), kBlue);   // a changed line
    EXPECT_EQ(file.At(icon, 0), GetSysColor(COLOR_WINDOW));
    EXPECT_EQ(file.At(b + 16 + 16 + 1, 1), RGB(255, 0, 0));  // the newer side's red mark

    // c.txt has no first side: the left half holds only its anchor's lines
    // (none: b.txt is the last on that side), the label is on the right.
    RowPicture oneSided(list_, rows_[4], Width());
    EXPECT_EQ(oneSided.InkBetween(0, b - 24), 0);
    EXPECT_GT(oneSided.InkBetween(b + 40, Width()), 0);

    // Selected: both labels on the highlight.
    const int label = folder_list::ColumnsOf(Width(), 0, 0).labelX;
    EXPECT_EQ(RowPicture(list_, rows_[3], Width()).At(label - 1, 8), GetSysColor(COLOR_WINDOW));
    list_.SetSelected(rows_[3], true);
    EXPECT_EQ(RowPicture(list_, rows_[3], Width()).At(label - 1, 8), GetSysColor(COLOR_HIGHLIGHT));
    EXPECT_EQ(RowPicture(list_, rows_[3], Width()).At(b + 40 - 1, 8), GetSysColor(COLOR_HIGHLIGHT));
    // And so it is on screen, in the fourth row.
    EXPECT_EQ(WindowPixel(label - 1, 3 * 16 + 8), GetSysColor(COLOR_HIGHLIGHT));
    EXPECT_EQ(WindowPixel(label - 1, 2 * 16 + 8), GetSysColor(COLOR_WINDOW));
}

TEST_F(FolderListBoxTest, TimestampsStandAtTheRightOfEachHalfWhenAskedFor)
{
    AddRows(SmallComparison());
    const int half = folder_list::FirstHalfRight(Width());
    EXPECT_EQ(RowPicture(list_, rows_[3], Width()).InkBetween(half - 40, half), 0);
    list_.SetShowTimestamps(true);
    EXPECT_GT(RowPicture(list_, rows_[3], Width()).InkBetween(half - 40, half), 0);
    EXPECT_GT(RowPicture(list_, rows_[3], Width()).InkBetween(Width() - 40, Width()), 0);
    // Nothing on the side without an entry.
    EXPECT_EQ(RowPicture(list_, rows_[4], Width()).InkBetween(half - 40, half), 0);
}

TEST_F(FolderListBoxTest, ScrollBarFollowsTheTopRow)
{
    // Without rows (range 0 ... -1) the bar is not shown.
    EXPECT_LE(ScrollBar().nMax, 0);
    EXPECT_FALSE(GetWindowLongPtrA(list_.Handle(), GWL_STYLE) & WS_VSCROLL);
    AddRows(FolderListTestTree::FlatFiles(40));
    EXPECT_TRUE(GetWindowLongPtrA(list_.Handle(), GWL_STYLE) & WS_VSCROLL);
    SCROLLINFO bar = ScrollBar();
    EXPECT_EQ(bar.nMax, 39);
    EXPECT_EQ(bar.nPage, 12u);
    EXPECT_EQ(bar.nPos, 0);

    SendMessageA(list_.Handle(), WM_VSCROLL, SB_PAGEDOWN, 0);
    EXPECT_EQ(list_.GetTopIndex(), 12);
    EXPECT_EQ(ScrollBar().nPos, 12);
    SendMessageA(list_.Handle(), WM_MOUSEWHEEL, MAKEWPARAM(0, -WHEEL_DELTA), 0);
    EXPECT_EQ(list_.GetTopIndex(), 15);
    SendMessageA(list_.Handle(), WM_VSCROLL, SB_BOTTOM, 0);
    EXPECT_EQ(list_.GetTopIndex(), 28);
    EXPECT_EQ(ScrollBar().nPos, 28);
    // The last row is drawn at the bottom: the page moved, not only the number.
    RowPicture last(list_, rows_[39], Width());
    EXPECT_GT(last.InkBetween(40, 80), 0);
    Pump();
    HDC dc = GetDC(list_.Handle());
    int differing = 0;
    for (int x = 40; x < 80; ++x)
        for (int y = 0; y < 16; ++y)
            differing += GetPixel(dc, x, 11 * 16 + y) != last.At(x, y);
    ReleaseDC(list_.Handle(), dc);
    EXPECT_EQ(differing, 0);

    list_.Clear();
    EXPECT_LE(ScrollBar().nMax, 0);
    EXPECT_EQ(list_.GetTopIndex(), -1);
}

TEST_F(FolderListBoxTest, KeysMoveFocusAndSelection)
{
    AddRows(FolderListTestTree::FlatFiles(30));
    FolderResultsModel& model = list_.Model();
    Key(VK_DOWN);
    EXPECT_EQ(model.GetFocusIndex(), 1);
    Key(VK_DOWN, true);
    Key(VK_DOWN, true);
    EXPECT_EQ(model.GetFocusIndex(), 3);
    EXPECT_EQ(model.GetAnchorIndex(), 1);
    EXPECT_EQ(model.GetSelectedShownRows(), (std::vector<Row*>{rows_[1], rows_[2], rows_[3]}));
    Key(VK_NEXT);
    EXPECT_EQ(model.GetFocusIndex(), 15);
    EXPECT_EQ(list_.GetTopIndex(), 4);  // scrolled just far enough
    EXPECT_EQ(model.GetSelectedShownRows(), std::vector<Row*>{rows_[15]});
    Key(VK_END);
    EXPECT_EQ(list_.GetTopIndex(), 18);
    EXPECT_EQ(ScrollBar().nPos, 18);
    Key(VK_HOME);
    EXPECT_EQ(list_.GetTopIndex(), 0);

    SendMessageA(list_.Handle(), WM_CHAR, '\n', 0);
    EXPECT_EQ(sink_.openSelected, 1);
    EXPECT_EQ(SendMessageA(list_.Handle(), WM_GETDLGCODE, 0, 0) & DLGC_WANTARROWS, DLGC_WANTARROWS);
}

TEST_F(FolderListBoxTest, PlusMinusAndTheBoxOpenAndCloseFolders)
{
    AddRows(SmallComparison());
    SendMessageA(list_.Handle(), WM_CHAR, '-', 0);  // the focus is on the folder
    EXPECT_EQ(list_.GetShownCount(), 3);
    EXPECT_EQ(sink_.layoutChanges, std::vector<Row*>{rows_[0]});
    SendMessageA(list_.Handle(), WM_CHAR, '+', 0);
    EXPECT_EQ(list_.GetShownCount(), 5);
    Mouse(WM_LBUTTONDOWN, 8, 8);  // the box
    Mouse(WM_LBUTTONUP, 8, 8);
    EXPECT_EQ(list_.GetShownCount(), 3);
    EXPECT_FALSE(list_.IsCapturing());
    Mouse(WM_LBUTTONDBLCLK, 60, 16 + 8);
    EXPECT_EQ(sink_.openRequests, std::vector<Row*>{rows_[3]});
}

TEST_F(FolderListBoxTest, DraggingSelectsAndScrollsWhileTheMouseIsHeldOutside)
{
    AddRows(FolderListTestTree::FlatFiles(30));
    FolderResultsModel& model = list_.Model();
    Mouse(WM_LBUTTONDOWN, 60, 2 * 16 + 4);
    EXPECT_TRUE(list_.IsCapturing());
    EXPECT_EQ(GetCapture(), list_.Handle());
    EXPECT_EQ(services_.handlers, std::vector<IdleHandler*>{&list_});

    // Held just below the list: every tick moves one row further.
    POINT below{60, list_.ClientRect().bottom + 2};
    ClientToScreen(list_.Handle(), &below);
    SetCursorPos(below.x, below.y);
    list_.OnIdleTick();
    list_.OnIdleTick();
    EXPECT_EQ(model.GetFocusIndex(), 13);
    EXPECT_EQ(list_.GetTopIndex(), 2);
    Mouse(WM_LBUTTONUP, 60, list_.ClientRect().bottom + 2);
    EXPECT_FALSE(list_.IsCapturing());
    EXPECT_EQ(GetCapture(), nullptr);
    EXPECT_TRUE(services_.handlers.empty());
    EXPECT_EQ(model.GetSelectedShownRows().size(), 12u);  // 2 ... 13, committed
    EXPECT_TRUE(model.Selection().GetCommitted(rows_[13]));
    EXPECT_EQ(model.GetAnchorIndex(), 13);
}

// Closes the menu that is open; a timer procedure, which on 32-bit Windows
// must keep the system's calling convention.
static void CALLBACK CloseMenu(HWND, UINT, UINT_PTR id, DWORD)
{
    KillTimer(nullptr, id);
    EndMenu();
}

TEST_F(FolderListBoxTest, ContextMenuSelectsTheClickedRowAndPicksTheSidesMenu)
{
    AddRows(FolderListTestTree::FlatFiles(5));
    Key(VK_DOWN, true);  // rows 0 and 1
    // The menu closes itself shortly after it opens.
    SetTimer(nullptr, 0, 200, &CloseMenu);
    auto openAt = [this](int x, int y) {
        POINT point{x, y};
        ClientToScreen(list_.Handle(), &point);
        lastMenuCopyCommand = 0;
        SendMessageA(list_.Handle(), WM_CONTEXTMENU, reinterpret_cast<WPARAM>(list_.Handle()),
                     MAKELPARAM(point.x, point.y));
    };
    openAt(60, 16 + 8);  // a selected row in the first half
    EXPECT_EQ(lastMenuCopyCommand, static_cast<UINT>(ID_FOLDER_COPY_TO_RIGHT));
    EXPECT_EQ(list_.Model().GetSelectedShownRows(), (std::vector<Row*>{rows_[0], rows_[1]}));

    SetTimer(nullptr, 0, 200, &CloseMenu);
    openAt(Width() - 60, 3 * 16 + 8);  // an unselected row in the second half
    EXPECT_EQ(lastMenuCopyCommand, static_cast<UINT>(ID_FOLDER_COPY_TO_LEFT));
    EXPECT_EQ(list_.Model().GetSelectedShownRows(), std::vector<Row*>{rows_[3]});
    EXPECT_EQ(list_.Model().GetFocusRow(), rows_[3]);
}

// With LUMARO_FOLDER_LIST_HOLD=seconds the window stays up that long, for a screenshot.
TEST_F(FolderListBoxTest, ShowsAComparison)
{
    const std::vector<FolderListTestEntry> entries = {
        {"docs\\", "docs\\", S::Folder, S::Folder},
        {"docs\\guide.txt", "docs\\guide.txt", S::Changed, S::ChangedNewer},
        {"docs\\old notes.txt", "", S::Removed, S::None},
        {"docs\\pictures\\", "docs\\pictures\\", S::Folder, S::Folder},
        {"docs\\pictures\\logo.bmp", "docs\\pictures\\logo.bmp", S::Unchanged, S::Unchanged},
        {"", "docs\\todo.txt", S::None, S::Inserted},
        {"main.cpp", "main.cpp", S::Unchanged, S::Unchanged},
        {"r\xC3\xA9sum\xC3\xA9.txt", "r\xC3\xA9sum\xC3\xA9.txt", S::Error, S::Error},
        {"", "src\\", S::None, S::Folder},
        {"", "src\\new.cpp", S::None, S::Inserted},
        {"zeta.txt", "zeta.txt", S::Changed, S::Changed},
    };
    FolderRowRules rules;
    AddRows(entries, rules);
    list_.SetShowTimestamps(true);
    list_.SetSelected(rows_[1], true);
    list_.SetSelected(rows_[6], true);
    rules.showUnchangedFiles = false;
    rules.showAll = true;
    list_.ReapplyRules(rules);  // the unchanged rows faint
    EXPECT_TRUE(rows_[4]->IsRevealed());
    EXPECT_EQ(list_.GetShownCount(), 11);
    Pump();
    if (const char* hold = std::getenv("LUMARO_FOLDER_LIST_HOLD")) {
        const DWORD end = GetTickCount() + 1000u * static_cast<DWORD>(std::atoi(hold));
        while (GetTickCount() < end) {
            Pump();
            Sleep(20);
        }
    }
}
