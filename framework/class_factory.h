#pragma once
#include <windows.h>
#include <unknwn.h>

#include <functional>
#include <string>

// The class factory of one automation class. A factory is made at start-up
// and lives for the run; while registered, one running program serves every
// client that creates objects of the class.
class ClassFactory : public IClassFactory {
public:
    // create: a new object with one reference for the caller, or null.
    ClassFactory(const CLSID& classId, std::string progId, std::string description, std::function<IUnknown*()> create);
    ClassFactory(const ClassFactory&) = delete;
    ClassFactory& operator=(const ClassFactory&) = delete;
    virtual ~ClassFactory();

    const CLSID& ClassId() const { return classId_; }
    const std::string& ProgId() const { return progId_; }

    // Offers every factory made so far to the system's object activation.
    static void RegisterAll();
    static void RevokeAll();
    // Writes every factory's class identifier, ProgID and local server
    // (the program file) under HKEY_CLASSES_ROOT; failures are silent.
    static void UpdateRegistryAll();

    // IUnknown
    HRESULT STDMETHODCALLTYPE QueryInterface(REFIID iid, void** object) override;
    ULONG STDMETHODCALLTYPE AddRef() override { return 2; }
    ULONG STDMETHODCALLTYPE Release() override { return 1; }
    // IClassFactory
    HRESULT STDMETHODCALLTYPE CreateInstance(IUnknown* outer, REFIID iid, void** object) override;
    HRESULT STDMETHODCALLTYPE LockServer(BOOL lock) override;

private:
    CLSID classId_;
    std::string progId_;
    std::string description_;
    std::function<IUnknown*()> create_;
    DWORD cookie_ = 0;
};

// Registration of an automation class that a local server (the program
// file) serves: HKEY_CLASSES_ROOT\CLSID\{id} with its LocalServer32 and
// ProgID, and the ProgID's key pointing back. Failures are silent.
void RegisterLocalServerClass(const CLSID& classId, const std::string& progId, const std::string& description);
// The program file's full path.
std::wstring ProgramFilePath();
