// The panel border: where it puts the scroll bars and change buttons, what it
// shows for a missing file, and what dropped files do.
#include <gtest/gtest.h>
#include <shlobj.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "file_compare/file_panel_drop_target.h"
#include "framework/window.h"
#include "tests/file_compare/windows/panel_test_window.h"

namespace {

// A child's rectangle in its parent's client coordinates.
RECT ChildRect(HWND child)
{
    // GetWindowRect gives screen coordinates; mapping the RECT's two corner points from the screen
    // (nullptr) into the parent converts them in one call.
    RECT rect;
    GetWindowRect(child, &rect);
    MapWindowPoints(nullptr, GetParent(child), reinterpret_cast<POINT*>(&rect), 2);
    return rect;
}

HWND ChildById(const CFilePanelBorder& border, int id)
{
    return GetDlgItem(border.Handle(), id);
}

// Numbers every line, so no two lines match and 300 lines are far taller than a panel.
std::string LongText(int lines, const char* prefix)
{
    std::string text;
    for (int i = 0; i < lines; ++i)
        text += prefix + std::to_string(i) + "\n";
    return text;
}

}  // namespace

TEST(FilePanelBorder, ShortDocumentShowsNeitherVerticalBarNorChangeButtons)
{
    PanelTestWindow window;
    window.SetTexts("a\nb\n", "a\nc\n");
    const CFilePanelBorder& border = *window.Border(0);
    const RECT client = border.ClientRect();

    EXPECT_FALSE(border.BothBarsShown());
    // Control 12 and the change buttons 1000 and 1003 are all laid out with zero width while the
    // document fits.
    for (int id : {12, 1000, 1003}) {
        const RECT rect = ChildRect(ChildById(border, id));
        EXPECT_EQ(0, rect.right - rect.left) << "control " << id;
    }
    const RECT horizontal = ChildRect(border.HorizontalBar());
    EXPECT_EQ(0, horizontal.left);
    EXPECT_EQ(client.right, horizontal.right);
}

TEST(FilePanelBorder, StackedMovesTheFirstBordersBarToTheRight)
{
    PanelTestWindow window;
    window.SetTexts(LongText(300, "first "), LongText(300, "second "));
    const CFilePanelBorder& border = *window.Border(0);
    const int barWidth = GetSystemMetrics(SM_CXVSCROLL);
    ASSERT_TRUE(border.BothBarsShown());
    // Side by side, the first border uses the left arrangement: the bar at 0, the panel after it
    // plus a 1-pixel edge.
    EXPECT_EQ(0, ChildRect(border.VerticalBar()).left);
    EXPECT_EQ(barWidth + 1, ChildRect(window.Panel(0)->Handle()).left);

    // Stacked, the same border switches to the right arrangement after Relayout: the bar and the
    // next-change button move to the right edge and the panel to 1.
    window.stacked = true;
    window.Relayout();
    const RECT client = border.ClientRect();
    const RECT bar = ChildRect(border.VerticalBar());
    EXPECT_EQ(client.right - barWidth, bar.left);
    EXPECT_EQ(client.right, bar.right);
    EXPECT_EQ(client.right - barWidth, ChildRect(ChildById(border, 1003)).left);
    EXPECT_EQ(1, ChildRect(window.Panel(0)->Handle()).left);
}

TEST(FilePanelBorder, MissingFirstFileHidesItsPanelAndShowsFileNotFound)
{
    PanelTestWindow window;
    window.SetTexts("a\n", "b\n");
    HWND panel = window.Panel(0)->Handle();
    SetFocus(panel);
    ASSERT_EQ(panel, GetFocus());

    window.comparisonError = 2;  // the first file is missing
    window.Relayout();
    // Relayout only queues the hide and focus work, so messages are pumped before visibility and
    // focus are checked.
    PanelTestWindow::Pump();

    EXPECT_FALSE(IsWindowVisible(panel));
    EXPECT_TRUE(IsWindowVisible(window.Panel(1)->Handle()));
    // Focus leaves the hidden panel for the first file-name field.
    EXPECT_EQ(window.FileNameField(0), GetFocus());

    // The text is drawn near the top-left corner in the window text colour
    // on the button face; the rest of the border stays plain face.
    HDC dc = GetDC(window.Border(0)->Handle());
    const COLORREF text = GetSysColor(COLOR_WINDOWTEXT);
    int textPixels = 0;
    // Counts text-colour pixels in the top-left area; more than 20 shows the notice was drawn
    // there.
    for (int y = 2; y < 24; ++y)
        for (int x = 2; x < 120; ++x)
            textPixels += GetPixel(dc, x, y) == text;
    EXPECT_GT(textPixels, 20);
    EXPECT_EQ(GetSysColor(COLOR_BTNFACE), GetPixel(dc, 200, 300));
    ReleaseDC(window.Border(0)->Handle(), dc);
    // The screenshot is only taken when the environment variable names a folder.
    if (const char* folder = std::getenv("LUMARO_SCREENSHOT_DIR"))
        window.SaveScreenshot(std::string(folder) + "/file_not_found.bmp");

    // Clearing the error and laying out again shows the panel once more.
    window.comparisonError = 0;
    window.Relayout();
    EXPECT_TRUE(IsWindowVisible(panel));
}

TEST(FilePanelBorder, DroppedFilesSkipFoldersAndFillBothFields)
{
    namespace fs = std::filesystem;
    const fs::path folder = fs::temp_directory_path() / "lumaro_border_drop";
    fs::create_directories(folder / "sub");
    std::vector<std::string> files;
    for (const char* name : {"one.txt", "two.txt", "three.txt"}) {
        std::ofstream(folder / name) << "x\n";
        files.push_back((folder / name).string());
    }
    const std::string subFolder = (folder / "sub").string();

    struct Case {
        const char* what;
        std::vector<std::string> names;
        std::string ownField;
        std::string otherField;
        int compares;
    };
    const Case cases[] = {
        {"folders then three files",
         {subFolder, "C:\\somewhere\\", files[0], files[1], files[2]},
         files[0],
         files[1],
         1},
        {"a single file", {files[2]}, files[2], "untouched", 1},
        {"only folders", {subFolder, "D:/elsewhere/"}, "untouched", "untouched", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        PanelTestWindow window;
        SetWindowTextA(window.FileNameField(0), "untouched");
        SetWindowTextA(window.FileNameField(1), "untouched");
        // Dropped on the second border: its own field is the second one.
        window.Border(1)->DropFiles(c.names);
        EXPECT_EQ(c.ownField, WindowText(window.FileNameField(1)));
        EXPECT_EQ(c.otherField, WindowText(window.FileNameField(0)));
        EXPECT_EQ(c.compares, window.compareCalls);
    }
    // Runs after all cases, so the temporary files outlive every window made above.
    fs::remove_all(folder);
}

TEST(FilePanelBorder, ChangeButtonsFollowWhetherAMoveWouldHappen)
{
    PanelTestWindow window;
    const std::string first = LongText(200, "same ");
    std::string second = first;
    second.replace(second.find("same 100\n"), 9, "other 100\n");
    window.SetTexts(first, second);
    CFilePanelBorder& border = *window.Border(0);
    CFilePanel& panel = *window.Panel(0);
    HWND previous = ChildById(border, 1000);
    HWND next = ChildById(border, 1003);

    // At the top only the way down is open.
    border.UpdateChangeButtons();
    EXPECT_TRUE(IsWindowEnabled(next));
    EXPECT_FALSE(IsWindowEnabled(previous));

    // At the bottom, in the last block, only the way up.
    panel.OnVerticalScroll(SB_BOTTOM, 0);
    border.UpdateChangeButtons();
    EXPECT_FALSE(IsWindowEnabled(next));
    EXPECT_TRUE(IsWindowEnabled(previous));

    // The previous-change button focuses the panel and moves it up.
    const int bottom = panel.VerticalPosition();
    // Sends the previous-change command as the button would, with its ID and handle.
    SendMessageA(border.Handle(), WM_COMMAND, MAKEWPARAM(1000, 0), reinterpret_cast<LPARAM>(previous));
    EXPECT_EQ(panel.Handle(), GetFocus());
    EXPECT_LT(panel.VerticalPosition(), bottom);
}

namespace {

// A drag source's data: a shell file list (DROPFILES and the names), or
// some other format only.
class DraggedData : public IDataObject {
public:
    // Builds the shell file list: each name ends in a NUL and one more NUL ends the list.
    explicit DraggedData(const std::vector<std::string>& names, bool offersFiles) : offersFiles_(offersFiles)
    {
        for (const std::string& name : names)
            list_ += name + '\0';
        list_ += '\0';
    }

    HRESULT STDMETHODCALLTYPE QueryInterface(REFIID iid, void** object) override
    {
        *object = iid == IID_IUnknown || iid == IID_IDataObject ? this : nullptr;
        return *object ? S_OK : E_NOINTERFACE;
    }
    // The counts are fixed, so Release never frees the object; it lives on the test's stack.
    ULONG STDMETHODCALLTYPE AddRef() override { return 2; }
    ULONG STDMETHODCALLTYPE Release() override { return 1; }
    HRESULT STDMETHODCALLTYPE QueryGetData(FORMATETC* format) override
    {
        // Only the CF_HDROP format is offered, and only when offersFiles_ is set.
        return offersFiles_ && format->cfFormat == CF_HDROP ? S_OK : DV_E_FORMATETC;
    }
    HRESULT STDMETHODCALLTYPE GetData(FORMATETC* format, STGMEDIUM* medium) override
    {
        if (QueryGetData(format) != S_OK)
            return DV_E_FORMATETC;
        // GHND zeroes the block, so fWide stays 0 and the names are read as ANSI.
        HGLOBAL memory = GlobalAlloc(GHND, sizeof(DROPFILES) + list_.size());
        auto* header = static_cast<DROPFILES*>(GlobalLock(memory));
        // pFiles is the offset from the block's start to the name list, which follows the header
        // directly.
        header->pFiles = sizeof(DROPFILES);
        std::memcpy(header + 1, list_.data(), list_.size());
        GlobalUnlock(memory);
        medium->tymed = TYMED_HGLOBAL;
        medium->hGlobal = memory;
        // With no release object, the receiver frees the global block.
        medium->pUnkForRelease = nullptr;
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE GetDataHere(FORMATETC*, STGMEDIUM*) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE GetCanonicalFormatEtc(FORMATETC*, FORMATETC*) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE SetData(FORMATETC*, STGMEDIUM*, BOOL) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE EnumFormatEtc(DWORD, IEnumFORMATETC**) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE DAdvise(FORMATETC*, DWORD, IAdviseSink*, DWORD*) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE DUnadvise(DWORD) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE EnumDAdvise(IEnumSTATDATA**) override { return E_NOTIMPL; }

private:
    std::string list_;
    bool offersFiles_;
};

}  // namespace

TEST(FilePanelDropTarget, TakesFileListsOnlyAndHandsTheNamesToTheBorder)
{
    PanelTestWindow window;
    // The target is created on the heap and given back through Release at the end, not deleted.
    auto* target = new CFilePanelDropTarget(*window.Border(0));
    const std::vector<std::string> names = {"C:\\a\\first.txt", "C:\\b\\second.txt"};
    DWORD effect = DROPEFFECT_COPY;

    DraggedData text(names, false);
    // Data without a file list is refused: effect becomes DROPEFFECT_NONE and dropping it starts
    // no comparison.
    target->DragEnter(&text, 0, POINTL{}, &effect);
    EXPECT_EQ(DROPEFFECT_NONE, effect);
    target->Drop(&text, 0, POINTL{}, &effect);
    EXPECT_EQ(DROPEFFECT_NONE, effect);
    EXPECT_EQ(0, window.compareCalls);

    DraggedData files(names, true);
    target->DragEnter(&files, 0, POINTL{}, &effect);
    // Effect was NONE going in, so COPY here is set by the target itself.
    EXPECT_EQ(DROPEFFECT_COPY, effect);
    target->DragOver(0, POINTL{}, &effect);
    EXPECT_EQ(DROPEFFECT_COPY, effect);
    target->Drop(&files, 0, POINTL{}, &effect);
    EXPECT_EQ(DROPEFFECT_COPY, effect);
    // Dropped on the first border, the two names fill the first and second fields in order.
    EXPECT_EQ(names[0], WindowText(window.FileNameField(0)));
    EXPECT_EQ(names[1], WindowText(window.FileNameField(1)));
    EXPECT_EQ(1, window.compareCalls);
    target->Release();
}
