/*
 * Runs the application. Start-up checks the Windows version, splits switches from file arguments,
 * loads settings and starts a command-line file comparison early. It then shows the main frame
 * behind an optional splash and serves automation callers. The job registry, settings and message
 * services reach file and folder comparison documents through their SetServices calls, and three
 * document templates back every window that OpenNewWindow opens by kind. Comparison messages are
 * held until the splash is gone; ExitInstance stops the idle ticker, saves settings and shuts OLE
 * down.
 */
#include "shell/lumaro_app.h"

#include <commctrl.h>
#include <objbase.h>
#include <ole2.h>
#include <shellapi.h>

#include <algorithm>

#include "engine/jobs/diff_thread.h"
#include "engine/jobs/early_comparison.h"
#include "engine/jobs/file_comparison_doc.h"
#include "file_compare/file_comparison_view.h"
#include "folder_compare/folder_comparison_doc.h"
#include "folder_compare/folder_comparison_frame.h"
#include "folder_compare/folder_comparison_view.h"
#include "foundation/full_path_name.h"
#include "framework/automation_lock.h"
#include "framework/document_template.h"
#include "framework/resource_text.h"
#include "framework/view.h"
#include "merge/file_merge_doc.h"
#include "merge/file_merge_view.h"
#include "options/sheet/properties.h"
#include "resources/resource_ids.h"
#include "shell/about_dialog.h"
#include "shell/common/context_help.h"
#include "shell/common/document_kinds.h"
#include "shell/common/thread_idle_timer.h"
#include "shell/file_arguments.h"
#include "shell/lumaro_frame.h"
#include "shell/main_frame.h"
#include "shell/merge_edit_frame.h"
#include "shell/settings_migration.h"
#include "shell/splash_window.h"
#include "shell/window_classes.h"

namespace {

constexpr char kCompanyName[] = "Ostrel";
constexpr char kApplicationName[] = "Lumaro";
// The least time the splash window stays, counted from just after its creation.
constexpr DWORD kSplashMilliseconds = 2000;

// Pages of the Help menu.
constexpr char kMakerHomePage[] = "https://www.ostrel.example/";
constexpr char kProductHomePage[] = "https://www.ostrel.example/lumaro/";
constexpr char kPatchesPage[] = "https://www.ostrel.example/lumaro/updates/";

// The running executable's folder, without its trailing backslash. It is empty when the module
// path has no backslash, as when the buffer stays empty.
std::string ProgramFolder()
{
    char path[MAX_PATH] = "";
    GetModuleFileNameA(nullptr, path, MAX_PATH);
    std::string folder = path;
    size_t slash = folder.rfind('\\');
    return slash == std::string::npos ? std::string() : folder.substr(0, slash);
}

}  // namespace

CLumaroApp::CLumaroApp()
    : jobs_(settings_), idleTimer_(std::make_unique<ThreadIdleTimer>(idleTicker_)), idleTicker_(*idleTimer_)
{}

CLumaroApp::~CLumaroApp() = default;

// Null when the running application object is not a CLumaroApp.
CLumaroApp* CLumaroApp::Current()
{
    return dynamic_cast<CLumaroApp*>(AppBase::Current());
}

bool CLumaroApp::CheckWindowsVersion()
{
    OSVERSIONINFOA version{};
    version.dwOSVersionInfoSize = sizeof version;
    GetVersionExA(&version);
    windowsNT_ = version.dwPlatformId == VER_PLATFORM_WIN32_NT;
    // Win32s is rejected outright, and NT only before major version 4; every other platform
    // passes.
    bool tooOld = version.dwPlatformId == VER_PLATFORM_WIN32s || (windowsNT_ && version.dwMajorVersion < 4);
    if (tooOld) {
        // The box has no owner, since no window exists yet.
        MessageBoxA(nullptr, LoadResourceText(IDS_WINDOWS_TOO_OLD).c_str(),
                    LoadResourceText(IDS_MESSAGE_CAPTION).c_str(), MB_TASKMODAL | MB_SETFOREGROUND | MB_ICONERROR);
        return false;
    }
    return true;
}

namespace {

// While the splash window shows, windows paint and finish what they posted
// (the client area's scroll bars, for one) and workers report their results;
// the user's input waits until start-up is over.
void ProcessNonInputMessagesFor(DWORD milliseconds)
{
    // Unsigned differences of GetTickCount keep the elapsed time right across the counter's wrap.
    const DWORD start = GetTickCount();
    for (;;) {
        MSG message;
        // Only posted, paint and sent messages are removed; keyboard and mouse input stays queued
        // for the main loop.
        while (PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE | PM_QS_POSTMESSAGE | PM_QS_PAINT | PM_QS_SENDMESSAGE)) {
            // WM_QUIT is posted again so the main message loop still sees it and ends.
            if (message.message == WM_QUIT) {
                PostQuitMessage(static_cast<int>(message.wParam));
                return;
            }
            TranslateMessage(&message);
            DispatchMessageA(&message);
        }
        const DWORD elapsed = GetTickCount() - start;
        // With milliseconds 0 this returns after a single pass through the queue.
        if (elapsed >= milliseconds)
            return;
        // Wakes on one of those message kinds or when the remaining time runs out, whichever comes
        // first.
        MsgWaitForMultipleObjects(0, nullptr, FALSE, milliseconds - elapsed,
                                  QS_POSTMESSAGE | QS_PAINT | QS_SENDMESSAGE);
    }
}

}  // namespace

bool CLumaroApp::InitInstance()
{
    if (!CheckWindowsVersion())
        return false;
    std::string commandLine = CommandLine();
    switches_ = CutStartupSwitches(commandLine);
    // What CutStartupSwitches leaves of the command line is kept as the file arguments.
    fileArguments_ = commandLine;

    // The files named on the command line are compared from the first
    // moment: all that follows, the start of the display included, overlaps
    // the comparison instead of coming before it.
    SetRegistryKey(kCompanyName, kApplicationName);
    // Settings are loaded before the early comparison, which takes its comparison flags from them.
    settings_.LoadSettings();
    StartCommandLineComparison();
    RegisterLumaroWindowClasses();

    std::unique_ptr<CSplashDialog> splash;
    if (!switches_.noSplash) {
        splash = std::make_unique<CSplashDialog>();
        // A splash that cannot be created is dropped, and start-up goes on without it.
        if (!splash->Create())
            splash.reset();
    }
    // The splash time counts from here, so the work below shortens the wait afterwards.
    DWORD splashStart = GetTickCount();

    if (FAILED(OleInitialize(nullptr))) {
        // Start-up ends with a message when OLE cannot be initialized.
        AppMessageBox(IDS_OLE_INIT_FAILED, MB_OK | MB_ICONERROR);
        return false;
    }
    INITCOMMONCONTROLSEX controls{sizeof controls, ICC_WIN95_CLASSES | ICC_BAR_CLASSES};
    InitCommonControlsEx(&controls);

    CreateDocumentTemplates();
    // A program that started this one to serve it waits for the class
    // objects; a start by the user registers them once its window shows.
    const bool servesCallers = switches_.embedding || switches_.automation || switches_.regServer;
    if (servesCallers)
        StartAutomationServer();
    RegisterHelpLocation();
    if (switches_.regServer) {
        // A registration run writes the server's registry entries and ends here, before any window
        // exists.
        automationServer_->UpdateRegistry();
        return false;  // registered: nothing else to do
    }

    // Kept as major * 65536 + minor; see AskCommonControlsVersion.
    commonControlsVersion_ = AskCommonControlsVersion();

    auto* mainFrame = new CMainFrame;
    SetMainWindow(mainFrame);
    mainFrame_ = mainFrame;
    // A frame that fails to load is deleted after the main window and mainFrame_ are reset, so
    // nothing points at it.
    if (!mainFrame->LoadFrame(IDR_MAINFRAME, WS_OVERLAPPEDWINDOW, nullptr, nullptr, nullptr)) {
        SetMainWindow(nullptr);
        mainFrame_ = nullptr;
        delete mainFrame;
        return false;
    }
    // Jobs started through the registry from here on report to the main frame.
    jobs_.SetReportWindow(mainFrame->Handle());
    FileComparisonServices services;
    services.jobs = &jobs_;
    services.settings = &settings_;
    // File comparison messages go through ShowComparisonMessage, which holds them during start-up.
    services.showMessage = [this](const std::string& text, const std::string& caption, UINT style) {
        ShowComparisonMessage(text, caption, style);
    };
    CFileComparisonDoc::SetServices(services);
    CFolderComparisonView::SetServices(FolderServices());
    // Any change to the settings updates the views of every open document.
    settings_.SetChangeListener([this] { NotifySettingsChanged(); });

    if (switches_.embedding || switches_.automation) {
        // Started to serve other programs: hidden, and ending when they let go.
        automation_lock::SetUserInControl(false);
        return true;
    }

    // From here until ShowHeldMessages, comparison messages are queued in heldMessages_ rather
    // than shown.
    holdMessages_ = true;
    // A comparison named on the command line opens now, while the frame is still hidden; its frame
    // is kept for activation below.
    FrameWindow* commandLineFrame = OpenCommandLineComparison();

    // The maximize setting overrides the show command the program was started with.
    bool maximize = settings_.GetInteger(IntegerSlot::MaximizeLumaroOnStart) != 0;
    // The frame appears complete: its bars show their commands' real states,
    // and what its windows posted while it was hidden (the client area's
    // scroll bars, for one) is done before the first paint.
    OnIdle(0);
    ProcessNonInputMessagesFor(0);
    mainFrame->Show(maximize ? SW_SHOWMAXIMIZED : ShowCommand());
    UpdateWindow(mainFrame->Handle());
    if (splash) {
        // The splash is raised and painted over the shown frame; then the frame and all its
        // children are repainted at once.
        splash->BringToTopAndPaint();
        RedrawWindow(mainFrame->Handle(), nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW | RDW_ALLCHILDREN);
    }

    // The splash stays for kSplashMilliseconds in all, start-up time included, and only the rest
    // is waited while non-input messages are handled. Example: 1500 ms already spent leaves 500.
    if (splash && !switches_.noSplashDelay) {
        DWORD elapsed = GetTickCount() - splashStart;
        if (elapsed < kSplashMilliseconds)
            ProcessNonInputMessagesFor(kSplashMilliseconds - elapsed);
    }
    splash.reset();
    // Once the window is up: a comparison started from the command line
    // goes on meanwhile, and a user's start waits for nothing of this.
    StartAutomationServer();
    // Every start by the user writes the server's registry entries again.
    automationServer_->UpdateRegistry();
    // Messages held since start-up show now, in the order they came.
    ShowHeldMessages();

    MigrateEarlierSettings();

    // A folder comparison has a top-level frame of its own: the main frame,
    // shown after it, must not hide it.
    if (commandLineFrame && commandLineFrame != mainFrame_ && !IsChild(mainFrame->Handle(), commandLineFrame->Handle()))
        ActivateTopLevelFrame(commandLineFrame->Handle());

    // The initial windows open only when no file was named, each kind under its own setting.
    if (SplitFileArguments(fileArguments_).Empty()) {
        if (settings_.GetInteger(IntegerSlot::OpenInitialComparisonWindow))
            OpenNewWindow(kFileComparisonKind, true);
        if (settings_.GetInteger(IntegerSlot::OpenInitialFolderComparisonWindow))
            OpenNewWindow(kFolderComparisonKind, true);
    }
    return true;
}

void CLumaroApp::CreateDocumentTemplates()
{
    DocumentKind fileKind;
    fileKind.newDocument = [] { return new CFileComparisonDoc; };
    fileKind.newFrame = [] { return new CLumaroFrame; };
    fileKind.newView = [] { return new CFileComparisonView; };
    fileKind.frameClassName = kFileFrameClass;
    AddDocTemplate(std::make_unique<DocumentTemplate>(IDR_FILE_COMPARISON, fileKind));

    DocumentKind folderKind;
    folderKind.newDocument = [] { return new CFolderComparisonDoc; };
    folderKind.newFrame = [] { return new CFolderComparisonFrame; };
    folderKind.newView = [] { return new CFolderComparisonView; };
    folderKind.frameClassName = kFolderFrameClass;
    AddDocTemplate(std::make_unique<DocumentTemplate>(IDR_FOLDER_COMPARISON, folderKind));

    DocumentKind mergeKind;
    mergeKind.newDocument = [] { return new CFileMergeDoc; };
    mergeKind.newFrame = [] { return new CMergeEditFrame; };
    mergeKind.newView = [] { return new CFileMergeView; };
    mergeKind.frameClassName = kEditFrameClass;
    AddDocTemplate(std::make_unique<DocumentTemplate>(IDR_FILE_MERGE, mergeKind));
}

void CLumaroApp::StartAutomationServer()
{
    // These defaults stand when no file comparison template exists; if several match, the last
    // one's strings win.
    std::string progId = "Lumaro.FileComparison";
    std::string name = progId;
    for (const auto& docTemplate : Templates()) {
        if (docTemplate->KindName() == kFileComparisonKind) {
            progId = docTemplate->DocString(5);
            name = docTemplate->DocString(6);
        }
    }
    automationServer_ = std::make_unique<AutomationServer>(progId, name);
    automationServer_->RegisterClassObjects();
}

FrameWindow* CLumaroApp::MainFrameWindow() const
{
    return mainFrame_;
}

void CLumaroApp::RegisterHelpLocation()
{
    // The help engine finds a help file named without a folder through this
    // key, as other programs' links into it do.
    HKEY key = nullptr;
    // The key is created when missing; if that fails, the help location is not registered.
    if (RegCreateKeyExA(HKEY_LOCAL_MACHINE, "Software\\Microsoft\\Windows\\HTML Help", 0, nullptr,
                        REG_OPTION_NON_VOLATILE, KEY_SET_VALUE, nullptr, &key, nullptr) != ERROR_SUCCESS)
        return;
    std::string folder = ProgramFolder();
    // The stored size counts the terminating null of the string.
    RegSetValueExA(key, "lumaro.chm", 0, REG_SZ, reinterpret_cast<const BYTE*>(folder.c_str()),
                   static_cast<DWORD>(folder.size() + 1));
    RegCloseKey(key);
}

long CLumaroApp::AskCommonControlsVersion()
{
    // The layout DllGetVersion fills; its size field must be set before the call.
    struct VersionInfo {
        DWORD size, major, minor, build, platform;
    };
    using GetVersionFunction = HRESULT(CALLBACK*)(VersionInfo*);
    HMODULE library = GetModuleHandleA("COMCTL32.DLL");
    // Version 4.0 (4 * 65536 = 0x40000) is assumed when the library is not loaded, has no
    // DllGetVersion, or the call fails.
    if (!library)
        return 0x40000;
    auto function =
        reinterpret_cast<GetVersionFunction>(reinterpret_cast<void*>(GetProcAddress(library, "DllGetVersion")));
    VersionInfo info{sizeof info, 0, 0, 0, 0};
    if (!function || FAILED(function(&info)))
        return 0x40000;
    // Example: version 5.81 gives 5 * 65536 + 81 = 327761, so a higher version always compares
    // greater.
    return static_cast<long>(info.major * 65536 + info.minor);
}

FolderComparisonServices CLumaroApp::FolderServices()
{
    FolderComparisonServices services;
    services.jobs = &jobs_;
    // Gathers the open documents of every file comparison template, in template order.
    services.fileComparisons = [this] {
        std::vector<Document*> documents;
        for (const auto& docTemplate : Templates()) {
            if (docTemplate->KindName() == kFileComparisonKind)
                documents.insert(documents.end(), docTemplate->Documents().begin(), docTemplate->Documents().end());
        }
        return documents;
    };
    // Null when the new window has no view.
    services.openFileComparison = [this] { return OpenNewWindow(kFileComparisonKind, true).document; };
    // mainFrame_ is read at each call, so the result is null once the main frame is gone.
    services.mainFrame = [this]() -> FrameWindow* { return mainFrame_; };
    services.updateUserInterface = [this] { OnIdle(0); };
    services.showMessage = [](const std::string& text, UINT style, UINT helpId) {
        return AppMessageBox(text, style, helpId);
    };
    return services;
}

void CLumaroApp::StartCommandLineComparison()
{
    // Runs that serve other programs or register the server open no comparison, so none is started
    // early.
    if (switches_.embedding || switches_.automation || switches_.regServer)
        return;
    FileArguments arguments = SplitFileArguments(fileArguments_);
    // Both paths are needed; a folder on either side is left to the folder comparison opened
    // later.
    if (arguments.first.empty() || arguments.second.empty())
        return;
    const std::string first = FullPathName(arguments.first);
    const std::string second = FullPathName(arguments.second);
    if (NamesFolder(first) || NamesFolder(second))
        return;
    early_comparison::Start(first, second, DiffThread::ComparisonFlags(settings_));
}

FrameWindow* CLumaroApp::OpenCommandLineComparison()
{
    FileArguments arguments = SplitFileArguments(fileArguments_);
    if (arguments.Empty())
        return nullptr;
    // Any pair with at least one non-empty side goes on to OpenComparisonOfPaths, even if the
    // other side is empty.
    return OpenComparisonOfPaths(arguments.first, arguments.second);
}

FrameWindow* CLumaroApp::OpenComparisonOfPaths(const std::string& first, const std::string& second)
{
    // Names relative to this program's working folder mean nothing to the
    // windows, histories and later runs that receive them.
    const std::string firstPath = FullPathName(first);
    const std::string secondPath = FullPathName(second);
    // A folder on either side makes the whole pair a folder comparison.
    if (NamesFolder(firstPath) || NamesFolder(secondPath))
        return OpenFolderComparison(firstPath, secondPath);
    return OpenFileComparison(firstPath, secondPath);
}

void CLumaroApp::ShowComparisonMessage(const std::string& text, const std::string& caption, UINT style)
{
    // Without a main frame the message is dropped, whether messages are held or not.
    if (!mainFrame_)
        return;
    if (holdMessages_) {
        heldMessages_.push_back(PendingMessage{text, caption, style});
        return;
    }
    mainFrame_->ShowMessage(text, caption, style);
}

void CLumaroApp::ShowHeldMessages()
{
    holdMessages_ = false;
    std::vector<PendingMessage> held;
    // The list is swapped out first, so messages added while these show are not in this loop; with
    // holding off, they show directly.
    held.swap(heldMessages_);
    for (const PendingMessage& message : held)
        ShowComparisonMessage(message.text, message.caption, message.style);
}

void CLumaroApp::ActivateTopLevelFrame(HWND frame)
{
    // The frame is raised to the top and shown without moving or resizing, then made foreground
    // and active.
    SetWindowPos(frame, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_SHOWWINDOW);
    SetForegroundWindow(frame);
    SetActiveWindow(frame);
}

void CLumaroApp::MigrateEarlierSettings()
{
    // Only a migration that asks for a note shows a message, and the note's text id is also its
    // help id.
    if (MigrateSettings(settings_) == MigrationSource::NeedsNote)
        AppMessageBox(LoadResourceText(IDS_MIGRATION_NOTE), MB_OK | MB_ICONINFORMATION, IDS_MIGRATION_NOTE);
}

int CLumaroApp::ExitInstance()
{
    idleTicker_.Stop();
    early_comparison::Discard();
    settings_.SaveSettings();
    CloseHelpWindows();
    // The factories outlive OLE: it lets go of them as it ends.
    if (automationServer_)
        automationServer_->RevokeClassObjects();
    OleUninitialize();
    // The server object is destroyed only after OLE is down.
    automationServer_.reset();
    return AppBase::ExitInstance();
}

CLumaroApp::OpenedWindow CLumaroApp::OpenNewWindow(const std::string& kind, bool visible)
{
    OpenedWindow opened;
    if (mainFrame_)
        SetMainWindow(mainFrame_);
    // The wait cursor shows while the document opens; the previous cursor comes back afterwards.
    HCURSOR previous = SetCursor(LoadCursorA(nullptr, IDC_WAIT));
    for (const auto& docTemplate : Templates()) {
        if (docTemplate->KindName() != kind)
            continue;
        Document* document = docTemplate->OpenNewDocument(visible);
        // A document without a view leaves opened empty, which callers treat as failure.
        if (document && document->FirstView()) {
            opened.frame = document->FirstView()->ParentFrame();
            opened.document = document;
        }
        // Only the first template of the kind is tried, even when it opened nothing.
        break;
    }
    SetCursor(previous);
    return opened;
}

bool CLumaroApp::OpenMergeEditor(const MergeEditorSource& source)
{
    OpenedWindow opened = OpenNewWindow(kFileMergeKind, true);
    // The first view must be a merge view; anything else counts as failure.
    auto* view = opened.document ? dynamic_cast<CFileMergeView*>(opened.document->FirstView()) : nullptr;
    if (!view)
        return false;
    view->FillFromComparison(source);
    SetFocus(view->EditControl().Handle());
    return true;
}

FrameWindow* CLumaroApp::OpenFileComparison(const std::string& first, const std::string& second)
{
    OpenedWindow opened = OpenNewWindow(kFileComparisonKind, true);
    auto* view = opened.document ? dynamic_cast<CFileComparisonView*>(opened.document->FirstView()) : nullptr;
    if (!view)
        return nullptr;
    view->SetFilePaths(first, second);
    view->FocusFirstPanelWhenCompared();
    view->Compare();
    return opened.frame;
}

FrameWindow* CLumaroApp::OpenFolderComparison(const std::string& first, const std::string& second)
{
    OpenedWindow opened = OpenNewWindow(kFolderComparisonKind, true);
    auto* document = dynamic_cast<CFolderComparisonDoc*>(opened.document);
    if (!document)
        return nullptr;
    document->SetFolders(first, second);
    // The views learn of the new folders through the HintNewFolders update.
    document->UpdateAllViews(nullptr, CFolderComparisonDoc::HintNewFolders);
    return opened.frame;
}

void CLumaroApp::EnableAllWindows(bool enable)
{
    // Disabling and enabling nest. Two disables take the counter from 0 to -2, one enable brings
    // it to -1, and the windows stay disabled until it is back at 0.
    disableCounter_ += enable ? 1 : -1;
    bool enabled = disableCounter_ >= 0;
    std::vector<HWND> windows;
    if (mainFrame_ && mainFrame_->Handle())
        windows.push_back(mainFrame_->Handle());
    // Each view's frame is added, so a frame with several views is listed once per view.
    for (Document* document : AllDocuments()) {
        for (View* view : document->Views()) {
            if (FrameWindow* frame = view->ParentFrame())
                windows.push_back(frame->Handle());
        }
    }
    for (HWND window : windows) {
        // Windows destroyed meanwhile are skipped.
        if (IsWindow(window))
            EnableWindow(window, enabled);
    }
}

int CLumaroApp::DoMessageBox(const std::string& text, UINT style, UINT helpContext)
{
    // Focus is saved before the windows are disabled, and put back afterwards if its window still
    // exists.
    HWND focus = GetFocus();
    HWND owner = MessageBoxOwner();
    EnableAllWindows(false);
    style |= MB_TASKMODAL | MB_SETFOREGROUND;
    // The Help button and its context are offered only when there is a main window; the context is
    // cleared once the box closes.
    if (helpContext && MainWindow()) {
        style |= MB_HELP;
        messageBoxHelpContext_ = helpContext;
    }
    int result = MessageBoxA(owner, text.c_str(), LoadResourceText(IDS_MESSAGE_CAPTION).c_str(), style);
    messageBoxHelpContext_ = 0;
    EnableAllWindows(true);
    if (focus && IsWindow(focus))
        SetFocus(focus);
    return result;
}

void CLumaroApp::FrameActivationChanged(FrameWindow* frame, FrameActivation change)
{
    // Activation makes the frame the main window. Deactivation or destruction of the current main
    // window hands the role back to the main frame, which may be null.
    if (change == FrameActivation::Activated)
        SetMainWindow(frame);
    else if (MainWindow() == frame)
        SetMainWindow(mainFrame_);
}

bool CLumaroApp::IsApplicationFrame(const FrameWindow* frame) const
{
    return frame && frame == mainFrame_;
}

void CLumaroApp::OnFrameDestroyed(FrameWindow* frame)
{
    // Any other frame going away only hands the main window role back to the main frame; the main
    // frame going away ends the message loop.
    if (frame != mainFrame_) {
        if (MainWindow() == frame)
            SetMainWindow(mainFrame_);
        return;
    }
    mainFrame_ = nullptr;
    SetMainWindow(nullptr);
    PostQuitMessage(0);
}

RECT CLumaroApp::ActiveTabScreenRect() const
{
    // An empty rectangle when there is no main frame.
    return mainFrame_ ? mainFrame_->TabPanel().ActiveTabScreenRect() : RECT{};
}

void CLumaroApp::NotifySettingsChanged()
{
    for (Document* document : AllDocuments())
        document->UpdateAllViews(nullptr, 2);
}

void CLumaroApp::ShowHelpContents()
{
    OpenHelpContents(MainWindow() ? MainWindow()->Handle() : nullptr);
}

void CLumaroApp::OpenWebPage(const char* address)
{
    ShellExecuteA(MainWindow() ? MainWindow()->Handle() : nullptr, "open", address, nullptr, nullptr, SW_SHOWDEFAULT);
}

void CLumaroApp::ShowAboutBox()
{
    CAboutDlg about(MainWindow() ? MainWindow()->Handle() : nullptr);
    about.DoModal();
}

void CLumaroApp::ShowOptions()
{
    // The views are updated only when RunOptionsSheet returns true.
    if (RunOptionsSheet(settings_, MainWindow() ? MainWindow()->Handle() : nullptr, optionsStartPage_))
        NotifySettingsChanged();
}

void CLumaroApp::CloseAllFileWindows()
{
    for (const auto& docTemplate : Templates()) {
        // File comparison and merge windows close; folder comparison windows stay open.
        if (docTemplate->KindName() != kFolderComparisonKind)
            docTemplate->CloseAllDocuments();
    }
}

bool CLumaroApp::OnCommand(UINT id)
{
    switch (id) {
    case ID_FILE_COMPARE_FILES: OpenNewWindow(kFileComparisonKind, true); return true;
    case ID_FILE_COMPARE_FOLDERS: OpenNewWindow(kFolderComparisonKind, true); return true;
    case ID_WINDOW_CLOSE_ALL: CloseAllFileWindows(); return true;
    case ID_HELP_TOPICS:
    case ID_HELP_USING: ShowHelpContents(); return true;
    case ID_HELP_MAKER_HOME_PAGE: OpenWebPage(kMakerHomePage); return true;
    case ID_HELP_PRODUCT_HOME_PAGE: OpenWebPage(kProductHomePage); return true;
    case ID_HELP_PATCHES_AND_UPGRADES: OpenWebPage(kPatchesPage); return true;
    case ID_APP_ABOUT: ShowAboutBox(); return true;
    case ID_PANEL_OPTIONS:
    case ID_VIEW_OPTIONS:
        // The command counts as handled even when options are unavailable.
        if (optionsAvailable_)
            ShowOptions();
        return true;
    case ID_APP_EXIT:
        // WM_CLOSE is posted, so the main frame closes later from the message loop.
        if (mainFrame_)
            PostMessageA(mainFrame_->Handle(), WM_CLOSE, 0, 0);
        return true;
    default: return false;
    }
}

bool CLumaroApp::OnUpdateCommand(CommandState& state)
{
    UINT id = state.Id();
    switch (id) {
    case ID_FILE_COMPARE_FILES:
    case ID_FILE_COMPARE_FOLDERS:
    case ID_WINDOW_CLOSE_ALL:
    case ID_HELP_TOPICS:
    case ID_HELP_USING:
    case ID_HELP_MAKER_HOME_PAGE:
    case ID_HELP_PRODUCT_HOME_PAGE:
    case ID_HELP_PATCHES_AND_UPGRADES:
    case ID_APP_ABOUT:
    // These return true without touching the state.
    case ID_APP_EXIT: return true;
    case ID_PANEL_OPTIONS:
    case ID_VIEW_OPTIONS: state.Enable(optionsAvailable_); return true;
    case ID_FILE_PRINT_SETUP:
    // Print setup and the line indicator always show disabled.
    case ID_INDICATOR_LINE: state.Enable(false); return true;
    default: break;
    }
    // Picks from either history range count as handled, with their state left untouched.
    if ((id >= ID_PICK_FOLDER_HISTORY_FIRST && id <= ID_PICK_FOLDER_HISTORY_LAST) ||
        (id >= ID_PICK_FILE_HISTORY_FIRST && id <= ID_PICK_FILE_HISTORY_LAST))
        return true;
    // Any other id is not a command of the application.
    return false;
}
