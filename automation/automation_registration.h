#pragma once
#include <memory>
#include <string>
#include <vector>

class ClassFactory;

// The program as an automation server: the class factories of its five
// classes and of the file comparison template, offered to the system while
// it runs, and the registration that lets other programs find them.
class AutomationServer {
public:
    // templateProgId and templateName: the file comparison template's
    // registry names (fields 5 and 6 of its document string).
    AutomationServer(std::string templateProgId, std::string templateName);
    AutomationServer(const AutomationServer&) = delete;
    AutomationServer& operator=(const AutomationServer&) = delete;
    ~AutomationServer();

    // One running program serves every client from now on.
    void RegisterClassObjects();
    void RevokeClassObjects();

    // Writes, under HKEY_CLASSES_ROOT and in this order: the template's
    // server, every class with its ProgID and this program as its local
    // server, the type library of the program file, and each class's
    // "Programmable" key. Failures are silent.
    void UpdateRegistry() const;

private:
    std::string templateProgId_;
    std::string templateName_;
    std::vector<std::unique_ptr<ClassFactory>> factories_;
};
