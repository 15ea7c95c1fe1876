#pragma once
#include <ole2.h>

class CMainFrame;

// Files dropped on the main frame (not on a comparison window's fields):
// the first two are compared, as files or as folders.
class CMainFrameDropTarget : public IDropTarget {
public:
    explicit CMainFrameDropTarget(CMainFrame& frame) : frame_(frame) {}

    void Register();
    void Revoke();

    HRESULT STDMETHODCALLTYPE QueryInterface(REFIID iid, void** object) override;
    ULONG STDMETHODCALLTYPE AddRef() override;
    ULONG STDMETHODCALLTYPE Release() override;
    HRESULT STDMETHODCALLTYPE DragEnter(IDataObject* data, DWORD keys, POINTL point, DWORD* effect) override;
    HRESULT STDMETHODCALLTYPE DragOver(DWORD keys, POINTL point, DWORD* effect) override;
    HRESULT STDMETHODCALLTYPE DragLeave() override;
    HRESULT STDMETHODCALLTYPE Drop(IDataObject* data, DWORD keys, POINTL point, DWORD* effect) override;

private:
    virtual ~CMainFrameDropTarget() = default;
    bool AcceptsAt(POINTL point) const;

    CMainFrame& frame_;
    LONG references_ = 1;
    bool offersFiles_ = false;
    bool registered_ = false;
};
