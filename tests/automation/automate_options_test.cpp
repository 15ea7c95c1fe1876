// The option objects, called as a client calls them: names looked up with
// GetIDsOfNames, values passed and answered in VARIANTs of the types that
// VBScript and C++ clients use, over a settings store of a stand-in
// application that counts how often the views are told.
#include <gtest/gtest.h>

#include <windows.h>
#include <oleauto.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "automation/automate_options.h"
#include "automation/automate_options2.h"
#include "automation/automation_ids.h"
#include "framework/dispatch_object.h"
#include "options/settings_store.h"
#include "options/slot_table.h"
#include "shell/common/application_services.h"

namespace {

// The fixture's instance supplies the settings store that the option objects read and write, which
// is why the tests check results directly through settings; every hook other than the notification
// counter does nothing.
class StandInApplication : public ApplicationServices {
public:
    CSettingsStore& Settings() override { return settings; }
    void RegisterIdleHandler(IdleHandler*) override {}
    void UnregisterIdleHandler(IdleHandler*) override {}
    void NotifySettingsChanged() override { ++notifications; }
    RECT ActiveTabScreenRect() const override { return RECT{}; }
    void FrameActivationChanged(FrameWindow*, FrameActivation) override {}

    CSettingsStore settings;
    int notifications = 0;
};

// Owns one VARIANT.
struct Value {
    Value() { VariantInit(&v); }
    // VariantCopy deep-copies a BSTR, so each Value owns its own string and its destructor frees
    // only that copy.
    Value(const Value& other)
    {
        VariantInit(&v);
        VariantCopy(&v, const_cast<VARIANT*>(&other.v));
    }
    Value& operator=(const Value& other)
    {
        if (this != &other) {
            VariantClear(&v);
            VariantCopy(&v, const_cast<VARIANT*>(&other.v));
        }
        return *this;
    }
    ~Value() { VariantClear(&v); }
    VARIANT v;
};

Value Bstr(const wchar_t* text)
{
    Value value;
    V_VT(&value.v) = VT_BSTR;
    V_BSTR(&value.v) = SysAllocString(text);
    return value;
}
// A VT_BSTR with a null pointer; VariantClear accepts it, so destroying this Value frees nothing.
Value NullBstr()
{
    Value value;
    V_VT(&value.v) = VT_BSTR;
    V_BSTR(&value.v) = nullptr;
    return value;
}
Value I2(short number)
{
    Value value;
    V_VT(&value.v) = VT_I2;
    V_I2(&value.v) = number;
    return value;
}
Value I4(long number)
{
    Value value;
    V_VT(&value.v) = VT_I4;
    V_I4(&value.v) = number;
    return value;
}
Value R8(double number)
{
    Value value;
    V_VT(&value.v) = VT_R8;
    V_R8(&value.v) = number;
    return value;
}
// As VBScript passes True and False.
Value Bool(bool flag)
{
    Value value;
    V_VT(&value.v) = VT_BOOL;
    V_BOOL(&value.v) = flag ? VARIANT_TRUE : VARIANT_FALSE;
    return value;
}
Value Null()
{
    Value value;
    V_VT(&value.v) = VT_NULL;
    return value;
}

// Renders a value for failure messages: Null by name, otherwise the type number plus the text
// VariantChangeType gives, or the type number alone when there is no text. Each UTF-16 unit is cut
// to its low byte.
std::string Describe(const VARIANT& value)
{
    Value text;
    if (V_VT(&value) == VT_NULL)
        return "Null";
    if (FAILED(VariantChangeType(&text.v, const_cast<VARIANT*>(&value), 0, VT_BSTR)))
        return "vt " + std::to_string(V_VT(&value));
    std::string narrow;
    for (UINT i = 0; i < SysStringLen(V_BSTR(&text.v)); ++i)
        narrow += static_cast<char>(V_BSTR(&text.v)[i]);
    return "vt " + std::to_string(V_VT(&value)) + " \"" + narrow + "\"";
}

// Same type and same value.
::testing::AssertionResult SameVariant(const VARIANT& expected, const VARIANT& actual)
{
    // VarCmp alone would call an I2 2 equal to an I4 2, so the types are compared first, which
    // lets the tests tell I2 answers from I4 ones. Two Nulls never match, because VarCmp answers
    // VARCMP_NULL for them.
    if (V_VT(&expected) == V_VT(&actual) && VarCmp(const_cast<VARIANT*>(&expected), const_cast<VARIANT*>(&actual),
                                                   LOCALE_USER_DEFAULT, 0) == static_cast<HRESULT>(VARCMP_EQ))
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "expected " << Describe(expected) << ", got " << Describe(actual);
}

// A client of one object: by name, with the index arguments first.
class Client {
public:
    explicit Client(DispatchObject* object) : object_(object) {}
    Client(const Client&) = delete;
    Client& operator=(const Client&) = delete;
    ~Client() { object_->Release(); }

    // On failure the id stays DISPID_UNKNOWN and the name is recorded as a failure, so the later
    // Invoke fails instead of the test stopping here.
    DISPID IdOf(const wchar_t* name)
    {
        LPOLESTR names[] = {const_cast<LPOLESTR>(name)};
        DISPID id = DISPID_UNKNOWN;
        EXPECT_HRESULT_SUCCEEDED(object_->GetIDsOfNames(IID_NULL, names, 1, LOCALE_USER_DEFAULT, &id)) << name;
        return id;
    }

    HRESULT Get(const wchar_t* name, const std::vector<Value>& indexes, Value& result)
    {
        // Arguments last to first.
        std::vector<VARIANT> arguments;
        // The VARIANTs are shallow copies of the caller's Values, which stay alive for the call
        // and keep ownership of any string.
        for (size_t i = indexes.size(); i > 0; --i)
            arguments.push_back(indexes[i - 1].v);
        DISPPARAMS parameters{arguments.data(), nullptr, static_cast<UINT>(arguments.size()), 0};
        // Frees what the Value held before Invoke writes its result over it.
        VariantClear(&result.v);
        return object_->Invoke(IdOf(name), IID_NULL, LOCALE_USER_DEFAULT, DISPATCH_PROPERTYGET, &parameters, &result.v,
                               nullptr, nullptr);
    }
    // Records a failed call as a test failure and returns whatever result was written, empty on
    // failure.
    Value Get(const wchar_t* name, const std::vector<Value>& indexes = {})
    {
        Value result;
        EXPECT_HRESULT_SUCCEEDED(Get(name, indexes, result)) << name;
        return result;
    }

    HRESULT Put(const wchar_t* name, const std::vector<Value>& indexes, const Value& value,
                EXCEPINFO* exception = nullptr)
    {
        // Arguments last to first: the new value, then the indexes backwards.
        std::vector<VARIANT> arguments{value.v};
        // IDispatch requires a property put to name its value argument DISPID_PROPERTYPUT, so the
        // value is the single named argument and comes first in the array. For indexes {1, 9} the
        // array is value, 9, 1.
        for (size_t i = indexes.size(); i > 0; --i)
            arguments.push_back(indexes[i - 1].v);
        DISPID named = DISPID_PROPERTYPUT;
        DISPPARAMS parameters{arguments.data(), &named, static_cast<UINT>(arguments.size()), 1};
        return object_->Invoke(IdOf(name), IID_NULL, LOCALE_USER_DEFAULT, DISPATCH_PROPERTYPUT, &parameters, nullptr,
                               exception, nullptr);
    }
    HRESULT Put(const wchar_t* name, const Value& value) { return Put(name, {}, value); }

private:
    DispatchObject* object_;
};

// Every slot of the store as text, to see which ones a call changed.
std::vector<std::string> Snapshot(const CSettingsStore& settings)
{
    std::vector<std::string> slots;
    // One entry per table position, so the positions ChangedSlots returns index SlotTable()
    // directly.
    for (int i = 0; i < SlotTableSize(); ++i) {
        const SlotInfo& slot = SlotTable()[i];
        switch (slot.kind) {
        case SlotKind::String: slots.push_back(settings.GetString(static_cast<StringSlot>(slot.number)).c_str()); break;
        case SlotKind::Integer:
            slots.push_back(std::to_string(settings.GetInteger(static_cast<IntegerSlot>(slot.number))));
            break;
        case SlotKind::Real: {
            char text[40];
            // Seventeen significant digits show any change of a double as a change of text.
            snprintf(text, sizeof text, "%.17g", settings.GetReal(static_cast<RealSlot>(slot.number)));
            slots.push_back(text);
            break;
        }
        }
    }
    return slots;
}

// Positions in the slot table of the slots that differ.
std::vector<int> ChangedSlots(const std::vector<std::string>& before, const std::vector<std::string>& after)
{
    std::vector<int> changed;
    // Both snapshots come from the same table, so they have the same length.
    for (size_t i = 0; i < before.size(); ++i) {
        if (before[i] != after[i])
            changed.push_back(static_cast<int>(i));
    }
    return changed;
}

// The table position of the first slot of an option, by its name.
int FirstSlotNamed(const std::string& name)
{
    // A parameterised option fills consecutive slots that share its name, so the first match is
    // the base that index offsets are added to; -1 means no slot has the name.
    for (int i = 0; i < SlotTableSize(); ++i) {
        if (name == SlotTable()[i].name)
            return i;
    }
    return -1;
}

// Loads the type library embedded in the test executable, addressed as the module path, a
// backslash and a resource number, without registering it; the result is null when it cannot be
// loaded.
ITypeLib* OwnTypeLibrary()
{
    wchar_t path[MAX_PATH];
    GetModuleFileNameW(nullptr, path, MAX_PATH);
    const std::wstring resource = std::wstring(path) + L"\\8000";
    ITypeLib* library = nullptr;
    return SUCCEEDED(LoadTypeLibEx(resource.c_str(), REGKIND_NONE, &library)) ? library : nullptr;
}

// A property as the type library declares it.
struct DeclaredProperty {
    std::wstring name;
    MEMBERID id;
    VARTYPE type;  // OLE_COLOR as VT_UI4
    std::vector<std::wstring> parameters;
};

// Gives one entry per property, in the order the interface declares its functions. GetNames
// answers the property name followed by its parameter names, at most three of them. A missing
// library or interface gives an empty vector, which the sweep's count check reports.
std::vector<DeclaredProperty> DeclaredProperties(const GUID& interfaceId)
{
    std::vector<DeclaredProperty> properties;
    ITypeLib* library = OwnTypeLibrary();
    ITypeInfo* info = nullptr;
    if (!library || FAILED(library->GetTypeInfoOfGuid(interfaceId, &info))) {
        if (library)
            library->Release();
        return properties;
    }
    TYPEATTR* attributes = nullptr;
    info->GetTypeAttr(&attributes);
    for (UINT i = 0; attributes && i < attributes->cFuncs; ++i) {
        FUNCDESC* function = nullptr;
        if (FAILED(info->GetFuncDesc(i, &function)))
            continue;
        // Only the get accessor is taken; the put accessor shares the member id and would list the
        // property twice.
        if (function->invkind == INVOKE_PROPERTYGET) {
            BSTR names[4] = {};
            UINT count = 0;
            info->GetNames(function->memid, names, 4, &count);
            // The get's return type is the property's type.
            DeclaredProperty property{names[0], function->memid, function->elemdescFunc.tdesc.vt, {}};
            for (UINT n = 1; n < count; ++n)
                property.parameters.push_back(names[n]);
            for (UINT n = 0; n < count; ++n)
                SysFreeString(names[n]);
            properties.push_back(property);
        }
        info->ReleaseFuncDesc(function);
    }
    if (attributes)
        info->ReleaseTypeAttr(attributes);
    info->Release();
    library->Release();
    return properties;
}

// Keeps the low byte of each character; used only for names and trace text.
std::string Narrow(const std::wstring& text)
{
    return std::string(text.begin(), text.end());
}

// Members are destroyed in reverse order, so both Clients release their objects before the
// application goes away.
class AutomateOptions : public ::testing::Test {
protected:
    StandInApplication application;
    Client options{NewAutomateOptions()};
    Client options2{NewAutomateOptions2()};
};

// Sweeps every property that the type library declares: its name leads to
// its identifier, and writing it changes exactly the slot of the same option
// (the last index of a parameterised one, so that an offset shows), reads
// back as written, and tells the views unless it is one of the quiet ones.
TEST_F(AutomateOptions, EveryDeclaredPropertyWritesTheSlotOfItsOption)
{
    // Filter and print-margin options, whose writes change their slot but are not expected to
    // notify.
    const std::vector<std::string> quiet = {"FileFilter",
                                            "UseFileFilter",
                                            "FilePrintTopMargin",
                                            "FilePrintBottomMargin",
                                            "FilePrintLeftMargin",
                                            "FilePrintRightMargin",
                                            "FolderPrintTopMargin",
                                            "FolderPrintBottomMargin",
                                            "FolderPrintLeftMargin",
                                            "FolderPrintRightMargin"};
    struct Interface {
        const GUID& id;
        Client& client;
        bool notifies;
        size_t properties;
    };
    // The expected property counts guard the sweep: a gained or lost declaration, or a type
    // library that failed to load and yields zero properties, fails here rather than passing with
    // nothing checked.
    const Interface interfaces[] = {{kInterface_IOptions, options, true, 70},
                                    {kInterface_IAutomateOptions2, options2, false, 5}};
    for (const Interface& face : interfaces) {
        const std::vector<DeclaredProperty> declared = DeclaredProperties(face.id);
        ASSERT_EQ(face.properties, declared.size());
        for (const DeclaredProperty& property : declared) {
            const std::string name = Narrow(property.name);
            SCOPED_TRACE(name);
            const wchar_t* wide = property.name.c_str();
            // The identifier the type library declares must equal the one GetIDsOfNames answers
            // for the same name.
            EXPECT_EQ(property.id, face.client.IdOf(wide));
            // HistorySizes refuses writes; ReportsTypeErrorsAndTheRefusedWrite checks that.
            if (name == "HistorySizes")
                continue;  // not a slot: below
            // Indexes: side 1, entry 9 of a history; the offset they give.
            std::vector<Value> indexes;
            int offset = 0;
            // Two parameters are side, then entry. Taking each side as 10 entries long, as the
            // HistorySizes default of 10 says, side 1 entry 9 lies 1 * 10 + 9 = 19 slots past the
            // first.
            if (property.parameters.size() == 2) {
                indexes = {I2(1), I2(9)};
                offset = 19;
            } else if (property.parameters.size() == 1) {
                // A single parameter is either a side, 1 being the second, or an entry of a single
                // list, 9 being its last of 10.
                const bool side = property.parameters[0] == L"sSide";
                indexes = {I2(side ? 1 : 9)};
                offset = side ? 1 : 9;
            }
            const Value before = face.client.Get(wide, indexes);
            Value written;
            switch (property.type) {
            // Each written value differs from the current one: text naming the property, a colour
            // offset by the member id, the opposite boolean, or the number plus one.
            case VT_BSTR: written = Bstr((L"text of " + property.name).c_str()); break;
            case VT_UI4: written = I4(0x123456 + property.id); break;
            case VT_BOOL: written = Bool(V_BOOL(&before.v) == VARIANT_FALSE); break;
            // Reads V_I2 on the assumption that the get answered the declared I2.
            case VT_I2: written = I2(static_cast<short>(V_I2(&before.v) + 1)); break;
            case VT_R8: written = R8(12.25); break;
            default: FAIL() << "type " << property.type;
            }
            const std::vector<std::string> slotsBefore = Snapshot(application.settings);
            const int notificationsBefore = application.notifications;
            ASSERT_HRESULT_SUCCEEDED(face.client.Put(wide, indexes, written));
            // A write out of range still reports success, so only a whole-store snapshot that is
            // unchanged shows that the +1 was ignored.
            if (property.type == VT_I2 && Snapshot(application.settings) == slotsBefore) {
                // One above was out of range: one below is not.
                written = I2(static_cast<short>(V_I2(&before.v) - 1));
                ASSERT_HRESULT_SUCCEEDED(face.client.Put(wide, indexes, written));
            }
            const std::vector<int> changed = ChangedSlots(slotsBefore, Snapshot(application.settings));
            // Exactly one changed slot shows that the write touched nothing else; an option stored
            // inverted, such as RecursiveFolderComparison, lands in its Negated slot.
            ASSERT_EQ(1u, changed.size());
            const std::string slotName = SlotTable()[changed[0]].name;
            EXPECT_TRUE(slotName == name || slotName == name + "Negated") << slotName;
            // The change must land on base plus offset, so a wrong index mapping fails here even
            // when the right option changed.
            EXPECT_EQ(FirstSlotNamed(slotName) + offset, changed[0]);
            const Value after = face.client.Get(wide, indexes);
            // A colour declared VT_UI4 is answered as VT_I4, the type the written value already
            // has.
            const VARTYPE answered = property.type == VT_UI4 ? VARTYPE{VT_I4} : property.type;
            if (V_VT(&written.v) == answered)
                EXPECT_TRUE(SameVariant(written.v, after.v));
            else
                EXPECT_EQ(V_I4(&written.v), V_I4(&after.v));
            // IAutomateOptions2 writes are expected never to notify; IOptions writes notify unless
            // the option is quiet.
            const bool notifies = face.notifies && std::find(quiet.begin(), quiet.end(), name) == quiet.end();
            EXPECT_EQ(notifies ? 1 : 0, application.notifications - notificationsBefore);
        }
    }
}

// A fresh store's defaults, checked in both value and VARIANT type, so an I4 answered where an I2
// is expected fails.
TEST_F(AutomateOptions, AnswersTheDefaultsInTheirVariantTypes)
{
    struct Case {
        Client& client;
        const wchar_t* name;
        std::vector<Value> indexes;
        Value expected;
    };
    const Case cases[] = {
        {options, L"UnchangedFont", {}, Bstr(L"-11,0,0,0,400,0,0,0,0,3,2,1,49,Courier New")},
        {options, L"ChangedFgnd", {}, I4(0x0000FF)},
        {options, L"ExtendLinkingLines", {}, Bool(true)},
        {options, L"MaximizeLumaroOnStart", {}, Bool(false)},
        {options, L"IgnoreWhitespace", {}, I2(1)},
        {options, L"ExpandTabsTo", {}, I2(8)},
        {options, L"FilePrintLeftMargin", {}, R8(0.5)},
        {options, L"HistorySizes", {}, I2(10)},
        // The slot holds 0: sub-folders are searched.
        {options, L"RecursiveFolderComparison", {}, Bool(true)},
        {options, L"FolderHistory", {I2(0), I2(0)}, Bstr(L"First folder")},
        {options, L"FolderHistory", {I2(1), I2(0)}, Bstr(L"Second folder")},
        {options, L"FileHistory", {I2(1), I2(0)}, Bstr(L"You can type a filename here")},
        {options, L"FolderHistory", {I2(0), I2(1)}, Bstr(L"")},
        {options, L"InsertedRemovedMergeFont", {I2(1)}, Bstr(L"-11,0,0,0,700,0,0,0,0,3,2,1,49,Courier New")},
        {options, L"UnchangedMergeFgnd", {I2(0)}, I4(0x800000)},
        {options2, L"IncludeFileFilter", {}, Bstr(L"*\\;*.cpp;*.h;*.java")},
        {options2, L"UseIncludeFileFilter", {}, Bool(false)},
        // Indexes out of range: an empty string, -1 for a colour.
        {options, L"FolderHistory", {I2(2), I2(0)}, Bstr(L"")},
        {options, L"FileHistory", {I2(0), I2(10)}, Bstr(L"")},
        {options, L"FindHistory", {I2(-1)}, Bstr(L"")},
        {options, L"ChangedMergeFont", {I2(2)}, Bstr(L"")},
        {options, L"InsertedRemovedMergeFgnd", {I2(-1)}, I4(-1)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(Narrow(c.name));
        EXPECT_TRUE(SameVariant(c.expected.v, c.client.Get(c.name, c.indexes).v));
    }
    // Reads alone must not tell the views.
    EXPECT_EQ(0, application.notifications);
}

// Values outside what an option takes, and indexes outside its lists, leave
// every slot as it was and tell no view.
TEST_F(AutomateOptions, IgnoresInvalidValuesAndIndexesSilently)
{
    struct Case {
        const wchar_t* name;
        std::vector<Value> indexes;
        Value value;
    };
    const Case cases[] = {
        {L"IgnoreWhitespace", {}, I2(3)},
        {L"IgnoreWhitespace", {}, I2(-1)},
        {L"OpenViewLimit", {}, I2(0)},
        {L"ExpandTabsTo", {}, I2(-1)},
        {L"ExpandTabsTo", {}, I2(kMaxExpandTabsTo + 1)},
        {L"FolderPrintMarginUnits", {}, I2(2)},
        {L"FindRange", {}, I2(-1)},
        {L"FolderPrintTextScale", {}, I2(9)},
        {L"FilePrintTextScale", {}, I2(201)},
        {L"FilePrintWordWrap", {}, I2(4)},
        {L"FilePrintLeftMargin", {}, R8(100.5)},
        {L"FolderPrintTopMargin", {}, R8(-0.01)},
        {L"FilePrintRightMargin", {}, R8(std::numeric_limits<double>::quiet_NaN())},
        {L"FilePrintBottomMargin", {}, R8(std::numeric_limits<double>::infinity())},
        // A string left out, as a null BSTR.
        {L"UnchangedFont", {}, NullBstr()},
        {L"FolderHistory", {I2(0), I2(0)}, NullBstr()},
        {L"FolderHistory", {I2(2), I2(0)}, Bstr(L"C:\\elsewhere")},
        {L"FileHistory", {I2(-1), I2(0)}, Bstr(L"C:\\elsewhere")},
        {L"FindHistory", {I2(10)}, Bstr(L"needle")},
        {L"ReplaceHistory", {I2(-1)}, Bstr(L"needle")},
        {L"UnchangedMergeFont", {I2(2)}, Bstr(L"font")},
        {L"ChangedMergeFgnd", {I2(2)}, I4(0x00FF00)},
    };
    // Every case is compared with this one snapshot, so a change left by an earlier case also
    // fails every later one.
    const std::vector<std::string> before = Snapshot(application.settings);
    for (const Case& c : cases) {
        SCOPED_TRACE(Narrow(c.name) + " = " + Describe(c.value.v));
        // A refused value or index still reports success; only the unchanged store shows the
        // refusal.
        EXPECT_HRESULT_SUCCEEDED(options.Put(c.name, c.indexes, c.value));
        EXPECT_TRUE(ChangedSlots(before, Snapshot(application.settings)).empty());
    }
    EXPECT_EQ(0, application.notifications);
}

// The ends of each range are taken, converted from the types clients pass.
TEST_F(AutomateOptions, TakesTheEndsOfRangesInTheTypesClientsPass)
{
    struct Case {
        const wchar_t* name;
        Value value;
        Value expected;  // as read back
        int notifications;
    };
    // Each case counts only its own notifications: the quiet margins and file filter expect 0,
    // every other case exactly 1. Booleans come in as I4, with 0 reading back as false and -1 as
    // true.
    const Case cases[] = {
        {L"FilePrintLeftMargin", R8(100), R8(100), 0},
        {L"FolderPrintLeftMargin", I2(0), R8(0), 0},
        {L"IgnoreWhitespace", I4(2), I2(2), 1},  // VBScript passes small numbers as I2 or I4
        {L"IgnoreWhitespace", I2(0), I2(0), 1},
        {L"OpenViewLimit", I4(1), I2(1), 1},
        {L"ExpandTabsTo", I2(0), I2(0), 1},
        {L"ExpandTabsTo", I4(kMaxExpandTabsTo), I2(kMaxExpandTabsTo), 1},
        {L"FolderPrintTextScale", I2(10), I2(10), 1},
        {L"FilePrintTextScale", I2(200), I2(200), 1},
        {L"ShowLineNumbers", I4(0), Bool(false), 1},
        {L"ShowLineNumbers", I4(-1), Bool(true), 1},
        {L"ChangedFgnd", I4(0x00FFFFFF), I4(0x00FFFFFF), 1},
        {L"FileFilter", Bstr(L""), Bstr(L""), 0},
        {L"EditFieldFont", Bstr(L"-13,0,0,0,400,0,0,0,0,1,2,1,34,Tahoma"),
         Bstr(L"-13,0,0,0,400,0,0,0,0,1,2,1,34,Tahoma"), 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(Narrow(c.name) + " = " + Describe(c.value.v));
        const int before = application.notifications;
        EXPECT_HRESULT_SUCCEEDED(options.Put(c.name, c.value));
        EXPECT_TRUE(SameVariant(c.expected.v, options.Get(c.name).v));
        EXPECT_EQ(c.notifications, application.notifications - before);
    }
}

TEST_F(AutomateOptions, StoresBooleansAsOneAndZeroAndRecursionNegated)
{
    EXPECT_HRESULT_SUCCEEDED(options.Put(L"MaximizeLumaroOnStart", Bool(true)));
    // A client's true, VARIANT_TRUE, is stored as 1.
    EXPECT_EQ(1, application.settings.GetInteger(IntegerSlot::MaximizeLumaroOnStart));
    EXPECT_HRESULT_SUCCEEDED(options.Put(L"RecursiveFolderComparison", Bool(false)));
    // RecursiveFolderComparison is kept inverted, so false stores 1 in its Negated slot.
    EXPECT_EQ(1, application.settings.GetInteger(IntegerSlot::RecursiveFolderComparisonNegated));
    EXPECT_TRUE(SameVariant(Bool(false).v, options.Get(L"RecursiveFolderComparison").v));
    EXPECT_HRESULT_SUCCEEDED(options.Put(L"RecursiveFolderComparison", Bool(true)));
    EXPECT_EQ(0, application.settings.GetInteger(IntegerSlot::RecursiveFolderComparisonNegated));
    // Any nonzero slot value reads as true.
    application.settings.SetInteger(IntegerSlot::HideCRLF, 7);
    EXPECT_TRUE(SameVariant(Bool(true).v, options.Get(L"HideCRLF").v));
    // Any nonzero value in the inverted slot reads back as false.
    application.settings.SetInteger(IntegerSlot::RecursiveFolderComparisonNegated, 7);
    EXPECT_TRUE(SameVariant(Bool(false).v, options.Get(L"RecursiveFolderComparison").v));
}

TEST_F(AutomateOptions, TextsComeAndGoInTheSystemCodePage)
{
    const std::wstring path = L"C:\\Gr\u00FC\u00DFe\\caf\u00E9.txt";
    // Entry 3 of the first side, written with characters outside ASCII.
    EXPECT_HRESULT_SUCCEEDED(options.Put(L"FileHistory", {I2(0), I2(3)}, Bstr(path.c_str())));
    const Value read = options.Get(L"FileHistory", {I2(0), I2(3)});
    EXPECT_TRUE(SameVariant(Bstr(path.c_str()).v, read.v));
    // The buffer holds the converted path with room to spare, and the zero fill keeps it
    // terminated.
    char expected[64] = {};
    // The stored bytes must equal the CP_ACP conversion of the path, while the read-back above
    // must give the original wide text.
    WideCharToMultiByte(CP_ACP, 0, path.c_str(), -1, expected, sizeof expected, nullptr, nullptr);
    EXPECT_STREQ(expected, application.settings.GetString(HistoryEntry(FileHistoryList(0), 3)).c_str());
}

// Errors of the dispatch layer reach the client, and change nothing.
TEST_F(AutomateOptions, ReportsTypeErrorsAndTheRefusedWrite)
{
    const std::vector<std::string> before = Snapshot(application.settings);
    EXPECT_EQ(DISP_E_TYPEMISMATCH, options.Put(L"IgnoreWhitespace", Bstr(L"two")));
    EXPECT_EQ(DISP_E_TYPEMISMATCH, options.Put(L"FilePrintTopMargin", Bstr(L"wide")));
    EXPECT_EQ(DISP_E_TYPEMISMATCH, options.Put(L"OpenViewLimit", I4(40000)));  // beyond an I2
    // A Null cannot be coerced to a string, unlike a null BSTR, which reaches the option and is
    // ignored.
    EXPECT_EQ(DISP_E_TYPEMISMATCH, options.Put(L"UnchangedFont", Null()));
    Value result;
    // A text index fails coercion to a number, and a two-index list given one index fails the
    // argument count.
    EXPECT_EQ(DISP_E_TYPEMISMATCH, options.Get(L"FindHistory", {Bstr(L"first")}, result));
    EXPECT_EQ(DISP_E_BADPARAMCOUNT, options.Get(L"FolderHistory", {I2(0)}, result));

    EXCEPINFO exception{};
    // The read-only HistorySizes refuses the write with an exception whose scode is the object's
    // own code; the EXCEPINFO strings belong to the caller and are freed below.
    EXPECT_EQ(DISP_E_EXCEPTION, options.Put(L"HistorySizes", {}, I2(20), &exception));
    EXPECT_EQ(DispatchObject::kSetNotSupported, exception.scode);
    SysFreeString(exception.bstrSource);
    SysFreeString(exception.bstrDescription);
    SysFreeString(exception.bstrHelpFile);
    // After the refused write the answer is still 10.
    EXPECT_TRUE(SameVariant(I2(10).v, options.Get(L"HistorySizes").v));

    EXPECT_TRUE(ChangedSlots(before, Snapshot(application.settings)).empty());
    EXPECT_EQ(0, application.notifications);
}

// Without a fixture no application exists, so reads answer neutral values (empty text, a -1
// colour, false, zero, and a history size of 10), and writes report success with no store to
// change.
TEST(AutomateOptionsWithoutApplication, AnswerNeutralValuesAndChangeNothing)
{
    ASSERT_EQ(nullptr, ApplicationServices::Current());
    Client options{NewAutomateOptions()};
    Client options2{NewAutomateOptions2()};
    EXPECT_TRUE(SameVariant(Bstr(L"").v, options.Get(L"UnchangedFont").v));
    EXPECT_TRUE(SameVariant(I4(-1).v, options.Get(L"OverviewFgnd").v));
    EXPECT_TRUE(SameVariant(Bool(false).v, options.Get(L"ExpandTabs").v));
    EXPECT_TRUE(SameVariant(I2(0).v, options.Get(L"IgnoreWhitespace").v));
    EXPECT_TRUE(SameVariant(R8(0).v, options.Get(L"FilePrintTopMargin").v));
    EXPECT_TRUE(SameVariant(I2(10).v, options.Get(L"HistorySizes").v));
    EXPECT_TRUE(SameVariant(Bstr(L"").v, options.Get(L"FolderHistory", {I2(0), I2(0)}).v));
    EXPECT_TRUE(SameVariant(Bool(false).v, options2.Get(L"SelectRightChangesDefault").v));
    EXPECT_HRESULT_SUCCEEDED(options.Put(L"IgnoreWhitespace", I2(2)));
    EXPECT_HRESULT_SUCCEEDED(options.Put(L"FileHistory", {I2(0), I2(0)}, Bstr(L"a.txt")));
    EXPECT_HRESULT_SUCCEEDED(options2.Put(L"IncludeFileFilter", Bstr(L"*.c")));
}

// Each object answers only its own interface; a final Release of 0 shows that every reference
// QueryInterface added was released.
TEST(AutomateOptionsObjects, AnswerToTheirOwnInterfaceOnly)
{
    DispatchObject* options = NewAutomateOptions();
    DispatchObject* options2 = NewAutomateOptions2();
    IUnknown* found = nullptr;
    EXPECT_HRESULT_SUCCEEDED(options->QueryInterface(kInterface_IOptions, reinterpret_cast<void**>(&found)));
    if (found)
        found->Release();
    // COM sets found to null on a failed QueryInterface, so the later check sees only the next
    // call's result.
    EXPECT_EQ(E_NOINTERFACE, options->QueryInterface(kInterface_IAutomateOptions2, reinterpret_cast<void**>(&found)));
    EXPECT_HRESULT_SUCCEEDED(options2->QueryInterface(kInterface_IAutomateOptions2, reinterpret_cast<void**>(&found)));
    if (found)
        found->Release();
    EXPECT_EQ(0u, options->Release());
    EXPECT_EQ(0u, options2->Release());
}

}  // namespace
