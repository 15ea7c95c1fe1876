#include "framework/app_base.h"

#include <algorithm>

#include "framework/automation_lock.h"
#include "framework/document.h"
#include "framework/document_template.h"
#include "framework/frame_window.h"
#include "framework/mdi_child_frame.h"
#include "framework/mdi_frame.h"
#include "framework/resource_text.h"

AppBase::AppBase() : threadId_(GetCurrentThreadId())
{
    current_ = this;
}

AppBase::~AppBase()
{
    if (current_ == this)
        current_ = nullptr;
}

int AppBase::Main(HINSTANCE instance, const char* commandLine, int showCommand)
{
    instance_ = instance;
    commandLine_ = commandLine ? commandLine : "";
    showCommand_ = showCommand;
    int result = 0;
    if (InitInstance()) {
        result = Run();
    } else {
        // Start-up gave up: close whatever it left behind, then clean up.
        if (mainWindow_ && mainWindow_->Handle())
            DestroyWindow(mainWindow_->Handle());
    }
    int exitResult = ExitInstance();
    return result != 0 ? result : exitResult;
}

void AppBase::AddDocTemplate(std::unique_ptr<DocumentTemplate> docTemplate)
{
    templates_.push_back(std::move(docTemplate));
}

std::vector<Document*> AppBase::AllDocuments() const
{
    std::vector<Document*> documents;
    for (const auto& docTemplate : templates_)
        documents.insert(documents.end(), docTemplate->Documents().begin(), docTemplate->Documents().end());
    return documents;
}

void AppBase::AddTopLevelFrame(FrameWindow* frame)
{
    if (std::find(frames_.begin(), frames_.end(), frame) == frames_.end())
        frames_.push_back(frame);
}

void AppBase::RemoveTopLevelFrame(FrameWindow* frame)
{
    frames_.erase(std::remove(frames_.begin(), frames_.end(), frame), frames_.end());
}

void AppBase::AddModelessDialog(HWND dialog)
{
    modelessDialogs_.push_back(dialog);
}

void AppBase::RemoveModelessDialog(HWND dialog)
{
    modelessDialogs_.erase(std::remove(modelessDialogs_.begin(), modelessDialogs_.end(), dialog),
                           modelessDialogs_.end());
}

int AppBase::DoMessageBox(const std::string& text, UINT style, UINT helpContext)
{
    (void)helpContext;
    HWND owner = MessageBoxOwner();
    std::string caption = LoadResourceText(57344);
    return MessageBoxA(owner, text.c_str(), caption.empty() ? nullptr : caption.c_str(), style);
}

HWND AppBase::MessageBoxOwner() const
{
    HWND main = mainWindow_ ? mainWindow_->Handle() : nullptr;
    // A dialog is modal when its owner is disabled; a modeless one (Find)
    // leaves the message to the main window.
    HWND active = GetActiveWindow();
    if (!active || active == main || !IsWindowVisible(active))
        return main;
    char className[16] = "";
    GetClassNameA(active, className, sizeof className);
    HWND owner = GetWindow(active, GW_OWNER);
    if (std::string(className) == "#32770" && owner && !IsWindowEnabled(owner))
        return active;
    return main;
}

void AppBase::SetRegistryKey(const std::string& company, const std::string& application)
{
    profileKey_ = "Software\\" + company + "\\" + application;
}

void AppBase::OnIdle(long count)
{
    (void)count;
    for (FrameWindow* frame : std::vector<FrameWindow*>(frames_)) {
        frame->UpdateControlBars();
        // A child window with bars of its own (the merge editor's) shows
        // its commands' states as the frame's bars do.
        if (auto* mdiFrame = dynamic_cast<MdiFrame*>(frame)) {
            for (MdiChildFrame* child : mdiFrame->Children())
                child->UpdateControlBars();
        }
    }
}

void AppBase::OnFrameDestroyed(FrameWindow* frame)
{
    if (frame != mainWindow_)
        return;
    mainWindow_ = nullptr;
    PostQuitMessage(0);
}

void AppBase::OnLastAutomationObjectReleased()
{
    if (mainWindow_ && mainWindow_->Handle()) {
        if (IsWindowEnabled(mainWindow_->Handle()))
            mainWindow_->Destroy();
        return;
    }
    PostQuitMessage(0);
}

bool AppBase::IsIdleMessage(const MSG& message)
{
    // Timers, paints and the caret's blink change no command state.
    switch (message.message) {
    case WM_TIMER:
    case WM_PAINT:
    case 0x0118:  // the caret's blink timer
        return false;
    default: return true;
    }
}

bool AppBase::PreTranslateMessage(MSG& message)
{
    // A person clicking or typing in a program that serves other programs
    // takes it over: it no longer ends when they let go of it.
    switch (message.message) {
    case WM_KEYDOWN:
    case WM_LBUTTONDOWN:
    case WM_RBUTTONDOWN:
    case WM_NCLBUTTONDOWN: automation_lock::SetUserInControl(true); break;
    default: break;
    }
    for (HWND dialog : modelessDialogs_) {
        if (IsWindow(dialog) && IsDialogMessageA(dialog, &message))
            return true;
    }
    // Keys go to the accelerators of the top-level frame they arrive in.
    HWND root = message.hwnd ? GetAncestor(message.hwnd, GA_ROOT) : nullptr;
    if (auto* frame = dynamic_cast<FrameWindow*>(Window::FromHandle(root)))
        return frame->PreTranslateMessage(message);
    return false;
}

int AppBase::Run()
{
    bool idlePending = true;
    // Calls from other programs arrive as messages to OLE's own window, a few
    // per call. A script making thousands of calls would run the idle update
    // after each; it runs at most once per interval then, on a thread timer.
    constexpr DWORD kCallIdleInterval = 100;
    DWORD lastIdle = 0;
    UINT_PTR callIdleTimer = 0;
    MSG message;
    for (;;) {
        while (idlePending && !PeekMessageA(&message, nullptr, 0, 0, PM_NOREMOVE)) {
            OnIdle(0);
            idlePending = false;
            lastIdle = GetTickCount();
        }
        BOOL got = GetMessageA(&message, nullptr, 0, 0);
        if (got == 0 || got == -1)
            break;
        if (message.message == WM_TIMER && !message.hwnd && callIdleTimer && message.wParam == callIdleTimer) {
            KillTimer(nullptr, callIdleTimer);
            callIdleTimer = 0;
            idlePending = true;
            continue;
        }
        if (!PreTranslateMessage(message)) {
            TranslateMessage(&message);
            DispatchMessageA(&message);
        }
        if (!IsIdleMessage(message))
            continue;
        if (!IsAutomationCallMessage(message) || GetTickCount() - lastIdle >= kCallIdleInterval)
            idlePending = true;
        else if (!callIdleTimer)
            callIdleTimer = SetTimer(nullptr, 0, kCallIdleInterval, nullptr);
    }
    if (callIdleTimer)
        KillTimer(nullptr, callIdleTimer);
    exitCode_ = static_cast<int>(message.wParam);
    return exitCode_;
}

bool AppBase::IsAutomationCallMessage(const MSG& message)
{
    char name[32] = {};
    return message.hwnd && GetClassNameA(message.hwnd, name, sizeof name) &&
           lstrcmpA(name, "OleMainThreadWndClass") == 0;
}

int AppMessageBox(UINT stringId, UINT style)
{
    return AppMessageBox(LoadResourceText(stringId), style, stringId);
}
