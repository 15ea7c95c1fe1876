#pragma once
#include <string>

class Document;
class FrameWindow;

// What the automation objects ask of the running program, which is built on
// top of them. The application registers itself while it lives; tests may
// register a stand-in.
class AutomationHost {
public:
    AutomationHost(const AutomationHost&) = delete;
    AutomationHost& operator=(const AutomationHost&) = delete;

    // The registered host, or null.
    static AutomationHost* Current();

    // Opens a new, empty comparison window of a kind ("File Comparison: " or
    // "Folder Comparison: "); its document, or null when none could open.
    virtual Document* OpenNewComparisonWindow(const std::string& kind, bool visible) = 0;
    // The application's own main frame (not a folder window that is the
    // main window for a while); null before it exists.
    virtual FrameWindow* MainFrameWindow() const = 0;

protected:
    AutomationHost();
    virtual ~AutomationHost();
};
