#pragma once
#include <memory>
#include <string>
#include <vector>

#include "framework/command_target.h"

class Document;
class DocumentTemplate;
class FrameWindow;

// The application object: one per process. Runs start-up, the message loop
// with its idle-time command updates, and exit; owns the document templates;
// is the last stop of every command route and the hook of every message box.
class AppBase : public CommandTarget {
public:
    AppBase();
    AppBase(const AppBase&) = delete;
    AppBase& operator=(const AppBase&) = delete;
    virtual ~AppBase();

    static AppBase* Current();

    // WinMain's work: InitInstance, then the loop, then ExitInstance.
    int Main(HINSTANCE instance, const char* commandLine, int showCommand);

    HINSTANCE Instance() const { return instance_; }
    // The user-interface thread: the one that made the application object.
    DWORD ThreadId() const { return threadId_; }
    int ShowCommand() const { return showCommand_; }
    // The command line after the program name.
    const std::string& CommandLine() const { return commandLine_; }
    void SetCommandLine(const std::string& text) { commandLine_ = text; }

    // The application's main window: owner of message boxes and dialogs.
    FrameWindow* MainWindow() const { return mainWindow_; }
    void SetMainWindow(FrameWindow* frame) { mainWindow_ = frame; }

    // Templates, in the order added; the application owns them.
    void AddDocTemplate(std::unique_ptr<DocumentTemplate> docTemplate);
    const std::vector<std::unique_ptr<DocumentTemplate>>& Templates() const { return templates_; }
    std::vector<Document*> AllDocuments() const;

    // Top-level frames register so that keys reach their accelerators and
    // idle updates reach their bars.
    void AddTopLevelFrame(FrameWindow* frame);
    void RemoveTopLevelFrame(FrameWindow* frame);
    const std::vector<FrameWindow*>& TopLevelFrames() const { return frames_; }

    // Modeless dialogs get their keyboard handling in the loop.
    void AddModelessDialog(HWND dialog);
    void RemoveModelessDialog(HWND dialog);

    // Every message box of the program passes here (see AppMessageBox).
    virtual int DoMessageBox(const std::string& text, UINT style, UINT helpContext);
    // The window a message box belongs to: the modal dialog in front (a
    // page whose field fails its check asks from inside its sheet), else the
    // main window. Asked before the box disables any window.
    HWND MessageBoxOwner() const;
    // Nested disabling of every top-level window around modal UI.
    virtual void EnableAllWindows(bool enable) { (void)enable; }

    // Profile (registry) key under HKEY_CURRENT_USER: "Software\<company>\<app>".
    void SetRegistryKey(const std::string& company, const std::string& application);
    const std::string& ProfileKey() const { return profileKey_; }

    // Runs one round of idle updates at once (bars of every frame).
    virtual void OnIdle(long count);

    // A top-level frame is going away. By default the program ends with its
    // main window.
    virtual void OnFrameDestroyed(FrameWindow* frame);
    // The frame whose closing ends the program (and closes every document
    // first). By default the main window; an application that makes other
    // top-level frames its main window for a while keeps its own frame here.
    virtual bool IsApplicationFrame(const FrameWindow* frame) const { return frame && frame == mainWindow_; }

    // The last object other programs held is gone and the user is not in
    // control: the program ends. By default its main window is destroyed
    // (unless a modal dialog has it disabled), or the loop just ends.
    virtual void OnLastAutomationObjectReleased();

protected:
    virtual bool InitInstance() = 0;
    virtual int ExitInstance() { return exitCode_; }
    virtual int Run();
    virtual bool PreTranslateMessage(MSG& message);

    int exitCode_ = 0;

private:
    static bool IsIdleMessage(const MSG& message);
    // A message to OLE's window: a call from another program.
    static bool IsAutomationCallMessage(const MSG& message);

    // Defined with Current() and AppMessageBox in a file of their own.
    static AppBase* current_;
    DWORD threadId_;
    HINSTANCE instance_ = nullptr;
    int showCommand_ = SW_SHOWNORMAL;
    std::string commandLine_;
    std::string profileKey_;
    FrameWindow* mainWindow_ = nullptr;
    std::vector<std::unique_ptr<DocumentTemplate>> templates_;
    std::vector<FrameWindow*> frames_;
    std::vector<HWND> modelessDialogs_;
};

// Shows a message box through the application's hook (plain MessageBoxA when
// there is no application object).
int AppMessageBox(const std::string& text, UINT style, UINT helpContext = 0);
// The same with the text from a string resource; its number is the help context.
int AppMessageBox(UINT stringId, UINT style);
