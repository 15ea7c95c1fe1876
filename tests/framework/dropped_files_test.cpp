/*
 * Tests GetDroppedFiles on the two forms a dropped file list takes: a raw HDROP and an IDataObject
 * that offers CF_HDROP. MakeDrop lays out the shell's format in global memory with narrow or wide
 * names, and FileListData hands a fresh copy of that memory to each GetData and counts the copies.
 * The checks are that names come back in the order dropped, that a name longer than MAX_PATH comes
 * back whole, that a missing list or null input gives an empty result, and that a shortcut is
 * replaced by its target.
 */
#include <gtest/gtest.h>
#include <shlobj.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "foundation/dropped_files.h"

namespace {

// A file list as the shell hands it over: DROPFILES, then the names, each
// ended by a NUL, the list ended by another.
HGLOBAL MakeDrop(const std::vector<std::string>& names, bool wide)
{
    // Each name ends with its own NUL and the list with one more, e.g. {"a", "b"} becomes
    // "a\0b\0\0".
    std::wstring wideList;
    std::string narrowList;
    for (const std::string& name : names) {
        // Each char becomes one wchar_t, so only ASCII names keep their meaning in the wide list.
        wideList += std::wstring(name.begin(), name.end()) + L'\0';
        narrowList += name + '\0';
    }
    wideList += L'\0';
    narrowList += '\0';
    const size_t listBytes = wide ? wideList.size() * sizeof(wchar_t) : narrowList.size();
    // GHND zeroes the block, so the DROPFILES fields not set below, the drop point and fNC, are
    // zero.
    HGLOBAL memory = GlobalAlloc(GHND, sizeof(DROPFILES) + listBytes);
    auto* header = static_cast<DROPFILES*>(GlobalLock(memory));
    // pFiles is the offset from the header to the list, which starts right after it.
    header->pFiles = sizeof(DROPFILES);
    header->fWide = wide;
    std::memcpy(reinterpret_cast<char*>(header) + sizeof(DROPFILES),
                wide ? static_cast<const void*>(wideList.data()) : narrowList.data(), listBytes);
    GlobalUnlock(memory);
    return memory;
}

// The least a drop source's data object must do: hand out a copy of its
// file list, or nothing when it has none.
class FileListData : public IDataObject {
public:
    explicit FileListData(HGLOBAL drop) : drop_(drop) {}

    HRESULT STDMETHODCALLTYPE QueryInterface(REFIID iid, void** object) override
    {
        if (iid == IID_IUnknown || iid == IID_IDataObject) {
            *object = this;
            return S_OK;
        }
        *object = nullptr;
        return E_NOINTERFACE;
    }
    // The object lives on the test's stack, so reference counts are not kept and no Release can
    // delete it.
    ULONG STDMETHODCALLTYPE AddRef() override { return 2; }
    ULONG STDMETHODCALLTYPE Release() override { return 1; }
    HRESULT STDMETHODCALLTYPE GetData(FORMATETC* format, STGMEDIUM* medium) override
    {
        // Only CF_HDROP in global memory is offered; a null drop_ stands for a source with no file
        // list at all.
        if (!drop_ || format->cfFormat != CF_HDROP || !(format->tymed & TYMED_HGLOBAL))
            return DV_E_FORMATETC;
        const SIZE_T size = GlobalSize(drop_);
        // The receiver owns the medium it gets and frees it, while drop_ stays with the test, so a
        // copy is handed out; with pUnkForRelease null, ReleaseStgMedium frees hGlobal itself.
        HGLOBAL copy = GlobalAlloc(GHND, size);
        std::memcpy(GlobalLock(copy), GlobalLock(drop_), size);
        GlobalUnlock(copy);
        GlobalUnlock(drop_);
        medium->tymed = TYMED_HGLOBAL;
        medium->hGlobal = copy;
        medium->pUnkForRelease = nullptr;
        // Lets a test check that GetDroppedFiles asked the source exactly once.
        ++copiesHandedOut;
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE GetDataHere(FORMATETC*, STGMEDIUM*) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE QueryGetData(FORMATETC*) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE GetCanonicalFormatEtc(FORMATETC*, FORMATETC*) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE SetData(FORMATETC*, STGMEDIUM*, BOOL) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE EnumFormatEtc(DWORD, IEnumFORMATETC**) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE DAdvise(FORMATETC*, DWORD, IAdviseSink*, DWORD*) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE DUnadvise(DWORD) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE EnumDAdvise(IEnumSTATDATA**) override { return E_NOTIMPL; }

    int copiesHandedOut = 0;

private:
    HGLOBAL drop_;
};

// Static, so the list built for the drop and the list compared against are the same; the first two
// names are out of alphabetical order, so any sorting would show.
const std::vector<std::string>& DroppedNames()
{
    // The long one passes MAX_PATH and must come back whole.
    static const std::vector<std::string> names = {
        "C:\\b\\second.txt",
        "C:\\a\\first.txt",
        "D:\\" + std::string(300, 'x') + ".txt",
    };
    return names;
}

}  // namespace

TEST(GetDroppedFiles, NamesComeInDropOrder)
{
    // Both the narrow and the wide layout must yield the same names.
    for (bool wide : {false, true}) {
        SCOPED_TRACE(wide ? "wide" : "narrow");
        HGLOBAL drop = MakeDrop(DroppedNames(), wide);
        // The test still owns drop and frees it after the data object has also read it.
        EXPECT_EQ(DroppedNames(), GetDroppedFiles(static_cast<HDROP>(drop)));

        FileListData data(drop);
        EXPECT_EQ(DroppedNames(), GetDroppedFiles(&data));
        EXPECT_EQ(1, data.copiesHandedOut);
        GlobalFree(drop);
    }
}

TEST(GetDroppedFiles, NothingWithoutAFileList)
{
    FileListData noFiles(nullptr);
    EXPECT_TRUE(GetDroppedFiles(&noFiles).empty());
    EXPECT_TRUE(GetDroppedFiles(static_cast<IDataObject*>(nullptr)).empty());
    // A null data object and a null HDROP both give an empty list.
    EXPECT_TRUE(GetDroppedFiles(static_cast<HDROP>(nullptr)).empty());
}

TEST(GetDroppedFiles, ShortcutsGiveTheirTargets)
{
    const std::filesystem::path root = std::filesystem::path(::testing::TempDir()) / "lumaro_drop";
    // Anything left in the folder from an earlier run is removed first, so old files cannot make
    // the test pass.
    std::filesystem::remove_all(root);
    std::filesystem::create_directories(root);
    const std::string target = (root / "target.txt").string();
    const std::string plain = (root / "plain.txt").string();
    const std::string link = (root / "target.lnk").string();
    std::ofstream(target) << "x";
    std::ofstream(plain) << "y";

    // Creating the ShellLink object needs COM, which stays up until GetDroppedFiles has read the
    // drop, since that call resolves the shortcut.
    ASSERT_TRUE(SUCCEEDED(CoInitialize(nullptr)));
    IShellLinkA* shellLink = nullptr;
    ASSERT_EQ(S_OK, CoCreateInstance(CLSID_ShellLink, nullptr, CLSCTX_INPROC_SERVER, IID_IShellLinkA,
                                     reinterpret_cast<void**>(&shellLink)));
    IPersistFile* file = nullptr;
    EXPECT_EQ(S_OK, shellLink->SetPath(target.c_str()));
    ASSERT_EQ(S_OK, shellLink->QueryInterface(IID_IPersistFile, reinterpret_cast<void**>(&file)));
    // IPersistFile::Save takes a wide path, so the narrow link name is widened first.
    EXPECT_EQ(S_OK, file->Save(std::filesystem::path(link).wstring().c_str(), TRUE));
    file->Release();
    shellLink->Release();

    HGLOBAL drop = MakeDrop({link, plain}, false);
    const std::vector<std::string> files = GetDroppedFiles(static_cast<HDROP>(drop));
    GlobalFree(drop);
    CoUninitialize();

    ASSERT_EQ(2u, files.size());
    // Compared with equivalent, because the resolved target may be spelled differently from the
    // path written into the link; the plain file must come back exactly as dropped.
    EXPECT_TRUE(std::filesystem::equivalent(target, files[0])) << files[0];
    EXPECT_EQ(plain, files[1]);
    std::filesystem::remove_all(root);
}
