#pragma once
#include <functional>
#include <string>
#include <vector>

#include "framework/command_target.h"
#include "framework/window.h"

class ControlBar;
class Document;
class StatusBar;
class View;

// What a frame needs to create its view when it is created for a document.
struct FrameCreateContext {
    Document* document = nullptr;
    std::function<View*()> newView;
};

// A window with a menu, accelerators, docked control bars and (usually) one
// view filling the rest. Top-level frames use this class as it is; the MDI
// frame and MDI children derive from it.
class FrameWindow : public Window, public CommandTarget {
public:
    FrameWindow();
    ~FrameWindow() override;

    // Creates a top-level frame with the menu, accelerators, icon and title
    // string of `resourceId`. With a context, the view is created in
    // WM_CREATE. `addToTitle` puts the active document's title into ours.
    virtual bool LoadFrame(UINT resourceId, DWORD style, FrameWindow* parent, FrameCreateContext* context,
                           const char* className, bool addToTitle = true);

    // Makes the view active, calls its OnInitialUpdate, shows the frame.
    virtual void InitialUpdateFrame(Document* document, bool visible);

    View* ActiveView() const { return activeView_; }
    void SetActiveView(View* view);
    virtual Document* ActiveDocument() const;

    // The command route from this frame: active view, this frame (an MDI
    // frame puts its active child's route first). The application appends
    // itself.
    virtual void AppendRoute(CommandRoute& route);
    CommandRoute Route();

    // Keyboard translation before dispatch: accelerators of this frame.
    virtual bool PreTranslateMessage(MSG& message);

    // Control bars. The frame does not own them.
    void AddControlBar(ControlBar* bar);
    void RemoveControlBar(ControlBar* bar);
    const std::vector<ControlBar*>& ControlBars() const { return bars_; }
    ControlBar* FindControlBar(UINT id) const;
    virtual void RecalcLayout();
    // Idle update of every bar's buttons and panes.
    void UpdateControlBars();

    // Status bar text (pane 0); empty restores the idle prompt.
    void SetStatusBar(StatusBar* bar) { statusBar_ = bar; }
    StatusBar* GetStatusBar() const { return statusBar_; }
    void SetMessageText(const std::string& text);

    // Recomputes the title from the active document.
    virtual void OnUpdateFrameTitle();
    const std::string& BaseTitle() const { return baseTitle_; }
    void SetBaseTitle(const std::string& title) { baseTitle_ = title; }

    UINT ResourceId() const { return resourceId_; }
    HMENU SharedMenu() const { return menu_; }
    HACCEL Accelerators() const { return accelerators_; }
    void SetSharedMenu(HMENU menu, HACCEL accelerators)
    {
        menu_ = menu;
        accelerators_ = accelerators;
    }

    // Saves / restores which bars are shown under the profile section
    // (relative to the application's profile key).
    void SaveBarState(const std::string& section) const;
    void LoadBarState(const std::string& section);

    bool OnCommand(UINT id) override;
    bool OnUpdateCommand(CommandState& state) override;

protected:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    void PostNcDestroy() override;

    // The window that gets what the bars leave: the view, or the MDI client.
    virtual HWND PaneWindow() const;
    // WM_CLOSE: asks the documents, then destroys. Override to confirm.
    virtual void OnClose();
    // Creates the view of the context as this frame's child.
    bool CreateView(FrameCreateContext& context);
    // Updates menu items' states just before a pop-up opens.
    void UpdateMenuPopup(HMENU popup);
    void UpdateTitleForDocument(const std::string& documentTitle);

    bool addToTitle_ = true;
    bool ownsMenu_ = true;

private:
    void ShowMenuPrompt(UINT id, UINT flags);

    UINT resourceId_ = 0;
    HMENU menu_ = nullptr;
    HACCEL accelerators_ = nullptr;
    std::string baseTitle_;
    View* activeView_ = nullptr;
    std::vector<ControlBar*> bars_;
    StatusBar* statusBar_ = nullptr;
};
