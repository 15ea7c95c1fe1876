/*
 * Implements an OLE drop target that decides at DragEnter. It records whether the data offers a
 * file list and, for targets that take text, whether it offers text; later calls only recheck the
 * place. Drop clears that state, prefers text to files, reads the data and passes it to the
 * derived class's handlers. Its lifetime follows its COM reference count.
 */
#include "framework/file_drop_target.h"

#include "foundation/dropped_files.h"

bool FileDropTarget::Register(HWND window)
{
    // Registering twice reports success and keeps the first window.
    if (window_)
        return true;
    if (FAILED(RegisterDragDrop(window, this)))
        return false;
    window_ = window;
    return true;
}

void FileDropTarget::Revoke()
{
    if (window_)
        RevokeDragDrop(window_);
    window_ = nullptr;
}

HRESULT FileDropTarget::QueryInterface(REFIID iid, void** object)
{
    if (IsEqualIID(iid, IID_IUnknown) || IsEqualIID(iid, IID_IDropTarget)) {
        *object = static_cast<IDropTarget*>(this);
        AddRef();
        return S_OK;
    }
    *object = nullptr;
    return E_NOINTERFACE;
}

ULONG FileDropTarget::AddRef()
{
    return static_cast<ULONG>(InterlockedIncrement(&references_));
}

ULONG FileDropTarget::Release()
{
    LONG count = InterlockedDecrement(&references_);
    // The object starts with one reference, so the owner's last Release after Revoke deletes it.
    if (count == 0)
        delete this;
    return static_cast<ULONG>(count);
}

namespace {

bool Offers(IDataObject* data, CLIPFORMAT clipFormat)
{
    FORMATETC format{clipFormat, nullptr, DVASPECT_CONTENT, -1, TYMED_HGLOBAL};
    // Only S_OK counts as offered; any other answer from QueryGetData means the format is not
    // there.
    return data && data->QueryGetData(&format) == S_OK;
}

// The text of one format, NUL-ended within its memory, as UTF-8.
bool ReadText(IDataObject* data, CLIPFORMAT clipFormat, std::string& text)
{
    FORMATETC format{clipFormat, nullptr, DVASPECT_CONTENT, -1, TYMED_HGLOBAL};
    STGMEDIUM medium{};
    if (!data || data->GetData(&format, &medium) != S_OK)
        return false;
    bool read = false;
    if (medium.tymed == TYMED_HGLOBAL && medium.hGlobal) {
        const SIZE_T bytes = GlobalSize(medium.hGlobal);
        if (const void* memory = GlobalLock(medium.hGlobal)) {
            if (clipFormat == CF_UNICODETEXT) {
                const auto* wide = static_cast<const wchar_t*>(memory);
                // The length is capped at the block's size, so text that lacks a terminator is
                // read only up to the end of its memory.
                const size_t length = wcsnlen(wide, bytes / sizeof(wchar_t));
                const int size = WideCharToMultiByte(CP_UTF8, 0, wide, int(length), nullptr, 0, nullptr, nullptr);
                // A failed or empty conversion leaves text empty, yet the read still reports
                // success.
                text.assign(size_t(size > 0 ? size : 0), '\0');
                if (size > 0)
                    WideCharToMultiByte(CP_UTF8, 0, wide, int(length), &text[0], size, nullptr, nullptr);
            } else {
                const auto* narrow = static_cast<const char*>(memory);
                text.assign(narrow, strnlen(narrow, bytes));
            }
            GlobalUnlock(medium.hGlobal);
            read = true;
        }
    }
    // Runs on every path after a successful GetData, including when the lock failed.
    ReleaseStgMedium(&medium);
    return read;
}

}  // namespace

bool DroppedTextFirstLine(IDataObject* data, std::string& firstLine)
{
    std::string text;
    if (!ReadText(data, CF_UNICODETEXT, text) && !ReadText(data, CF_TEXT, text))
        return false;
    // With no line break, find_first_of gives npos and the whole text is kept; "a\r\nb" gives "a".
    firstLine = text.substr(0, text.find_first_of("\r\n"));
    return true;
}

DWORD FileDropTarget::Effect(POINTL point) const
{
    return (offersFiles_ || offersText_) && AcceptsAt(point) ? DROPEFFECT_COPY : DROPEFFECT_NONE;
}

HRESULT FileDropTarget::DragEnter(IDataObject* data, DWORD, POINTL point, DWORD* effect)
{
    offersFiles_ = Offers(data, CF_HDROP);
    offersText_ = TakesText() && (Offers(data, CF_UNICODETEXT) || Offers(data, CF_TEXT));
    *effect = Effect(point);
    return S_OK;
}

HRESULT FileDropTarget::DragOver(DWORD, POINTL point, DWORD* effect)
{
    *effect = Effect(point);
    return S_OK;
}

HRESULT FileDropTarget::DragLeave()
{
    offersFiles_ = false;
    offersText_ = false;
    return S_OK;
}

// A drop whose drag offered no file list, or at a place refused, is refused
// again here: the data was never looked at.
HRESULT FileDropTarget::Drop(IDataObject* data, DWORD, POINTL point, DWORD* effect)
{
    *effect = Effect(point);
    // Copied before the flags are cleared, because the drop ends the drag whatever happens next.
    const bool offersText = offersText_;
    offersFiles_ = false;
    offersText_ = false;
    if (*effect == DROPEFFECT_NONE)
        return S_OK;
    std::string firstLine;
    if (offersText && DroppedTextFirstLine(data, firstLine)) {
        OnDropText(firstLine);
        return S_OK;
    }
    // Also reached when text was offered but could not be read; an empty list then refuses the
    // drop.
    std::vector<std::string> names = GetDroppedFiles(data, window_);
    if (names.empty()) {
        *effect = DROPEFFECT_NONE;
        return S_OK;
    }
    OnDropFiles(names);
    *effect = FileDropEffect();
    return S_OK;
}
