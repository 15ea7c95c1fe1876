#include "file_panel_drop_target.h"

#include <string>
#include <vector>

#include "dropped_files.h"
#include "file_panel_border.h"

void CFilePanelDropTarget::Register()
{
    if (!registered_)
        registered_ = SUCCEEDED(RegisterDragDrop(border_.Handle(), this));
}

void CFilePanelDropTarget::Revoke()
{
    if (registered_)
        RevokeDragDrop(border_.Handle());
    registered_ = false;
}

HRESULT CFilePanelDropTarget::QueryInterface(REFIID iid, void** object)
{
    if (IsEqualIID(iid, IID_IUnknown) || IsEqualIID(iid, IID_IDropTarget)) {
        *object = static_cast<IDropTarget*>(this);
        AddRef();
        return S_OK;
    }
    *object = nullptr;
    return E_NOINTERFACE;
}

ULONG CFilePanelDropTarget::AddRef()
{
    return static_cast<ULONG>(InterlockedIncrement(&references_));
}

ULONG CFilePanelDropTarget::Release()
{
    LONG count = InterlockedDecrement(&references_);
    if (count == 0)
        delete this;
    return static_cast<ULONG>(count);
}

HRESULT CFilePanelDropTarget::DragEnter(IDataObject* data, DWORD, POINTL, DWORD* effect)
{
    FORMATETC format{CF_HDROP, nullptr, DVASPECT_CONTENT, -1, TYMED_HGLOBAL};
    offersFiles_ = data && data->QueryGetData(&format) == S_OK;
    *effect = offersFiles_ ? DROPEFFECT_COPY : DROPEFFECT_NONE;
    return S_OK;
}

HRESULT CFilePanelDropTarget::DragOver(DWORD, POINTL, DWORD* effect)
{
    *effect = offersFiles_ ? DROPEFFECT_COPY : DROPEFFECT_NONE;
    return S_OK;
}

HRESULT CFilePanelDropTarget::DragLeave()
{
    offersFiles_ = false;
    return S_OK;
}

HRESULT CFilePanelDropTarget::Drop(IDataObject* data, DWORD, POINTL, DWORD* effect)
{
    const bool accepted = offersFiles_;
    offersFiles_ = false;
    if (!accepted) {
        *effect = DROPEFFECT_NONE;
        return S_OK;
    }
    *effect = DROPEFFECT_COPY;
    std::vector<std::string> names = GetDroppedFiles(data, border_.Handle());
    if (!names.empty())
        border_.DropFiles(names);
    return S_OK;
}
