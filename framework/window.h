#pragma once
#include <windows.h>

#include <string>

// The text of any window (its title, or an edit control's contents).
std::string WindowText(HWND hwnd);

// A C++ object bound to one window. The window keeps the class's registered
// procedure as its "default" and is subclassed from its very first message
// (WM_NCCREATE) on, so derived classes see WM_CREATE too.
//
// Binding happens through a thread-wide creation hook: Create() arms it for
// this object, and the first window created on the thread afterwards (the
// window itself, or an MDI child created by the MDI client on our request)
// is attached.
class Window {
public:
    Window() = default;
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;
    virtual ~Window();

    HWND Handle() const { return hwnd_; }
    // The object bound to a window, or null for a window we did not create.
    static Window* FromHandle(HWND hwnd);

    // False when the window could not be made; this object then still
    // exists (PostNcDestroy did not run) and belongs to the caller.
    bool Create(DWORD exStyle, const char* className, const char* title, DWORD style, int x, int y, int width,
                int height, HWND parent, HMENU menuOrId, void* createParam = nullptr);
    // Arms the creation hook for this object; the next window created on this
    // thread becomes bound to it. Used when another party creates the window
    // (WM_MDICREATE). Disarmed by the next creation or by Cancel.
    void BindNextCreatedWindow();
    static void CancelPendingBind();
    // Ends the creation BindNextCreatedWindow began: from now on the end of
    // the window runs PostNcDestroy. Until then a window that dies (its
    // WM_CREATE failed) leaves this object alive for its creator.
    void EndCreation() { creating_ = false; }

    // Helpers over the handle.
    void Invalidate(bool erase = false) const;
    RECT ClientRect() const;
    void Show(int command) const { ShowWindow(hwnd_, command); }
    bool IsVisible() const { return hwnd_ && IsWindowVisible(hwnd_); }
    virtual void Destroy()
    {
        if (hwnd_)
            DestroyWindow(hwnd_);
    }

protected:
    // Override to handle messages; call DefaultProc for everything else.
    virtual LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam);
    // What the window would do without us: the class procedure (frames and
    // MDI children override this with DefFrameProc / DefMDIChildProc).
    virtual LRESULT DefaultProc(UINT message, WPARAM wParam, LPARAM lParam);
    // Called after the last message (WM_NCDESTROY); the handle is already
    // detached. Objects that own themselves delete themselves here.
    virtual void PostNcDestroy() {}

private:
    static LRESULT CALLBACK BoundProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);
    LRESULT GuardedWindowProc(UINT message, WPARAM wParam, LPARAM lParam);
    static LRESULT CALLBACK CreationHook(int code, WPARAM wParam, LPARAM lParam);
    void Attach(HWND hwnd);
    void Detach();

    HWND hwnd_ = nullptr;
    WNDPROC classProc_ = nullptr;
    bool creating_ = false;
};
