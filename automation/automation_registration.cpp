/*
 * Makes the program a COM local automation server. The constructor sets the type library resource
 * for DispatchObject and creates one ClassFactory per class, each with its class id, ProgID, name
 * and creation function. RegisterClassObjects and RevokeClassObjects offer or withdraw them as a
 * group, and the destructor revokes them. UpdateRegistry writes the template's server, then the
 * factories' entries, the type library and finally the Programmable keys.
 */
#include "automation/automation_registration.h"

#include <windows.h>
#include <oleauto.h>

#include "automation/automate_application.h"
#include "automation/automate_options.h"
#include "automation/automate_options2.h"
#include "automation/automation_host.h"
#include "automation/automation_ids.h"
#include "automation/document_automation.h"
#include "automation/file_comparison_automation.h"
#include "automation/folder_comparison_automation.h"
#include "framework/class_factory.h"
#include "framework/document_dispatch.h"
#include "shell/common/document_kinds.h"

namespace {

// Resource number of the type library inside the program file; the constructor also hands it to
// DispatchObject.
constexpr int kTypeLibraryResource = 8000;

// The classes whose keys are marked "Programmable".
const GUID* const kProgrammableClasses[] = {&kClass_Application, &kClass_FileComparison, &kClass_Options,
                                            &kClass_Options2, &kClass_FolderComparisonDoc};

// A file comparison in a window of its own, hidden until the client shows it.
IUnknown* NewTemplateDocument()
{
    // The window opens hidden, unlike the Create methods of Application; null when there is no
    // host, no window could open, or the document has no automation object.
    AutomationHost* host = AutomationHost::Current();
    DocumentDispatch* object =
        AutomationObjectOf(host ? host->OpenNewComparisonWindow(kFileComparisonKind, false) : nullptr);
    return object ? object->HandOverToCaller() : nullptr;
}

// Loads the program file's type library (or the .tlb beside it) and
// registers it with the path it was loaded from.
void RegisterTypeLibrary()
{
    const std::wstring program = ProgramFilePath();
    if (program.empty())
        return;
    // LoadTypeLibEx accepts a module path followed by a backslash and a resource number, which
    // selects that TYPELIB resource.
    std::wstring path = program + L"\\" + std::to_wstring(kTypeLibraryResource);
    ITypeLib* library = nullptr;
    if (FAILED(LoadTypeLibEx(path.c_str(), REGKIND_NONE, &library))) {
        library = nullptr;
        // Fallback: swap the program's extension for .tlb. A dot counts only when it comes after
        // the last slash, so C:\a.b\prog becomes C:\a.b\prog.tlb and C:\dir\prog.exe becomes
        // C:\dir\prog.tlb.
        const size_t dot = program.find_last_of(L'.');
        const size_t slash = program.find_last_of(L"\\/");
        path = (dot != std::wstring::npos && (slash == std::wstring::npos || dot > slash) ? program.substr(0, dot)
                                                                                          : program) +
               L".tlb";
        if (FAILED(LoadTypeLibEx(path.c_str(), REGKIND_NONE, &library)))
            return;
    }
    // Registers with whichever path loaded, either the resource path or the .tlb file, and no help
    // directory.
    RegisterTypeLib(library, &path[0], nullptr);
    library->Release();
}

void MarkProgrammable(const GUID& classId)
{
    wchar_t id[64] = {};
    // StringFromGUID2 returns 0 when the buffer is too small; 64 characters is room for a braced
    // GUID string and its terminator.
    if (StringFromGUID2(classId, id, 64) == 0)
        return;
    const std::wstring path = std::wstring(L"CLSID\\") + id + L"\\Programmable";
    HKEY key = nullptr;
    if (RegCreateKeyExW(HKEY_CLASSES_ROOT, path.c_str(), 0, nullptr, REG_OPTION_NON_VOLATILE, KEY_SET_VALUE, nullptr,
                        &key, nullptr) != ERROR_SUCCESS)
        return;
    // Sets the key's default value to an empty string; sizeof(wchar_t) is just the terminator.
    RegSetValueExW(key, nullptr, 0, REG_SZ, reinterpret_cast<const BYTE*>(L""), sizeof(wchar_t));
    RegCloseKey(key);
}

}  // namespace

AutomationServer::AutomationServer(std::string templateProgId, std::string templateName)
    : templateProgId_(std::move(templateProgId)), templateName_(std::move(templateName))
{
    DispatchObject::SetTypeLibraryResource(kTypeLibraryResource);
    // The template's server writes its ProgID itself, before the classes.
    factories_.push_back(std::make_unique<ClassFactory>(kClass_FileComparisonTemplate, std::string(), templateName_,
                                                        NewTemplateDocument));
    // Each creation function makes a new object per request, so every client gets its own
    // Application object acting on the same windows.
    factories_.push_back(std::make_unique<ClassFactory>(kClass_Application, "Lumaro.Application", "Application",
                                                        [] { return new CAutomateApplication; }));
    factories_.push_back(
        std::make_unique<ClassFactory>(kClass_FileComparison, "Lumaro.FileComparison", "FileComparison",
                                       [] { return CFileComparisonAutomation::NewWindowlessDocument(); }));
    factories_.push_back(
        std::make_unique<ClassFactory>(kClass_FolderComparisonDoc, "Lumaro.FolderComparison", "FolderComparisonDoc",
                                       [] { return CFolderComparisonAutomation::NewWindowlessDocument(); }));
    factories_.push_back(std::make_unique<ClassFactory>(kClass_Options, "Lumaro.Options", "Options",
                                                        [] { return NewAutomateOptions(); }));
    factories_.push_back(std::make_unique<ClassFactory>(kClass_Options2, "Lumaro.Options2", "Options2",
                                                        [] { return NewAutomateOptions2(); }));
}

AutomationServer::~AutomationServer()
{
    // Revoking here withdraws the class objects even if the owner never calls RevokeClassObjects.
    RevokeClassObjects();
}

void AutomationServer::RegisterClassObjects()
{
    ClassFactory::RegisterAll();
}

void AutomationServer::RevokeClassObjects()
{
    ClassFactory::RevokeAll();
}

void AutomationServer::UpdateRegistry() const
{
    // The template class is written here with its ProgID, because its factory was given an empty
    // one.
    RegisterLocalServerClass(kClass_FileComparisonTemplate, templateProgId_, templateName_);
    ClassFactory::UpdateRegistryAll();
    RegisterTypeLibrary();
    // Only the classes in kProgrammableClasses are marked; the template class is not.
    for (const GUID* classId : kProgrammableClasses)
        MarkProgrammable(*classId);
}
