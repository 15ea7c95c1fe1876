#pragma once
#include <ole2.h>

class CFilePanelBorder;

// Files dropped on a panel border: accepted with the copy effect when the
// data offers CF_HDROP; the border decides what the names do.
class CFilePanelDropTarget : public IDropTarget {
public:
    explicit CFilePanelDropTarget(CFilePanelBorder& border) : border_(border) {}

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
    virtual ~CFilePanelDropTarget() = default;

    CFilePanelBorder& border_;
    LONG references_ = 1;
    bool offersFiles_ = false;
    bool registered_ = false;
};
