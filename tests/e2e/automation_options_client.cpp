// An out-of-process client of "Lumaro.Options": creates the object from the
// running (or started) lumaro.exe and checks, through the marshalled
// IDispatch, the exact variant types the properties answer, a parameterised
// property written and read back, an index out of range, and the dispatch
// exception of writing HistorySizes. Prints one line per failure and exits
// with the number of failures (100 when the object cannot be created).
#include <windows.h>
#include <oleauto.h>

#include <cstdio>
#include <string>
#include <vector>

namespace {

// Incremented by each Fail and returned from main as the exit code.
int failures = 0;

void Fail(const std::string& what)
{
    std::printf("FAIL: %s\n", what.c_str());
    // Flushing each line keeps the failure report intact even if the process dies in a later COM
    // call.
    std::fflush(stdout);
    ++failures;
}

std::string Narrow(const wchar_t* text)
{
    std::string narrow;
    for (; text && *text; ++text)
        narrow += static_cast<char>(*text);
    return narrow;
}

DISPID IdOf(IDispatch* object, const wchar_t* name)
{
    LPOLESTR names[] = {const_cast<LPOLESTR>(name)};
    // On a failed lookup DISPID_UNKNOWN is returned, so the following Invoke fails as well and the
    // member is reported twice.
    DISPID id = DISPID_UNKNOWN;
    if (FAILED(object->GetIDsOfNames(IID_NULL, names, 1, LOCALE_USER_DEFAULT, &id)))
        Fail("no member " + Narrow(name));
    return id;
}

// indexes as I2, given first to last.
HRESULT Get(IDispatch* object, const wchar_t* name, const std::vector<short>& indexes, VARIANT& result)
{
    // DISPPARAMS expects its arguments last to first, so the vector is filled in reverse; for
    // example, indexes {1, 4} give arguments[0] = 4 and arguments[1] = 1.
    std::vector<VARIANT> arguments(indexes.size());
    for (size_t i = 0; i < indexes.size(); ++i) {
        VariantInit(&arguments[i]);
        V_VT(&arguments[i]) = VT_I2;
        V_I2(&arguments[i]) = indexes[indexes.size() - 1 - i];
    }
    DISPPARAMS parameters{arguments.data(), nullptr, static_cast<UINT>(arguments.size()), 0};
    // Clearing result first lets callers run VariantClear on it even when Invoke fails.
    VariantInit(&result);
    return object->Invoke(IdOf(object, name), IID_NULL, LOCALE_USER_DEFAULT, DISPATCH_PROPERTYGET, &parameters, &result,
                          nullptr, nullptr);
}

HRESULT Put(IDispatch* object, const wchar_t* name, const std::vector<short>& indexes, VARIANT value,
            EXCEPINFO* exception)
{
    // The new value goes at rgvarg[0] because it is the last argument of a property put, and the
    // indexes follow in reverse; for example, {1, 4} gives {value, 4, 1}. The vector holds a
    // bitwise copy of value, so the caller keeps ownership of any BSTR.
    std::vector<VARIANT> arguments{value};
    for (size_t i = indexes.size(); i > 0; --i) {
        VARIANT index;
        VariantInit(&index);
        V_VT(&index) = VT_I2;
        V_I2(&index) = indexes[i - 1];
        arguments.push_back(index);
    }
    // A property put must pass its value as the single named argument DISPID_PROPERTYPUT.
    DISPID named = DISPID_PROPERTYPUT;
    DISPPARAMS parameters{arguments.data(), &named, static_cast<UINT>(arguments.size()), 1};
    return object->Invoke(IdOf(object, name), IID_NULL, LOCALE_USER_DEFAULT, DISPATCH_PROPERTYPUT, &parameters, nullptr,
                          exception, nullptr);
}

void CheckTypes(IDispatch* options)
{
    struct Expected {
        const wchar_t* name;
        VARTYPE type;
    };
    const Expected members[] = {
        {L"UnchangedFont", VT_BSTR},       {L"FileFilter", VT_BSTR},      {L"UnchangedFgnd", VT_I4},
        {L"ExtendLinkingLines", VT_BOOL},  {L"IgnoreWhitespace", VT_I2},  {L"OpenViewLimit", VT_I2},
        {L"FilePrintTopMargin", VT_R8},    {L"HistorySizes", VT_I2},      {L"RecursiveFolderComparison", VT_BOOL},
        {L"FolderPrintLeftMargin", VT_R8}, {L"FilePrintWordWrap", VT_I2},
    };
    for (const Expected& member : members) {
        VARIANT result;
        const HRESULT status = Get(options, member.name, {}, result);
        if (FAILED(status))
            Fail(Narrow(member.name) + ": error " + std::to_string(status));
        else if (V_VT(&result) != member.type)
            Fail(Narrow(member.name) + ": type " + std::to_string(V_VT(&result)) + " instead of " +
                 std::to_string(member.type));
        VariantClear(&result);
    }
    VARIANT sizes;
    // Beyond the type check above, the value itself must be 10.
    if (SUCCEEDED(Get(options, L"HistorySizes", {}, sizes)) && (V_VT(&sizes) != VT_I2 || V_I2(&sizes) != 10))
        Fail("HistorySizes is not 10");
    VariantClear(&sizes);
    VARIANT colour;
    // UnchangedMergeFgnd is read with one index to check that a parameterised property also
    // answers an I4.
    if (SUCCEEDED(Get(options, L"UnchangedMergeFgnd", {1}, colour)) && (V_VT(&colour) != VT_I4))
        Fail("UnchangedMergeFgnd(1) is not an I4");
    VariantClear(&colour);
}

void CheckHistory(IDispatch* options)
{
    VARIANT text;
    VariantInit(&text);
    V_VT(&text) = VT_BSTR;
    V_BSTR(&text) = SysAllocString(L"C:\\from the client");
    if (FAILED(Put(options, L"FolderHistory", {1, 4}, text, nullptr)))
        Fail("FolderHistory(1, 4) could not be written");
    // Invoke does not take ownership of the BSTR, so the client frees its own copy after the
    // write.
    VariantClear(&text);
    VARIANT read;
    if (FAILED(Get(options, L"FolderHistory", {1, 4}, read)) || V_VT(&read) != VT_BSTR ||
        Narrow(V_BSTR(&read)) != "C:\\from the client")
        Fail("FolderHistory(1, 4) does not read back");
    VariantClear(&read);
    // Slot (2, 0) is expected to read back as an empty BSTR, not as an error or another variant
    // type.
    if (FAILED(Get(options, L"FolderHistory", {2, 0}, read)) || V_VT(&read) != VT_BSTR || SysStringLen(V_BSTR(&read)))
        Fail("FolderHistory(2, 0) is not an empty string");
    VariantClear(&read);
}

void CheckHistorySizesRefused(IDispatch* options)
{
    VARIANT value;
    VariantInit(&value);
    V_VT(&value) = VT_I2;
    V_I2(&value) = 20;
    EXCEPINFO exception{};
    const HRESULT status = Put(options, L"HistorySizes", {}, value, &exception);
    // The write must fail through a dispatch exception, and the exception's scode must equal the
    // value this test expects.
    if (status != DISP_E_EXCEPTION)
        Fail("writing HistorySizes answered " + std::to_string(status));
    else if (exception.scode != static_cast<HRESULT>(0x800A017F))
        Fail("writing HistorySizes raised scode " + std::to_string(exception.scode));
    // SysFreeString does nothing with null, so the frees are harmless when the server filled none
    // of the strings.
    SysFreeString(exception.bstrSource);
    SysFreeString(exception.bstrDescription);
    SysFreeString(exception.bstrHelpFile);
}

}  // namespace

int main()
{
    if (FAILED(CoInitialize(nullptr)))
        return 100;
    CLSID classId;
    IDispatch* options = nullptr;
    // The ProgID is resolved to a CLSID first; if that fails, the creation call is skipped and
    // status keeps the failure.
    HRESULT status = CLSIDFromProgID(L"Lumaro.Options", &classId);
    if (SUCCEEDED(status))
        status =
            CoCreateInstance(classId, nullptr, CLSCTX_LOCAL_SERVER, IID_IDispatch, reinterpret_cast<void**>(&options));
    if (FAILED(status) || !options) {
        std::printf("FAIL: Lumaro.Options could not be created: 0x%08lx\n", static_cast<unsigned long>(status));
        CoUninitialize();
        // 100 sets a failed creation apart from any plausible count of individual failures.
        return 100;
    }
    CheckTypes(options);
    CheckHistory(options);
    CheckHistorySizesRefused(options);
    options->Release();
    CoUninitialize();
    if (failures == 0)
        std::printf("ok\n");
    return failures;
}
