#pragma once
#include <windows.h>
#include <oaidl.h>

#include <string>
#include <vector>

// One call of an automation member as its code sees it: the arguments,
// already converted to the types the member declares (in the order the
// member lists them; a property's new value comes last), and the answer.
class DispatchCall {
public:
    DispatchCall() = default;
    DispatchCall(const DispatchCall&) = delete;
    DispatchCall& operator=(const DispatchCall&) = delete;
    ~DispatchCall();

    // Takes over converted arguments (cleared with VariantClear at the end).
    void AddArgument(VARIANT value) { arguments_.push_back(value); }
    size_t ArgumentCount() const { return arguments_.size(); }

    long Long(size_t index) const;
    short Short(size_t index) const;
    bool Bool(size_t index) const;
    double Double(size_t index) const;
    // A string argument in the program's own code page; IsNullString tells a
    // string that was left out (a null BSTR) from an empty one.
    std::string String(size_t index) const;
    std::wstring WideString(size_t index) const;
    bool IsNullString(size_t index) const;
    // A dispatch argument, without a reference of its own (may be null).
    IDispatch* Dispatch(size_t index) const;

    void ReturnLong(long value);
    void ReturnShort(short value);
    void ReturnBool(bool value);
    void ReturnDouble(double value);
    void ReturnString(const std::string& value);
    void ReturnWideString(const std::wstring& value);
    // Hands one reference of object to the caller (null answers "none").
    void ReturnDispatch(IDispatch* object);

    // Moves the answer out (VT_EMPTY when the member gave none).
    VARIANT TakeResult();

private:
    const VARIANT& At(size_t index) const;
    void SetResult(VARIANT value);

    std::vector<VARIANT> arguments_;
    VARIANT result_{};
};
