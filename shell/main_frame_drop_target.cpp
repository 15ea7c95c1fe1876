#include "main_frame_drop_target.h"

#include <string>
#include <vector>

#include "dropped_files.h"
#include "lumaro_app.h"
#include "main_frame.h"

void CMainFrameDropTarget::Register()
{
    registered_ = SUCCEEDED(RegisterDragDrop(frame_.Handle(), this));
}

void CMainFrameDropTarget::Revoke()
{
    if (registered_)
        RevokeDragDrop(frame_.Handle());
    registered_ = false;
}

HRESULT CMainFrameDropTarget::QueryInterface(REFIID iid, void** object)
{
    if (IsEqualIID(iid, IID_IUnknown) || IsEqualIID(iid, IID_IDropTarget)) {
        *object = static_cast<IDropTarget*>(this);
        AddRef();
        return S_OK;
    }
    *object = nullptr;
    return E_NOINTERFACE;
}

ULONG CMainFrameDropTarget::AddRef()
{
    return static_cast<ULONG>(InterlockedIncrement(&references_));
}

ULONG CMainFrameDropTarget::Release()
{
    LONG count = InterlockedDecrement(&references_);
    if (count == 0)
        delete this;
    return static_cast<ULONG>(count);
}

bool CMainFrameDropTarget::AcceptsAt(POINTL point) const
{
    // Only over the frame itself or its direct children (client area, bars):
    // comparison windows and their fields take drops of their own.
    HWND under = WindowFromPoint(POINT{point.x, point.y});
    return offersFiles_ && (under == frame_.Handle() || GetParent(under) == frame_.Handle());
}

HRESULT CMainFrameDropTarget::DragEnter(IDataObject* data, DWORD, POINTL point, DWORD* effect)
{
    FORMATETC format{CF_HDROP, nullptr, DVASPECT_CONTENT, -1, TYMED_HGLOBAL};
    offersFiles_ = data && data->QueryGetData(&format) == S_OK;
    *effect = AcceptsAt(point) ? DROPEFFECT_COPY : DROPEFFECT_NONE;
    return S_OK;
}

HRESULT CMainFrameDropTarget::DragOver(DWORD, POINTL point, DWORD* effect)
{
    *effect = AcceptsAt(point) ? DROPEFFECT_COPY : DROPEFFECT_NONE;
    return S_OK;
}

HRESULT CMainFrameDropTarget::DragLeave()
{
    offersFiles_ = false;
    return S_OK;
}

HRESULT CMainFrameDropTarget::Drop(IDataObject* data, DWORD, POINTL, DWORD* effect)
{
    offersFiles_ = false;
    *effect = DROPEFFECT_COPY;
    std::vector<std::string> names = GetDroppedFiles(data);
    std::string first = names.size() > 0 ? names[0] : std::string();
    std::string second = names.size() > 1 ? names[1] : std::string();
    if (CLumaroApp* app = CLumaroApp::Current()) {
        if (!first.empty() || !second.empty())
            app->OpenComparisonOfPaths(first, second);
    }
    return S_OK;
}
