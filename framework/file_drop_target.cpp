#include "framework/file_drop_target.h"

#include "foundation/dropped_files.h"

bool FileDropTarget::Register(HWND window)
{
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
    if (count == 0)
        delete this;
    return static_cast<ULONG>(count);
}

DWORD FileDropTarget::Effect(POINTL point) const
{
    return offersFiles_ && AcceptsAt(point) ? DROPEFFECT_COPY : DROPEFFECT_NONE;
}

HRESULT FileDropTarget::DragEnter(IDataObject* data, DWORD, POINTL point, DWORD* effect)
{
    FORMATETC format{CF_HDROP, nullptr, DVASPECT_CONTENT, -1, TYMED_HGLOBAL};
    offersFiles_ = data && data->QueryGetData(&format) == S_OK;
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
    return S_OK;
}

// A drop whose drag offered no file list, or at a place refused, is refused
// again here: the data was never looked at.
HRESULT FileDropTarget::Drop(IDataObject* data, DWORD, POINTL point, DWORD* effect)
{
    *effect = Effect(point);
    offersFiles_ = false;
    if (*effect == DROPEFFECT_NONE)
        return S_OK;
    std::vector<std::string> names = GetDroppedFiles(data, window_);
    if (!names.empty())
        OnDropFiles(names);
    return S_OK;
}
