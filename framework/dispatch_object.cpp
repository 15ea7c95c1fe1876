/*
 * Implements IDispatch over a table of DispatchMember entries. GetIDsOfNames maps a name to its
 * identifier by a case-insensitive match. Invoke checks the call's flags, named arguments and
 * argument count against the member, converts each argument to its declared type into a
 * DispatchCall, runs the getter or setter, and converts the answer to the member's type. A thrown
 * exception or a refused write becomes DISP_E_EXCEPTION with the EXCEPINFO filled in. Each object
 * holds the automation lock from construction to destruction and deletes itself when its reference
 * count reaches zero.
 */
#include "framework/dispatch_object.h"

#include <oleauto.h>
#include <wchar.h>

#include "framework/automation_lock.h"

namespace {

// Zero means no library: ProgramTypeLibrary then reports none without marking the attempt, so a
// value set later is still used.
int typeLibraryResource = 0;

// The program file's type library, loaded once and kept for the run.
ITypeLib* ProgramTypeLibrary()
{
    static ITypeLib* library = nullptr;
    static bool tried = false;
    // Only one attempt is made; after a failure the library stays null for the rest of the run.
    if (tried || typeLibraryResource == 0)
        return library;
    tried = true;
    // The room past MAX_PATH holds a backslash and the resource number, for example the module
    // path followed by \1, which LoadTypeLibEx reads as type library resource 1.
    wchar_t path[MAX_PATH + 16] = {};
    DWORD length = GetModuleFileNameW(nullptr, path, MAX_PATH);
    // A path that filled the buffer may be truncated, so it is not used.
    if (length == 0 || length >= MAX_PATH)
        return nullptr;
    swprintf(path + length, 16, L"\\%d", typeLibraryResource);
    if (FAILED(LoadTypeLibEx(path, REGKIND_NONE, &library)))
        library = nullptr;
    return library;
}

bool IsNullString(const VARIANT& value)
{
    if (V_VT(&value) == VT_BSTR)
        return V_BSTR(&value) == nullptr;
    if (V_VT(&value) == (VT_BSTR | VT_BYREF))
        return !V_BSTRREF(&value) || !*V_BSTRREF(&value);
    return false;
}

// Converts one argument to the type its member declares; a missing object
// becomes a null one, and a string left out (a null BSTR) stays null, where
// Wine's copy would make it empty.
HRESULT ConvertArgument(const VARIANT& source, VARTYPE type, VARIANT& converted)
{
    VariantInit(&converted);
    // Checked before any copy or conversion, because either would turn a null BSTR into an empty
    // one and the member could no longer tell an omitted string.
    if (type == VT_BSTR && IsNullString(source)) {
        V_VT(&converted) = VT_BSTR;
        V_BSTR(&converted) = nullptr;
        return S_OK;
    }
    VARIANT value;
    VariantInit(&value);
    // VariantCopyInd dereferences VT_BYREF arguments, so VariantChangeType works on the value
    // itself.
    HRESULT result = VariantCopyInd(&value, const_cast<VARIANT*>(&source));
    if (FAILED(result))
        return result;
    // An empty or VT_NULL argument for an object parameter becomes a null IDispatch instead of a
    // conversion error.
    if (type == VT_DISPATCH && (V_VT(&value) == VT_EMPTY || V_VT(&value) == VT_NULL)) {
        V_VT(&converted) = VT_DISPATCH;
        V_DISPATCH(&converted) = nullptr;
        return S_OK;
    }
    result = VariantChangeType(&converted, &value, 0, type);
    VariantClear(&value);
    // Every conversion failure is reported as a type mismatch; Invoke then reports the argument's
    // rgvarg slot.
    return FAILED(result) ? DISP_E_TYPEMISMATCH : S_OK;
}

void FillException(EXCEPINFO* exception, HRESULT code, const wchar_t* description)
{
    if (!exception)
        return;
    *exception = EXCEPINFO{};
    exception->scode = code;
    exception->bstrSource = SysAllocString(L"Lumaro");
    exception->bstrDescription = SysAllocString(description);
}

}  // namespace

void DispatchObject::SetTypeLibraryResource(int resourceId)
{
    typeLibraryResource = resourceId;
}

DispatchObject::DispatchObject(const IID& interfaceId) : interfaceId_(interfaceId)
{
    automation_lock::Lock();
}

DispatchObject::~DispatchObject()
{
    automation_lock::Unlock();
}

void DispatchObject::AddMember(DispatchMember member)
{
    members_.push_back(std::move(member));
}

const DispatchMember* DispatchObject::FindMember(DISPID id) const
{
    for (const DispatchMember& member : members_) {
        if (member.id == id)
            return &member;
    }
    return nullptr;
}

void DispatchObject::OnFinalRelease()
{
    // Called from Release when the count reaches zero; the destructor then releases the automation
    // lock.
    delete this;
}

HRESULT STDMETHODCALLTYPE DispatchObject::QueryInterface(REFIID iid, void** object)
{
    if (!object)
        return E_POINTER;
    if (IsEqualIID(iid, IID_IUnknown) || IsEqualIID(iid, IID_IDispatch) || IsEqualIID(iid, interfaceId_)) {
        *object = static_cast<IDispatch*>(this);
        AddRef();
        return S_OK;
    }
    *object = nullptr;
    return E_NOINTERFACE;
}

ULONG STDMETHODCALLTYPE DispatchObject::AddRef()
{
    // The count starts at 1, so the creator holds the first reference.
    return static_cast<ULONG>(++references_);
}

ULONG STDMETHODCALLTYPE DispatchObject::Release()
{
    LONG left = --references_;
    if (left == 0)
        OnFinalRelease();
    return static_cast<ULONG>(left < 0 ? 0 : left);
}

HRESULT STDMETHODCALLTYPE DispatchObject::GetTypeInfoCount(UINT* count)
{
    if (!count)
        return E_POINTER;
    *count = ProgramTypeLibrary() ? 1 : 0;
    return S_OK;
}

HRESULT STDMETHODCALLTYPE DispatchObject::GetTypeInfo(UINT index, LCID locale, ITypeInfo** info)
{
    (void)locale;
    if (!info)
        return E_POINTER;
    *info = nullptr;
    ITypeLib* library = ProgramTypeLibrary();
    if (index != 0 || !library)
        return DISP_E_BADINDEX;
    return library->GetTypeInfoOfGuid(interfaceId_, info);
}

HRESULT STDMETHODCALLTYPE DispatchObject::GetIDsOfNames(REFIID iid, LPOLESTR* names, UINT count, LCID locale,
                                                        DISPID* ids)
{
    (void)iid;
    (void)locale;
    if (!names || !ids)
        return E_POINTER;
    // Every output id starts as DISPID_UNKNOWN, so names that are not matched stay marked.
    for (UINT i = 0; i < count; ++i)
        ids[i] = DISPID_UNKNOWN;
    if (count == 0)
        return S_OK;
    const DispatchMember* found = nullptr;
    for (const DispatchMember& member : members_) {
        if (names[0] && _wcsicmp(member.name.c_str(), names[0]) == 0) {
            found = &member;
            break;
        }
    }
    if (!found)
        return DISP_E_UNKNOWNNAME;
    // ids[0] is filled in even when extra names make the call fail.
    ids[0] = found->id;
    // Arguments are passed by position only.
    return count > 1 ? DISP_E_UNKNOWNNAME : S_OK;
}

HRESULT STDMETHODCALLTYPE DispatchObject::Invoke(DISPID id, REFIID iid, LCID locale, WORD flags, DISPPARAMS* parameters,
                                                 VARIANT* result, EXCEPINFO* exception, UINT* argumentError)
{
    (void)locale;
    // IDispatch requires IID_NULL here; any other value is refused.
    if (!IsEqualIID(iid, IID_NULL))
        return DISP_E_UNKNOWNINTERFACE;
    const DispatchMember* member = FindMember(id);
    if (!member)
        return DISP_E_MEMBERNOTFOUND;
    DISPPARAMS none{};
    // A null DISPPARAMS is treated as a call with no arguments.
    const DISPPARAMS& given = parameters ? *parameters : none;
    if (given.cArgs > 0 && !given.rgvarg)
        return E_INVALIDARG;

    const bool isPut = (flags & (DISPATCH_PROPERTYPUT | DISPATCH_PROPERTYPUTREF)) != 0;
    if (isPut) {
        if (member->kind != DispatchMember::Kind::Property)
            return DISP_E_MEMBERNOTFOUND;
        // A write must carry exactly one named argument, DISPID_PROPERTYPUT, which marks the new
        // value.
        if (given.cNamedArgs != 1 || !given.rgdispidNamedArgs || given.rgdispidNamedArgs[0] != DISPID_PROPERTYPUT)
            return DISP_E_PARAMNOTOPTIONAL;
    } else {
        // DISPATCH_METHOD and DISPATCH_PROPERTYGET both run get, so a method and a property getter
        // are called the same way.
        if ((flags & (DISPATCH_METHOD | DISPATCH_PROPERTYGET)) == 0)
            return DISP_E_MEMBERNOTFOUND;
        if (given.cNamedArgs != 0)
            return DISP_E_NONAMEDARGS;
    }
    // Example: writing a property with one index parameter expects 2 arguments, the index and the
    // new value.
    const UINT expected = static_cast<UINT>(member->parameters.size()) + (isPut ? 1 : 0);
    if (given.cArgs != expected)
        return DISP_E_BADPARAMCOUNT;
    // A refused write is an error even when a setter exists; a property with neither flag nor
    // setter accepts the write and does nothing.
    if (isPut && member->refusesPut) {
        FillException(exception, kSetNotSupported, L"Property is read-only.");
        return DISP_E_EXCEPTION;
    }
    if (isPut && !member->put)
        return S_OK;  // read-only properties ignore being written

    // rgvarg holds the arguments last to first; a new value is rgvarg[0].
    DispatchCall call;
    const UINT indexCount = static_cast<UINT>(member->parameters.size());
    for (UINT i = 0; i < expected; ++i) {
        // Example: a write to a property with two index parameters has cArgs 3; i=0 reads slot 2,
        // i=1 slot 1, and i=2, the value, slot 0.
        const UINT slot = i < indexCount ? given.cArgs - 1 - i : 0;
        const VARTYPE type = i < indexCount ? member->parameters[i] : member->type;
        VARIANT converted;
        HRESULT conversion = ConvertArgument(given.rgvarg[slot], type, converted);
        if (FAILED(conversion)) {
            if (argumentError)
                *argumentError = slot;
            // Arguments converted so far are cleared by call's destructor.
            return conversion;
        }
        call.AddArgument(converted);
    }
    try {
        if (isPut)
            member->put(call);
        else if (member->get)
            member->get(call);
    } catch (...) {
        FillException(exception, E_UNEXPECTED, L"The operation failed.");
        return DISP_E_EXCEPTION;
    }
    // No answer is returned for writes, for members declared VT_EMPTY, or when the caller passed
    // no result; any answer the member set is cleared with call.
    if (isPut || member->type == VT_EMPTY || !result)
        return S_OK;
    VARIANT answer = call.TakeResult();
    // An answer of another type is converted in place to the declared type, and a failed
    // conversion leaves VT_EMPTY; for an object member a wrong answer becomes a null IDispatch.
    if (V_VT(&answer) != member->type) {
        if (member->type == VT_DISPATCH) {
            VariantClear(&answer);
            V_VT(&answer) = VT_DISPATCH;
            V_DISPATCH(&answer) = nullptr;
        } else if (FAILED(VariantChangeType(&answer, &answer, 0, member->type))) {
            VariantClear(&answer);
        }
    }
    VariantInit(result);
    *result = answer;
    return S_OK;
}
