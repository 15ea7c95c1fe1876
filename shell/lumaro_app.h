#pragma once
#include <memory>
#include <string>
#include <vector>

#include "automation/automation_host.h"
#include "automation/automation_registration.h"
#include "folder_compare/folder_comparison_view.h"
#include "framework/app_base.h"
#include "options/settings_store.h"
#include "shell/common/application_services.h"
#include "shell/common/idle_ticker.h"
#include "shell/jobs/job_registry.h"
#include "shell/startup_switches.h"

class CMainFrame;
class CSplashDialog;
class Document;

// The application object: owns the settings, the job registry and the idle
// ticker; starts up, opens comparison windows for everyone, disables every
// top-level window around modal UI, and handles the application commands.
class CLumaroApp : public AppBase, public ApplicationServices, public AutomationHost {
public:
    CLumaroApp();
    ~CLumaroApp() override;

    static CLumaroApp* Current();

    CSettingsStore& Settings() override { return settings_; }
    JobRegistry& Jobs() { return jobs_; }
    CMainFrame* MainFrame() const { return mainFrame_; }
    bool IsWindowsNT() const { return windowsNT_; }
    long CommonControlsVersion() const { return commonControlsVersion_; }

    // Opens an empty window of a kind ("File Comparison: ", "Folder
    // Comparison: "); returns its frame and document, or nulls.
    struct OpenedWindow {
        FrameWindow* frame = nullptr;
        Document* document = nullptr;
    };
    OpenedWindow OpenNewWindow(const std::string& kind, bool visible);
    Document* OpenNewComparisonWindow(const std::string& kind, bool visible) override
    {
        return OpenNewWindow(kind, visible).document;
    }
    FrameWindow* MainFrameWindow() const override;
    FrameWindow* OpenFileComparison(const std::string& first, const std::string& second);
    FrameWindow* OpenFolderComparison(const std::string& first, const std::string& second);
    // Opens the comparison two paths name: folders if either is one.
    // Names relative to the working folder are made full paths first. Returns
    // the new window's frame, or null.
    FrameWindow* OpenComparisonOfPaths(const std::string& first, const std::string& second);

    void EnableAllWindows(bool enable) override;
    int DoMessageBox(const std::string& text, UINT style, UINT helpContext) override;
    void FrameActivationChanged(FrameWindow* frame, FrameActivation change) override;
    bool OpenMergeEditor(const MergeEditorSource& source) override;
    // The program ends with the main frame, whichever frame is active.
    void OnFrameDestroyed(FrameWindow* frame) override;
    void SetOptionsAvailable(bool available) override { optionsAvailable_ = available; }
    // A folder comparison window is the main window while it is active, yet
    // closing it closes only itself.
    bool IsApplicationFrame(const FrameWindow* frame) const override;
    UINT MessageBoxHelpContext() const override { return messageBoxHelpContext_; }

    void RegisterIdleHandler(IdleHandler* handler) override { idleTicker_.RegisterIdleHandler(handler); }
    void UnregisterIdleHandler(IdleHandler* handler) override { idleTicker_.UnregisterIdleHandler(handler); }
    RECT ActiveTabScreenRect() const override;

    // Tells every view of every document that options changed (hint 2).
    void NotifySettingsChanged() override;

    bool OnCommand(UINT id) override;
    bool OnUpdateCommand(CommandState& state) override;

protected:
    bool InitInstance() override;
    int ExitInstance() override;

private:
    bool CheckWindowsVersion();
    void CreateDocumentTemplates();
    // Offers the automation classes to other programs.
    void StartAutomationServer();
    void RegisterHelpLocation();
    long AskCommonControlsVersion();
    // What the folder windows ask of the application.
    FolderComparisonServices FolderServices();
    // Starts comparing the files named on the command line while the windows
    // are built; the window's comparison takes the work over.
    void StartCommandLineComparison();
    FrameWindow* OpenCommandLineComparison();
    static void ActivateTopLevelFrame(HWND frame);
    void MigrateEarlierSettings();
    void ShowHelpContents();
    void OpenWebPage(const char* address);
    void ShowAboutBox();
    void ShowOptions();
    void CloseAllFileWindows();

    CSettingsStore settings_;
    JobRegistry jobs_;
    std::unique_ptr<AutomationServer> automationServer_;
    std::unique_ptr<IdleTimer> idleTimer_;
    IdleTicker idleTicker_;
    StartupSwitches switches_{};
    std::string fileArguments_;
    CMainFrame* mainFrame_ = nullptr;
    bool windowsNT_ = true;
    long commonControlsVersion_ = -1;
    bool optionsAvailable_ = true;
    // The options page to open first, for the rest of the run.
    int optionsStartPage_ = 0;
    UINT messageBoxHelpContext_ = 0;
    int disableCounter_ = 0;
    // A comparison's message that arrives while start-up has not shown the
    // main frame yet waits for it, so that the box stands over its window.
    struct PendingMessage {
        std::string text;
        std::string caption;
        UINT style;
    };
    bool holdMessages_ = false;
    std::vector<PendingMessage> heldMessages_;
    void ShowComparisonMessage(const std::string& text, const std::string& caption, UINT style);
    void ShowHeldMessages();
};
