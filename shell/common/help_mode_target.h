#pragma once
#include <cstdint>
#include <vector>

#include "shell/common/help_tables.h"

// What a click of the help cursor asks about, decided without windows: the
// tracking loop describes what lies under the point, this says what help
// answers it.

// One window under the point, from the deepest child up to (not including)
// the frame that tracks.
struct HelpModeWindow {
    enum class Kind {
        Other,       // a control or window with no help of its own
        ToolBar,     // command: the button under the point, 0 on none
        ControlBar,  // status bar, tab panel: told of by the command that shows it
        Frame,       // a comparison window's frame: topic
    };
    Kind kind = Kind::Other;
    int controlId = 0;
    std::uint32_t command = 0;
    std::uint32_t topic = 0;
    // Names the help of this window's children (a view with its own table).
    const ContextHelpTable* childTable = nullptr;
};

struct HelpModeHit {
    enum class Area {
        Outside,     // a window of another program, or the desktop
        Client,      // inside the frame's client area: see windows
        Menu,        // the menu bar
        SystemMenu,  // the system menu's icon
        NonClient,   // caption, borders and their buttons
    };
    Area area = Area::Outside;
    std::vector<HelpModeWindow> windows;  // deepest first
    std::uint32_t frameTopic = 0;         // the tracking frame's own topic
};

struct HelpModeAnswer {
    enum class Action {
        Leave,     // leave the mode without help
        OpenMenu,  // let the menu open; an item chosen from it is asked about
        Popup,     // show helpId as a pop-up
        Topic,     // open helpId as a topic
    };
    Action action = Action::Leave;
    std::uint32_t helpId = 0;

    bool operator==(const HelpModeAnswer& other) const { return action == other.action && helpId == other.helpId; }
};

HelpModeAnswer HelpModeAnswerFor(const HelpModeHit& hit);
// A menu item chosen while the mode runs: its command's pop-up.
HelpModeAnswer HelpModeAnswerForCommand(std::uint32_t command);
// The command that shows a control bar, by the bar's identifier (the
// toolbar's and status bar's are their own commands); 0 for none.
std::uint32_t CommandShowingBar(int barId);
