/*
 * Holds one automation call's converted arguments and its answer as VARIANTs, and owns both: the
 * destructor clears every argument and any result not taken. Getters read an argument by index and
 * give a zero value when the index is out of range or the VARIANT has another type; nothing is
 * converted here. Each Return method builds a VARIANT of one type, and SetResult clears the
 * previous answer before replacing it. TakeResult moves the answer out and leaves VT_EMPTY, so the
 * destructor does not clear what the caller now owns.
 */
#include "framework/dispatch_call.h"

#include <oleauto.h>

#include "foundation/ui_text.h"

namespace {

// Value-initialised, so VT_EMPTY; this is what out-of-range indexes read.
const VARIANT kEmpty{};

}  // namespace

DispatchCall::~DispatchCall()
{
    for (VARIANT& value : arguments_)
        VariantClear(&value);
    VariantClear(&result_);
}

const VARIANT& DispatchCall::At(size_t index) const
{
    return index < arguments_.size() ? arguments_[index] : kEmpty;
}

long DispatchCall::Long(size_t index) const
{
    const VARIANT& value = At(index);
    // Only an exact VT_I4 counts; a VT_I2 argument reads as 0 here.
    return V_VT(&value) == VT_I4 ? V_I4(&value) : 0;
}

short DispatchCall::Short(size_t index) const
{
    const VARIANT& value = At(index);
    return V_VT(&value) == VT_I2 ? V_I2(&value) : 0;
}

bool DispatchCall::Bool(size_t index) const
{
    const VARIANT& value = At(index);
    return V_VT(&value) == VT_BOOL && V_BOOL(&value) != VARIANT_FALSE;
}

double DispatchCall::Double(size_t index) const
{
    const VARIANT& value = At(index);
    return V_VT(&value) == VT_R8 ? V_R8(&value) : 0.0;
}

std::wstring DispatchCall::WideString(size_t index) const
{
    const VARIANT& value = At(index);
    // A null BSTR and a non-string argument both read as an empty string.
    if (V_VT(&value) != VT_BSTR || !V_BSTR(&value))
        return std::wstring();
    return std::wstring(V_BSTR(&value), SysStringLen(V_BSTR(&value)));
}

std::string DispatchCall::String(size_t index) const
{
    std::wstring wide = WideString(index);
    if (wide.empty())
        return std::string();
    const int length = static_cast<int>(wide.size());
    // The first call measures the bytes needed in the ANSI code page and the second converts; a
    // failure at either step gives an empty string.
    int bytes = WideCharToMultiByte(CP_ACP, 0, wide.data(), length, nullptr, 0, nullptr, nullptr);
    if (bytes <= 0)
        return std::string();
    std::string text(static_cast<size_t>(bytes), '\0');
    bytes = WideCharToMultiByte(CP_ACP, 0, wide.data(), length, &text[0], bytes, nullptr, nullptr);
    text.resize(bytes > 0 ? static_cast<size_t>(bytes) : 0);
    return text;
}

bool DispatchCall::IsNullString(size_t index) const
{
    const VARIANT& value = At(index);
    return V_VT(&value) != VT_BSTR || !V_BSTR(&value);
}

IDispatch* DispatchCall::Dispatch(size_t index) const
{
    const VARIANT& value = At(index);
    return V_VT(&value) == VT_DISPATCH ? V_DISPATCH(&value) : nullptr;
}

void DispatchCall::SetResult(VARIANT value)
{
    VariantClear(&result_);
    // result_ takes over value's contents, so the caller must not clear its copy afterwards.
    result_ = value;
}

void DispatchCall::ReturnLong(long value)
{
    VARIANT result{};
    V_VT(&result) = VT_I4;
    V_I4(&result) = value;
    SetResult(result);
}

void DispatchCall::ReturnShort(short value)
{
    VARIANT result{};
    V_VT(&result) = VT_I2;
    V_I2(&result) = value;
    SetResult(result);
}

void DispatchCall::ReturnBool(bool value)
{
    VARIANT result{};
    V_VT(&result) = VT_BOOL;
    V_BOOL(&result) = value ? VARIANT_TRUE : VARIANT_FALSE;
    SetResult(result);
}

void DispatchCall::ReturnDouble(double value)
{
    VARIANT result{};
    V_VT(&result) = VT_R8;
    V_R8(&result) = value;
    SetResult(result);
}

void DispatchCall::ReturnWideString(const std::wstring& value)
{
    VARIANT result{};
    V_VT(&result) = VT_BSTR;
    // The length is passed explicitly so embedded null characters are kept.
    V_BSTR(&result) = SysAllocStringLen(value.data(), static_cast<UINT>(value.size()));
    SetResult(result);
}

void DispatchCall::ReturnString(const std::string& value)
{
    ReturnWideString(UiText(value));
}

void DispatchCall::ReturnDispatch(IDispatch* object)
{
    VARIANT result{};
    V_VT(&result) = VT_DISPATCH;
    // No AddRef is taken here; the answer holds the pointer as given.
    V_DISPATCH(&result) = object;
    SetResult(result);
}

VARIANT DispatchCall::TakeResult()
{
    VARIANT result = result_;
    result_ = VARIANT{};
    return result;
}
