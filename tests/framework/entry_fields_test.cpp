// The name fields and the find dialogs' combo boxes: moving by path
// components with Ctrl+Left and Ctrl+Right, and what a drop puts in them.
#include <gtest/gtest.h>
#include <ole2.h>
#include <shlobj.h>

#include <cstring>
#include <string>
#include <utility>
#include <vector>

#include "shell/common/combo_box_drop_target.h"
#include "shell/common/edit_field_drop_target.h"

namespace {

// Data as a drag source offers it: each format in its own memory.
class OfferedData : public IDataObject {
public:
    // Each offered format is copied into its own global block, which the object owns and frees in
    // its destructor.
    void Offer(CLIPFORMAT format, const void* bytes, size_t size)
    {
        HGLOBAL memory = GlobalAlloc(GHND, size);
        std::memcpy(GlobalLock(memory), bytes, size);
        GlobalUnlock(memory);
        formats_.emplace_back(format, memory);
    }
    ~OfferedData()
    {
        for (auto& offered : formats_)
            GlobalFree(offered.second);
    }

    HRESULT STDMETHODCALLTYPE QueryInterface(REFIID iid, void** object) override
    {
        *object = (iid == IID_IUnknown || iid == IID_IDataObject) ? this : nullptr;
        return *object ? S_OK : E_NOINTERFACE;
    }
    // The object lives on the test's stack, so AddRef and Release keep no count.
    ULONG STDMETHODCALLTYPE AddRef() override { return 2; }
    ULONG STDMETHODCALLTYPE Release() override { return 1; }
    HRESULT STDMETHODCALLTYPE GetData(FORMATETC* format, STGMEDIUM* medium) override
    {
        // Every GetData hands out a fresh copy, because the receiver owns the medium and frees it.
        HGLOBAL memory = Find(format);
        if (!memory)
            return DV_E_FORMATETC;
        const SIZE_T size = GlobalSize(memory);
        HGLOBAL copy = GlobalAlloc(GHND, size);
        std::memcpy(GlobalLock(copy), GlobalLock(memory), size);
        GlobalUnlock(copy);
        GlobalUnlock(memory);
        medium->tymed = TYMED_HGLOBAL;
        medium->hGlobal = copy;
        medium->pUnkForRelease = nullptr;
        return S_OK;
    }
    // Answers from the same lookup as GetData, so a target that checks a format first sees exactly
    // what it can get.
    HRESULT STDMETHODCALLTYPE QueryGetData(FORMATETC* format) override { return Find(format) ? S_OK : DV_E_FORMATETC; }
    HRESULT STDMETHODCALLTYPE GetDataHere(FORMATETC*, STGMEDIUM*) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE GetCanonicalFormatEtc(FORMATETC*, FORMATETC*) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE SetData(FORMATETC*, STGMEDIUM*, BOOL) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE EnumFormatEtc(DWORD, IEnumFORMATETC**) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE DAdvise(FORMATETC*, DWORD, IAdviseSink*, DWORD*) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE DUnadvise(DWORD) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE EnumDAdvise(IEnumSTATDATA**) override { return E_NOTIMPL; }

private:
    // A format matches only if global memory is among the requested tymed values; the first match
    // wins.
    HGLOBAL Find(const FORMATETC* format) const
    {
        for (const auto& offered : formats_)
            if (offered.first == format->cfFormat && (format->tymed & TYMED_HGLOBAL))
                return offered.second;
        return nullptr;
    }
    std::vector<std::pair<CLIPFORMAT, HGLOBAL>> formats_;
};

void OfferFiles(OfferedData& data, const std::vector<std::string>& names)
{
    std::string list;
    for (const std::string& name : names)
        list += name + '\0';
    list += '\0';
    // The DROPFILES header is all zero apart from pFiles, so fWide is false and the names are read
    // as ANSI.
    std::string bytes(sizeof(DROPFILES), '\0');
    reinterpret_cast<DROPFILES*>(&bytes[0])->pFiles = sizeof(DROPFILES);
    bytes += list;
    data.Offer(CF_HDROP, bytes.data(), bytes.size());
}

// Drops the data on the target the way OLE would at the end of a drag.
DWORD Drop(IDropTarget* target, IDataObject& data)
{
    DWORD effect = DROPEFFECT_COPY;
    // DragEnter may refuse by setting DROPEFFECT_NONE, in which case Drop is never called, just as
    // OLE would skip it.
    target->DragEnter(&data, 0, POINTL{0, 0}, &effect);
    if (effect == DROPEFFECT_NONE)
        return effect;
    // Reset, since DragEnter may have changed effect and Drop must see what the source offers.
    effect = DROPEFFECT_COPY;
    target->Drop(&data, 0, POINTL{0, 0}, &effect);
    return effect;
}

std::string TextOf(HWND window)
{
    char text[512] = "";
    GetWindowTextA(window, text, sizeof text);
    return text;
}

class EntryFieldsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Drop targets need OLE on the thread; the overlapped STATIC window only hosts the
        // controls.
        ASSERT_TRUE(SUCCEEDED(OleInitialize(nullptr)));
        parent = CreateWindowExA(0, "STATIC", "", WS_OVERLAPPEDWINDOW, 0, 0, 400, 200, nullptr, nullptr,
                                 GetModuleHandleA(nullptr), nullptr);
        edit = CreateWindowExA(0, "EDIT", "", WS_CHILD | WS_VISIBLE | ES_AUTOHSCROLL, 0, 0, 380, 24, parent, nullptr,
                               GetModuleHandleA(nullptr), nullptr);
        ASSERT_TRUE(field.Attach(edit));
    }
    void TearDown() override
    {
        DestroyWindow(parent);
        // The thread's keyboard state is left with Ctrl and Shift up so they do not stay pressed
        // into later tests.
        SetKeys(false, false);
        OleUninitialize();
    }
    // Changes only the thread's keyboard state, which GetKeyState reads while WM_KEYDOWN is
    // handled; no real key goes down.
    static void SetKeys(bool control, bool shift)
    {
        BYTE keys[256];
        GetKeyboardState(keys);
        keys[VK_CONTROL] = control ? 0x80 : 0;
        keys[VK_SHIFT] = shift ? 0x80 : 0;
        SetKeyboardState(keys);
    }
    // Ctrl is always held; returns the selection after one key as EM_GETSEL reports it, start then
    // end.
    std::pair<DWORD, DWORD> Press(WPARAM key, bool shift)
    {
        SetKeys(true, shift);
        SendMessageA(edit, WM_KEYDOWN, key, 0);
        DWORD start = 0, end = 0;
        SendMessageA(edit, EM_GETSEL, reinterpret_cast<WPARAM>(&start), reinterpret_cast<LPARAM>(&end));
        return {start, end};
    }

    HWND parent = nullptr;
    HWND edit = nullptr;
    CEditFieldDropTarget field;
};

TEST_F(EntryFieldsTest, ControlArrowsMoveByPathComponents)
{
    // The text is 17 characters with backslashes at 2, 5 and 8, so stops fall right after them:
    // from 17, Ctrl+Left goes to 9, then 6, and Ctrl+Right back to 9.
    SetWindowTextA(edit, "C:\\ab\\cd\\file.txt");
    SendMessageA(edit, EM_SETSEL, 17, 17);
    EXPECT_EQ(Press(VK_LEFT, false), std::make_pair(DWORD(9), DWORD(9)));  // before the file name
    EXPECT_EQ(Press(VK_LEFT, false), std::make_pair(DWORD(6), DWORD(6)));  // before the second folder
    EXPECT_EQ(Press(VK_RIGHT, false), std::make_pair(DWORD(9), DWORD(9)));

    // With Shift the selection grows from where it started, either way.
    SendMessageA(edit, EM_SETSEL, 0, 0);
    // From the anchor at 0 the end moves to 3, just past the first backslash, then 6; Shift+Left
    // brings it back to 3 and then 0.
    EXPECT_EQ(Press(VK_RIGHT, true), std::make_pair(DWORD(0), DWORD(3)));  // "C:\"
    EXPECT_EQ(Press(VK_RIGHT, true), std::make_pair(DWORD(0), DWORD(6)));
    EXPECT_EQ(Press(VK_LEFT, true), std::make_pair(DWORD(0), DWORD(3)));
    EXPECT_EQ(Press(VK_LEFT, true), std::make_pair(DWORD(0), DWORD(0)));  // back at the anchor
}

TEST_F(EntryFieldsTest, DroppedTextGivesItsFirstLineAndDroppedFilesTheFirstName)
{
    SetWindowTextA(edit, "before");
    OfferedData text;
    const char twoLines[] = "C:\\first line\r\nsecond line";
    // sizeof counts the terminating NUL, so the block holds a whole C string, and only the part
    // before CRLF is taken.
    text.Offer(CF_TEXT, twoLines, sizeof twoLines);
    EXPECT_EQ(Drop(field.DropTarget(), text), DWORD(DROPEFFECT_COPY));
    EXPECT_EQ(TextOf(edit), "C:\\first line");

    // Files: the first name is taken, and the source is told nothing was
    // done with them.
    OfferedData files;
    OfferFiles(files, {"C:\\one.txt", "C:\\two.txt", "C:\\three.txt"});
    // The field takes the first name even though the effect returned is DROPEFFECT_NONE.
    EXPECT_EQ(Drop(field.DropTarget(), files), DWORD(DROPEFFECT_NONE));
    EXPECT_EQ(TextOf(edit), "C:\\one.txt");

    // Anything else is refused and changes nothing.
    OfferedData other;
    const char bitmapBytes[4] = {};
    other.Offer(CF_DIB, bitmapBytes, sizeof bitmapBytes);
    // A bitmap is refused at DragEnter, so Drop is never called and the text stays.
    EXPECT_EQ(Drop(field.DropTarget(), other), DWORD(DROPEFFECT_NONE));
    EXPECT_EQ(TextOf(edit), "C:\\one.txt");
}

TEST_F(EntryFieldsTest, ComboBoxTakesDropsAndScrollsToItsWidestEntry)
{
    // A drop-down combo box has an edit part, which takes the dropped text.
    HWND combo = CreateWindowExA(0, "COMBOBOX", "", WS_CHILD | WS_VISIBLE | WS_VSCROLL | CBS_DROPDOWN, 0, 30, 100, 200,
                                 parent, nullptr, GetModuleHandleA(nullptr), nullptr);
    CComboBoxDropTarget target;
    ASSERT_TRUE(target.Attach(combo));
    OfferedData text;
    const wchar_t wide[] = L"wide text\nmore";
    // A bare LF ends the first line just as CRLF does, and Unicode text is taken as well as ANSI.
    text.Offer(CF_UNICODETEXT, wide, sizeof wide);
    EXPECT_EQ(Drop(target.DropTarget(), text), DWORD(DROPEFFECT_COPY));
    EXPECT_EQ(TextOf(combo), "wide text");

    const std::string longEntry(120, 'W');
    SendMessageA(combo, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>("short"));
    SendMessageA(combo, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(longEntry.c_str()));
    // OnDropDown sets the horizontal extent from the widest entry; 120 W characters must give more
    // than 300 pixels.
    target.OnDropDown();
    EXPECT_GT(SendMessageA(combo, CB_GETHORIZONTALEXTENT, 0, 0), 300);
    // Detached while the combo box still exists, before TearDown destroys the parent.
    target.Detach();
}

}  // namespace
