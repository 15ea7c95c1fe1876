/*
 * Offers automation class factories to COM so that one running program serves every client, and
 * writes their classes under HKEY_CLASSES_ROOT. Each factory joins a shared list when constructed
 * and leaves it when destroyed; RegisterAll, RevokeAll and UpdateRegistryAll walk that list.
 * AddRef and Release return fixed numbers and count nothing, so the factory's own lifetime
 * decides, and RevokeAll disconnects clients while it still lives. LockServer feeds the
 * application lock.
 */
#include "framework/class_factory.h"

#include <objbase.h>

#include <algorithm>
#include <vector>

#include "foundation/ui_text.h"
#include "framework/automation_lock.h"

namespace {

// Built on first use, so factories constructed during static initialisation find the list whatever
// the order of construction.
std::vector<ClassFactory*>& Factories()
{
    static std::vector<ClassFactory*> factories;
    return factories;
}

std::wstring ClassIdText(const CLSID& classId)
{
    wchar_t text[64] = {};
    // A failed conversion gives an empty string, which makes RegisterLocalServerClass write
    // nothing.
    if (StringFromGUID2(classId, text, 64) == 0)
        return std::wstring();
    return text;
}

// Creates HKEY_CLASSES_ROOT\path and sets its default value.
void SetClassesValue(const std::wstring& path, const std::wstring& value)
{
    HKEY key = nullptr;
    if (RegCreateKeyExW(HKEY_CLASSES_ROOT, path.c_str(), 0, nullptr, REG_OPTION_NON_VOLATILE, KEY_SET_VALUE, nullptr,
                        &key, nullptr) != ERROR_SUCCESS)
        return;
    // The byte size includes the terminating null: "Abc" is 4 wide characters, 8 bytes.
    RegSetValueExW(key, nullptr, 0, REG_SZ, reinterpret_cast<const BYTE*>(value.c_str()),
                   static_cast<DWORD>((value.size() + 1) * sizeof(wchar_t)));
    RegCloseKey(key);
}

}  // namespace

std::wstring ProgramFilePath()
{
    std::wstring path(MAX_PATH, L'\0');
    // A result equal to the buffer size means the path was cut off, so the buffer doubles, 260 to
    // 520, and the call repeats.
    for (;;) {
        DWORD length = GetModuleFileNameW(nullptr, &path[0], static_cast<DWORD>(path.size()));
        if (length == 0)
            return std::wstring();
        if (length < path.size()) {
            path.resize(length);
            return path;
        }
        path.resize(path.size() * 2);
    }
}

void RegisterLocalServerClass(const CLSID& classId, const std::string& progId, const std::string& description)
{
    const std::wstring id = ClassIdText(classId);
    const std::wstring program = ProgramFilePath();
    if (id.empty() || program.empty())
        return;
    const std::wstring name = UiText(description);
    const std::wstring classKey = L"CLSID\\" + id;
    SetClassesValue(classKey, name);
    // Quoted, so that a path with spaces names one program.
    SetClassesValue(classKey + L"\\LocalServer32", L"\"" + program + L"\"");
    if (progId.empty())
        return;
    const std::wstring wideProgId = UiText(progId);
    SetClassesValue(classKey + L"\\ProgID", wideProgId);
    SetClassesValue(wideProgId, name);
    SetClassesValue(wideProgId + L"\\CLSID", id);
}

ClassFactory::ClassFactory(const CLSID& classId, std::string progId, std::string description,
                           std::function<IUnknown*()> create)
    : classId_(classId), progId_(std::move(progId)), description_(std::move(description)), create_(std::move(create))
{
    Factories().push_back(this);
}

ClassFactory::~ClassFactory()
{
    // Destroyed after OLE has ended, or revoked before.
    if (cookie_)
        CoRevokeClassObject(cookie_);
    auto& factories = Factories();
    factories.erase(std::remove(factories.begin(), factories.end(), this), factories.end());
}

void ClassFactory::RegisterAll()
{
    for (ClassFactory* factory : Factories()) {
        // Registered factories are skipped, so a second RegisterAll registers only the factories
        // made since.
        if (factory->cookie_)
            continue;
        DWORD cookie = 0;
        // One registration serves every client; the cookie is kept so that the factory can be
        // revoked later.
        if (SUCCEEDED(CoRegisterClassObject(factory->classId_, static_cast<IClassFactory*>(factory),
                                            CLSCTX_LOCAL_SERVER, REGCLS_MULTIPLEUSE, &cookie)))
            factory->cookie_ = cookie;
    }
}

void ClassFactory::RevokeAll()
{
    for (ClassFactory* factory : Factories()) {
        if (factory->cookie_)
            CoRevokeClassObject(factory->cookie_);
        // Cleared so that the destructor does not revoke it again.
        factory->cookie_ = 0;
        // Clients' proxies of the factory let go of it here, while it lives.
        CoDisconnectObject(static_cast<IClassFactory*>(factory), 0);
    }
}

void ClassFactory::UpdateRegistryAll()
{
    for (ClassFactory* factory : Factories())
        RegisterLocalServerClass(factory->classId_, factory->progId_, factory->description_);
}

HRESULT STDMETHODCALLTYPE ClassFactory::QueryInterface(REFIID iid, void** object)
{
    if (!object)
        return E_POINTER;
    if (IsEqualIID(iid, IID_IUnknown) || IsEqualIID(iid, IID_IClassFactory)) {
        *object = static_cast<IClassFactory*>(this);
        return S_OK;
    }
    *object = nullptr;
    return E_NOINTERFACE;
}

HRESULT STDMETHODCALLTYPE ClassFactory::CreateInstance(IUnknown* outer, REFIID iid, void** object)
{
    if (!object)
        return E_POINTER;
    *object = nullptr;
    if (outer)
        return CLASS_E_NOAGGREGATION;
    // A missing create function or a null result both report E_OUTOFMEMORY.
    IUnknown* created = create_ ? create_() : nullptr;
    if (!created)
        return E_OUTOFMEMORY;
    // The query adds the caller's reference and Release drops the creator's, so when the query
    // fails the object's only reference is dropped.
    HRESULT result = created->QueryInterface(iid, object);
    created->Release();
    return result;
}

HRESULT STDMETHODCALLTYPE ClassFactory::LockServer(BOOL lock)
{
    // Clients' lock requests share the count that keeps the program alive with the objects they
    // hold.
    if (lock)
        automation_lock::Lock();
    else
        automation_lock::Unlock();
    return S_OK;
}
