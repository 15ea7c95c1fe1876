#pragma once
#include <windows.h>
#include <oaidl.h>

#include <functional>
#include <string>
#include <vector>

#include "framework/dispatch_call.h"

// One member of an automation interface, as its entry in the object's table.
struct DispatchMember {
    enum class Kind { Method, Property };
    using Body = std::function<void(DispatchCall&)>;

    DispatchMember(std::wstring memberName, DISPID memberId, Kind memberKind, VARTYPE valueType,
                   std::vector<VARTYPE> parameterTypes, Body getter, Body setter = Body(), bool refusesWriting = false)
        : name(std::move(memberName)),
          id(memberId),
          kind(memberKind),
          type(valueType),
          parameters(std::move(parameterTypes)),
          get(std::move(getter)),
          put(std::move(setter)),
          refusesPut(refusesWriting)
    {}

    std::wstring name;
    DISPID id = 0;
    Kind kind = Kind::Method;
    // The type of a method's answer or of a property's value; VT_EMPTY for a
    // method that answers nothing.
    VARTYPE type = VT_EMPTY;
    // A method's parameters, or the index parameters of a property.
    std::vector<VARTYPE> parameters;
    // The method, or the property's getter.
    Body get;
    // The property's setter: its value is the last argument. A property
    // without one ignores being written, unless writing it is refused.
    Body put;
    bool refusesPut = false;
};

// A table-driven IDispatch: the members are looked up by name (in any letter
// case) and identifier, the arguments converted to the declared types, and
// the caller's type errors answered with the standard dispatch errors. The
// object holds the application lock while it lives.
class DispatchObject : public IDispatch {
public:
    // The type library the objects describe themselves with: a resource of
    // the program file, loaded when a caller first asks.
    static void SetTypeLibraryResource(int resourceId);
    // The scode of the dispatch exception for writing a property that
    // cannot be set.
    static constexpr HRESULT kSetNotSupported = static_cast<HRESULT>(0x800A017F);

    DispatchObject(const DispatchObject&) = delete;
    DispatchObject& operator=(const DispatchObject&) = delete;

    const IID& InterfaceId() const { return interfaceId_; }
    const std::vector<DispatchMember>& Members() const { return members_; }

    // IUnknown
    HRESULT STDMETHODCALLTYPE QueryInterface(REFIID iid, void** object) override;
    ULONG STDMETHODCALLTYPE AddRef() override;
    ULONG STDMETHODCALLTYPE Release() override;
    // IDispatch
    HRESULT STDMETHODCALLTYPE GetTypeInfoCount(UINT* count) override;
    HRESULT STDMETHODCALLTYPE GetTypeInfo(UINT index, LCID locale, ITypeInfo** info) override;
    HRESULT STDMETHODCALLTYPE GetIDsOfNames(REFIID iid, LPOLESTR* names, UINT count, LCID locale, DISPID* ids) override;
    HRESULT STDMETHODCALLTYPE Invoke(DISPID id, REFIID iid, LCID locale, WORD flags, DISPPARAMS* parameters,
                                     VARIANT* result, EXCEPINFO* exception, UINT* argumentError) override;

protected:
    // interfaceId: the dispatch interface the object answers to besides IDispatch.
    explicit DispatchObject(const IID& interfaceId);
    virtual ~DispatchObject();

    void AddMember(DispatchMember member);
    // The last reference went: by default the object deletes itself.
    virtual void OnFinalRelease();
    LONG ReferenceCount() const { return references_; }

private:
    const DispatchMember* FindMember(DISPID id) const;

    IID interfaceId_;
    std::vector<DispatchMember> members_;
    LONG references_ = 1;
};
