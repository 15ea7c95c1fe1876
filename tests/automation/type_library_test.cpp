/*
 * Loads the type library embedded in the test executable and checks it against a fixed description
 * of the automation interface: the library's name, help string, version and locale; each class's
 * default dispatch interface with its counts of names and functions; and selected members'
 * identifiers, invoke kinds and parameter names. LoadOwnTypeLibrary supplies the ITypeLib that the
 * fixture holds for each test. InterfaceOf turns a class name into its first implemented
 * interface. MembersOf groups that interface's function descriptions by member name, so a property
 * getter and setter land under one key. Each ITypeInfo handed out by InterfaceOf must be released
 * by the caller.
 */
#include <gtest/gtest.h>

#include <windows.h>
#include <oleauto.h>

#include <map>
#include <string>
#include <vector>

namespace {

// The test program carries the same TYPELIB resource as lumaro.exe.
ITypeLib* LoadOwnTypeLibrary()
{
    // A path of MAX_PATH or more is truncated by GetModuleFileNameW, and the library then fails to
    // load.
    wchar_t path[MAX_PATH];
    GetModuleFileNameW(nullptr, path, MAX_PATH);
    // The trailing backslash and number make LoadTypeLibEx read the TYPELIB resource with that
    // number from the executable; REGKIND_NONE leaves the registry untouched.
    const std::wstring resource = std::wstring(path) + L"\\8000";
    ITypeLib* library = nullptr;
    return SUCCEEDED(LoadTypeLibEx(resource.c_str(), REGKIND_NONE, &library)) ? library : nullptr;
}

// Copies each UTF-16 unit into one char by truncation, so only ASCII text survives intact; a null
// BSTR gives an empty string because the loop condition checks text first.
std::string Narrow(BSTR text)
{
    std::string result;
    for (UINT i = 0; text && i < SysStringLen(text); ++i)
        result += static_cast<char>(text[i]);
    return result;
}

struct Member {
    MEMBERID id;
    INVOKEKIND kind;
    // Filled from ITypeInfo::GetNames, so the first entry is the member's own name and the rest
    // come in declaration order.
    std::vector<std::string> names;  // the member, then its parameters
};

// Every member of a dispatch interface, by name and kind.
std::map<std::string, std::vector<Member>> MembersOf(ITypeInfo* info)
{
    std::map<std::string, std::vector<Member>> members;
    TYPEATTR* attributes = nullptr;
    if (FAILED(info->GetTypeAttr(&attributes)))
        return members;
    // cFuncs counts every function description, and a property's getter and setter are separate
    // entries that share a name.
    for (UINT i = 0; i < attributes->cFuncs; ++i) {
        FUNCDESC* function = nullptr;
        if (FAILED(info->GetFuncDesc(i, &function)))
            continue;
        // GetNames fills at most eight slots, so a member with more than seven parameters would
        // show a truncated parameter list.
        BSTR names[8] = {};
        UINT count = 0;
        info->GetNames(function->memid, names, 8, &count);
        Member member{function->memid, function->invkind, {}};
        for (UINT n = 0; n < count; ++n) {
            member.names.push_back(Narrow(names[n]));
            SysFreeString(names[n]);
        }
        // Keying by the first name lets the map's size give the distinct names and the summed
        // vector sizes give the functions; a member with no names falls under the empty key.
        members[member.names.empty() ? "" : member.names[0]].push_back(member);
        info->ReleaseFuncDesc(function);
    }
    info->ReleaseTypeAttr(attributes);
    return members;
}

class TypeLibraryTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        CoInitialize(nullptr);
        library = LoadOwnTypeLibrary();
        // A failed assertion here ends the test before its body runs, but TearDown still runs,
        // which is why it checks library for null.
        ASSERT_NE(nullptr, library);
    }
    void TearDown() override
    {
        if (library)
            library->Release();
        CoUninitialize();
    }

    // The default interface of a class, by the class's name.
    ITypeInfo* InterfaceOf(const wchar_t* className, std::string& interfaceName)
    {
        // A linear scan by documentation name that returns the first match; if the class is
        // absent, the result is null and interfaceName is left untouched.
        for (UINT i = 0; i < library->GetTypeInfoCount(); ++i) {
            BSTR name = nullptr;
            library->GetDocumentation(static_cast<INT>(i), &name, nullptr, nullptr, nullptr);
            const bool match = name && std::wstring(name) == className;
            SysFreeString(name);
            ITypeInfo* coclass = nullptr;
            if (!match || FAILED(library->GetTypeInfo(i, &coclass)))
                continue;
            HREFTYPE reference = 0;
            ITypeInfo* dispatch = nullptr;
            // Implemented-type index 0 is taken as the class's default interface.
            if (SUCCEEDED(coclass->GetRefTypeOfImplType(0, &reference)))
                coclass->GetRefTypeInfo(reference, &dispatch);
            coclass->Release();
            if (dispatch) {
                BSTR dispatchName = nullptr;
                dispatch->GetDocumentation(MEMBERID_NIL, &dispatchName, nullptr, nullptr, nullptr);
                interfaceName = Narrow(dispatchName);
                SysFreeString(dispatchName);
            }
            // The caller owns the returned reference; a class whose interface could not be
            // resolved yields null here rather than continuing the scan.
            return dispatch;
        }
        return nullptr;
    }

    ITypeLib* library = nullptr;
};

TEST_F(TypeLibraryTest, NamesTheLibraryAndItsVersion)
{
    BSTR name = nullptr;
    BSTR help = nullptr;
    ASSERT_HRESULT_SUCCEEDED(library->GetDocumentation(MEMBERID_NIL, &name, &help, nullptr, nullptr));
    EXPECT_EQ("Lumaro", Narrow(name));
    EXPECT_EQ("Ostrel Lumaro Automation Library", Narrow(help));
    SysFreeString(name);
    SysFreeString(help);
    TLIBATTR* attributes = nullptr;
    ASSERT_HRESULT_SUCCEEDED(library->GetLibAttr(&attributes));
    EXPECT_EQ(1, attributes->wMajorVerNum);
    EXPECT_EQ(0, attributes->wMinorVerNum);
    // 1033 is the locale identifier for US English.
    EXPECT_EQ(1033u, attributes->lcid);
    library->ReleaseTLibAttr(attributes);
}

TEST_F(TypeLibraryTest, EveryClassHasItsDispatchInterfaceWithItsMembers)
{
    struct Expected {
        const wchar_t* className;
        const char* interfaceName;
        size_t names;      // distinct member names
        size_t functions;  // methods, getters and setters
    };
    const Expected classes[] = {
        {L"Application", "IApplication", 14, 20},
        {L"FileComparison", "IFileComparison", 19, 20},
        {L"FolderComparisonDoc", "IFolderComparison", 25, 28},
        {L"Options", "IOptions", 70, 140},
        {L"Options2", "IAutomateOptions2", 5, 10},
    };
    // The ASSERT leaves the loop at the first class that cannot be resolved, so later classes go
    // unchecked in that run.
    for (const Expected& expected : classes) {
        std::string interfaceName;
        ITypeInfo* info = InterfaceOf(expected.className, interfaceName);
        ASSERT_NE(nullptr, info) << interfaceName;
        EXPECT_EQ(expected.interfaceName, interfaceName);
        const auto members = MembersOf(info);
        size_t functions = 0;
        for (const auto& entry : members)
            functions += entry.second.size();
        // For Options, 140 functions spread over 70 names means the two counts diverge wherever a
        // name has both a getter and a setter.
        EXPECT_EQ(expected.names, members.size()) << expected.interfaceName;
        EXPECT_EQ(expected.functions, functions) << expected.interfaceName;
        info->Release();
    }
}

TEST_F(TypeLibraryTest, MembersCarryTheirIdentifiersAndParameterNames)
{
    struct Expected {
        const wchar_t* className;
        const char* member;
        MEMBERID id;
        INVOKEKIND kind;
        std::vector<std::string> parameters;
    };
    const Expected members[] = {
        {L"Application", "CreateVisualFileComparison", 8, INVOKE_FUNC, {}},
        {L"FileComparison",
         "CompareFiles",
         2,
         INVOKE_FUNC,
         {"lpstrFirstFile", "lpstrSecondFile", "lExpandTabs", "lIgnWhitespace", "lIgnCase"}},
        {L"FileComparison", "GetLineData", 3, INVOKE_FUNC, {"lFile", "lLine"}},
        {L"FolderComparisonDoc", "FileEntryName", 22, INVOKE_PROPERTYGET, {"lIndex", "sSide"}},
        {L"FolderComparisonDoc", "Selected", 25, INVOKE_PROPERTYPUT, {"lIndex"}},
        {L"Options", "FileHistory", 67, INVOKE_PROPERTYGET, {"sSide", "sIndex"}},
        {L"Options", "HistorySizes", 52, INVOKE_PROPERTYPUT, {}},
        {L"Options2", "SelectRightChangesDefault", 5, INVOKE_PROPERTYGET, {}},
    };
    for (const Expected& expected : members) {
        std::string interfaceName;
        ITypeInfo* info = InterfaceOf(expected.className, interfaceName);
        ASSERT_NE(nullptr, info);
        const auto all = MembersOf(info);
        info->Release();
        const auto found = all.find(expected.member);
        ASSERT_NE(all.end(), found) << expected.member;
        bool matched = false;
        // A getter and a setter share a name, so only entries of the expected kind are checked,
        // and each of those must match.
        for (const Member& member : found->second) {
            if (member.kind != expected.kind)
                continue;
            matched = true;
            EXPECT_EQ(expected.id, member.id) << expected.member;
            // Drops the member's own name to leave only its parameters; for example, the put of
            // Selected is expected to list only lIndex.
            const std::vector<std::string> parameters(member.names.begin() + 1, member.names.end());
            EXPECT_EQ(expected.parameters, parameters) << expected.member;
        }
        EXPECT_TRUE(matched) << expected.member << " of kind " << expected.kind;
    }
}

}  // namespace
