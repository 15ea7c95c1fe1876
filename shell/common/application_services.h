#pragma once
#include <windows.h>

class CSettingsStore;
class FrameWindow;
class IdleHandler;
class MergeEditorSource;

enum class FrameActivation { Activated, Deactivated, Destroyed };

// What the comparison windows ask of the application, which is built on top
// of them: the settings, the idle ticker, telling every view that options
// changed, where the main frame's active tab is, and which top-level frame is
// active. The application object registers itself while it lives; tests may
// register a stand-in.
class ApplicationServices {
public:
    ApplicationServices(const ApplicationServices&) = delete;
    ApplicationServices& operator=(const ApplicationServices&) = delete;

    // The registered application, or null (tests, lumaro-diff).
    static ApplicationServices* Current();

    virtual CSettingsStore& Settings() = 0;
    virtual void RegisterIdleHandler(IdleHandler* handler) = 0;
    virtual void UnregisterIdleHandler(IdleHandler* handler) = 0;
    // Tells every view of every document that options changed (hint 2).
    virtual void NotifySettingsChanged() = 0;
    // The main frame's active tab in screen coordinates; empty without one.
    virtual RECT ActiveTabScreenRect() const = 0;
    virtual void FrameActivationChanged(FrameWindow* frame, FrameActivation change) = 0;
    // Opens a merge editor window filled from a file comparison; false when
    // none could be opened.
    virtual bool OpenMergeEditor(const MergeEditorSource& source)
    {
        (void)source;
        return false;
    }
    // The Options commands are off while a folder comparison prints.
    virtual void SetOptionsAvailable(bool available) { (void)available; }
    // The help context of the message box being shown with a Help button, 0
    // when none is open.
    virtual UINT MessageBoxHelpContext() const { return 0; }

protected:
    ApplicationServices();
    virtual ~ApplicationServices();
};
