#pragma once
#include <windows.h>

#include <string>
#include <vector>

// The state a command should show on a menu item, toolbar button or status
// pane. An object that handles a command claims it in OnUpdateCommand; the
// state starts enabled, so claiming alone enables it. A command no object on
// the route claims is disabled.
class CommandState {
public:
    explicit CommandState(UINT id) : id_(id) {}

    UINT Id() const { return id_; }
    void Enable(bool enabled = true) { enabled_ = enabled; }
    // 0 unchecked, 1 checked.
    void SetCheck(int check) { check_ = check; }
    // Replaces the item's text (menus) or the pane's text (status bar).
    void SetText(const std::string& text)
    {
        text_ = text;
        textSet_ = true;
    }

    bool IsEnabled() const { return enabled_; }
    int Check() const { return check_; }  // -1 when nobody set it
    bool HasText() const { return textSet_; }
    const std::string& Text() const { return text_; }

private:
    UINT id_;
    bool enabled_ = true;
    int check_ = -1;
    bool textSet_ = false;
    std::string text_;
};

// Anything a command can be routed to: the active view, its frame, the main
// frame and the application object, in that order.
class CommandTarget {
public:
    virtual ~CommandTarget() = default;

    // Runs the command and returns true when this object handles it.
    virtual bool OnCommand(UINT id)
    {
        (void)id;
        return false;
    }
    // Returns true when this object handles the command, after adjusting the
    // state (enabled, checked, text) if it wants to.
    virtual bool OnUpdateCommand(CommandState& state)
    {
        (void)state;
        return false;
    }
};

using CommandRoute = std::vector<CommandTarget*>;

// The state the first object on the route that claims the command gives it;
// disabled when none claims it.
CommandState QueryCommandState(const CommandRoute& route, UINT id);
// Runs the command on the first object that handles it, unless its state is
// disabled. Returns whether someone ran it.
bool RouteCommand(const CommandRoute& route, UINT id);
