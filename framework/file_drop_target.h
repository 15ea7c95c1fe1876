#pragma once
#include <windows.h>
#include <ole2.h>

#include <string>
#include <vector>

// A window's OLE drop target for files dragged from the shell: a drag is
// accepted, with the copy effect, while its data offers a file list (and the
// derived class accepts the place); a drop hands over the names in order.
// A target that takes text as well (an entry field) also accepts text
// dragged from another program, and prefers it to a file list.
// Reference counted: the owner releases it after revoking it.
class FileDropTarget : public IDropTarget {
public:
    // Registers the target on the window; false when OLE refused.
    bool Register(HWND window);
    void Revoke();

    HRESULT STDMETHODCALLTYPE QueryInterface(REFIID iid, void** object) override;
    ULONG STDMETHODCALLTYPE AddRef() override;
    ULONG STDMETHODCALLTYPE Release() override;
    HRESULT STDMETHODCALLTYPE DragEnter(IDataObject* data, DWORD keys, POINTL point, DWORD* effect) override;
    HRESULT STDMETHODCALLTYPE DragOver(DWORD keys, POINTL point, DWORD* effect) override;
    HRESULT STDMETHODCALLTYPE DragLeave() override;
    HRESULT STDMETHODCALLTYPE Drop(IDataObject* data, DWORD keys, POINTL point, DWORD* effect) override;

protected:
    FileDropTarget() = default;
    virtual ~FileDropTarget() = default;

    // Whether files may be dropped at this screen point.
    virtual bool AcceptsAt(POINTL point) const
    {
        (void)point;
        return true;
    }
    // The dropped files, shortcuts resolved; never empty.
    virtual void OnDropFiles(const std::vector<std::string>& names) = 0;
    // Whether dropped text is taken (OnDropText) as well as files.
    virtual bool TakesText() const { return false; }
    // The dropped text up to its first line break, in UTF-8.
    virtual void OnDropText(const std::string& firstLine) { (void)firstLine; }
    // The effect a drop of files reports to the drag source.
    virtual DWORD FileDropEffect() const { return DROPEFFECT_COPY; }
    // The window shortcut searches are parented to.
    HWND Window() const { return window_; }

private:
    DWORD Effect(POINTL point) const;

    HWND window_ = nullptr;
    LONG references_ = 1;
    bool offersFiles_ = false;
    bool offersText_ = false;
};

// The text a data object offers, wide text preferred, in UTF-8, up to its
// first carriage return or line feed; false when it offers none.
bool DroppedTextFirstLine(IDataObject* data, std::string& firstLine);
