#include "framework/window.h"

#include "framework/exception_report.h"

namespace {

constexpr char kObjectProperty[] = "Lumaro.Window";

// Armed by Create/BindNextCreatedWindow on this thread, consumed by the hook.
thread_local Window* pendingWindow = nullptr;
thread_local HHOOK creationHook = nullptr;

}  // namespace

Window::~Window()
{
    // An object destroyed while its window lives: unbind so the window falls
    // back to its class procedure instead of calling a dead object.
    if (hwnd_) {
        HWND hwnd = hwnd_;
        Detach();
        DestroyWindow(hwnd);
    }
}

std::string WindowText(HWND hwnd)
{
    int length = GetWindowTextLengthA(hwnd);
    std::string text(static_cast<size_t>(length > 0 ? length : 0) + 1, '\0');
    int copied = GetWindowTextA(hwnd, &text[0], length + 1);
    text.resize(static_cast<size_t>(copied > 0 ? copied : 0));
    return text;
}

Window* Window::FromHandle(HWND hwnd)
{
    return hwnd ? static_cast<Window*>(GetPropA(hwnd, kObjectProperty)) : nullptr;
}

void Window::BindNextCreatedWindow()
{
    creating_ = true;
    pendingWindow = this;
    if (!creationHook)
        creationHook = SetWindowsHookExA(WH_CBT, CreationHook, nullptr, GetCurrentThreadId());
}

void Window::CancelPendingBind()
{
    pendingWindow = nullptr;
    if (creationHook) {
        UnhookWindowsHookEx(creationHook);
        creationHook = nullptr;
    }
}

bool Window::Create(DWORD exStyle, const char* className, const char* title, DWORD style, int x, int y, int width,
                    int height, HWND parent, HMENU menuOrId, void* createParam)
{
    BindNextCreatedWindow();
    HWND hwnd = CreateWindowExA(exStyle, className, title, style, x, y, width, height, parent, menuOrId,
                                GetModuleHandleA(nullptr), createParam);
    CancelPendingBind();
    EndCreation();
    return hwnd != nullptr && hwnd == hwnd_;
}

LRESULT CALLBACK Window::CreationHook(int code, WPARAM wParam, LPARAM lParam)
{
    HHOOK hook = creationHook;
    if (code == HCBT_CREATEWND && pendingWindow) {
        Window* window = pendingWindow;
        pendingWindow = nullptr;
        window->Attach(reinterpret_cast<HWND>(wParam));
    }
    return CallNextHookEx(hook, code, wParam, lParam);
}

void Window::Attach(HWND hwnd)
{
    hwnd_ = hwnd;
    SetPropA(hwnd, kObjectProperty, this);
    classProc_ =
        reinterpret_cast<WNDPROC>(SetWindowLongPtrA(hwnd, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(BoundProc)));
}

void Window::Detach()
{
    if (!hwnd_)
        return;
    if (classProc_)
        SetWindowLongPtrA(hwnd_, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(classProc_));
    RemovePropA(hwnd_, kObjectProperty);
    hwnd_ = nullptr;
}

LRESULT CALLBACK Window::BoundProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    Window* window = FromHandle(hwnd);
    if (!window)
        return DefWindowProcA(hwnd, message, wParam, lParam);
    if (message == WM_NCDESTROY) {
        LRESULT result = window->GuardedWindowProc(message, wParam, lParam);
        window->Detach();
        // A window that died inside its own creation leaves its object to
        // the creator, which learns of the failure from Create's result.
        if (!window->creating_)
            window->PostNcDestroy();
        return result;
    }
    return window->GuardedWindowProc(message, wParam, lParam);
}

// Every message of every window passes here: what a handler throws stops
// at this line, is reported, and the message gets its default result.
LRESULT Window::GuardedWindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    try {
        return WindowProc(message, wParam, lParam);
    } catch (...) {
        ReportUncaughtException();
        return ResultAfterFailedHandler(message, [&] { return DefaultProc(message, wParam, lParam); });
    }
}

LRESULT Window::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    return DefaultProc(message, wParam, lParam);
}

LRESULT Window::DefaultProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    if (classProc_)
        return CallWindowProcA(classProc_, hwnd_, message, wParam, lParam);
    return DefWindowProcA(hwnd_, message, wParam, lParam);
}

void Window::Invalidate(bool erase) const
{
    if (hwnd_)
        InvalidateRect(hwnd_, nullptr, erase);
}

RECT Window::ClientRect() const
{
    RECT rect{};
    if (hwnd_)
        GetClientRect(hwnd_, &rect);
    return rect;
}
