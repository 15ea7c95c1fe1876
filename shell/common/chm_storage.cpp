#include "shell/common/chm_storage.h"

#include <objbase.h>
#include <objidl.h>

// The storage interface of itss.dll, as far as it is used here: the
// interface adds these methods to IUnknown, in this order. Declared outside
// an anonymous namespace: the compiler would otherwise see that nothing in
// this file implements it and drop the calls.
struct IChmStorageFactory : IUnknown {
    virtual HRESULT STDMETHODCALLTYPE StgCreateDocfile(const WCHAR*, DWORD, DWORD, IStorage**) = 0;
    virtual HRESULT STDMETHODCALLTYPE StgCreateDocfileOnILockBytes(ILockBytes*, DWORD, DWORD, IStorage**) = 0;
    virtual HRESULT STDMETHODCALLTYPE StgIsStorageFile(const WCHAR*) = 0;
    virtual HRESULT STDMETHODCALLTYPE StgIsStorageILockBytes(ILockBytes*) = 0;
    virtual HRESULT STDMETHODCALLTYPE StgOpenStorage(const WCHAR*, IStorage*, DWORD, SNB, DWORD, IStorage**) = 0;
};

namespace {

const CLSID kChmStorageClass = {0x5d02926a, 0x212e, 0x11d0, {0x9d, 0xf9, 0x00, 0xa0, 0xc9, 0x22, 0xe6, 0xec}};
const IID kChmStorageFactory = {0x88cc31de, 0x27ab, 0x11d0, {0x9d, 0xf9, 0x00, 0xa0, 0xc9, 0x22, 0xe6, 0xec}};

std::wstring Widen(const std::string& text)
{
    int length = MultiByteToWideChar(CP_ACP, 0, text.c_str(), -1, nullptr, 0);
    std::wstring wide(static_cast<size_t>(length > 0 ? length : 1), L'\0');
    MultiByteToWideChar(CP_ACP, 0, text.c_str(), -1, wide.data(), length);
    wide.resize(wide.size() - 1);
    return wide;
}

// One factory serves the process and is never released: Wine's crashes
// when its last reference goes.
IChmStorageFactory* StorageFactory()
{
    static IChmStorageFactory* factory = [] {
        IChmStorageFactory* made = nullptr;
        if (FAILED(CoCreateInstance(kChmStorageClass, nullptr, CLSCTX_INPROC_SERVER, kChmStorageFactory,
                                    reinterpret_cast<void**>(&made))))
            made = nullptr;
        return made;
    }();
    return factory;
}

}  // namespace

ChmStorage::ChmStorage(const std::string& chmPath)
{
    IChmStorageFactory* factory = StorageFactory();
    if (!factory)
        return;
    std::wstring path = Widen(chmPath);
    if (FAILED(
            factory->StgOpenStorage(path.c_str(), nullptr, STGM_READ | STGM_SHARE_DENY_WRITE, nullptr, 0, &storage_)))
        storage_ = nullptr;
}

ChmStorage::~ChmStorage()
{
    if (storage_)
        storage_->Release();
}

bool ChmStorage::Read(const char* name, std::string& bytes) const
{
    bytes.clear();
    if (!storage_)
        return false;
    IStream* stream = nullptr;
    std::wstring wideName = Widen(name);
    if (FAILED(storage_->OpenStream(wideName.c_str(), nullptr, STGM_READ | STGM_SHARE_EXCLUSIVE, 0, &stream)))
        return false;
    char buffer[4096];
    ULONG got = 0;
    while (SUCCEEDED(stream->Read(buffer, sizeof buffer, &got)) && got > 0)
        bytes.append(buffer, got);
    stream->Release();
    return true;
}
