/*
 * Maps what lies under a help-mode click to a leave, open-menu, pop-up or topic answer, using
 * plain data only. HelpModeAnswerFor walks the hit's windows from the deepest up and returns the
 * first answer it finds. Toolbar buttons and control bars answer with a command's pop-up through
 * HelpModeAnswerForCommand.
 */
#include "shell/common/help_mode_target.h"

#include <cstddef>

#include "shell/common/help_ids.h"

namespace {

constexpr int kToolBarId = 59392;
constexpr int kStatusBarId = 59393;
constexpr int kTabPanelId = 33074;
constexpr std::uint32_t kShowTabPanelCommand = 33073;

HelpModeAnswer Popup(std::uint32_t helpId)
{
    return {HelpModeAnswer::Action::Popup, helpId};
}

HelpModeAnswer Topic(std::uint32_t helpId)
{
    return {HelpModeAnswer::Action::Topic, helpId};
}

}  // namespace

std::uint32_t CommandShowingBar(int barId)
{
    switch (barId) {
    case kToolBarId:
    // The toolbar's and status bar's identifiers are also the commands that show them. The tab
    // panel is shown by a separate command.
    case kStatusBarId: return static_cast<std::uint32_t>(barId);
    case kTabPanelId: return kShowTabPanelCommand;
    default: return 0;
    }
}

HelpModeAnswer HelpModeAnswerForCommand(std::uint32_t command)
{
    // Command 0 means no button or item, so the mode is left without help.
    if (command == 0)
        return {};
    return Popup(help_ids::ForCommand(command));
}

HelpModeAnswer HelpModeAnswerFor(const HelpModeHit& hit)
{
    switch (hit.area) {
    case HelpModeHit::Area::Outside: return {};
    case HelpModeHit::Area::Menu:
    case HelpModeHit::Area::SystemMenu: return {HelpModeAnswer::Action::OpenMenu, 0};
    case HelpModeHit::Area::NonClient: return hit.frameTopic ? Topic(hit.frameTopic) : HelpModeAnswer{};
    case HelpModeHit::Area::Client: break;
    }
    // The deepest window with help of its own answers; a control whose parent
    // names it in a table answers with the table's number.
    for (std::size_t i = 0; i < hit.windows.size(); ++i) {
        const HelpModeWindow& window = hit.windows[i];
        // The next entry is this window's parent. A nonzero number in the parent's table for this
        // control answers before the control's own kind is considered.
        if (i + 1 < hit.windows.size() && hit.windows[i + 1].childTable) {
            if (std::uint32_t id = HelpIdOfControl(*hit.windows[i + 1].childTable, window.controlId))
                return Popup(id);
        }
        switch (window.kind) {
        case HelpModeWindow::Kind::ToolBar:
            if (window.command)
                return HelpModeAnswerForCommand(window.command);
            // A toolbar click that misses every button answers like a bar, with the help of the
            // command that shows it.
            [[fallthrough]];
        case HelpModeWindow::Kind::ControlBar:
            if (std::uint32_t command = CommandShowingBar(window.controlId))
                return HelpModeAnswerForCommand(command);
            break;
        case HelpModeWindow::Kind::Frame:
            if (window.topic)
                return Topic(window.topic);
            break;
        case HelpModeWindow::Kind::Other: break;
        }
    }
    // When no window in the chain answers, the frame's topic is used, or the mode is left when the
    // frame has no topic.
    return hit.frameTopic ? Topic(hit.frameTopic) : HelpModeAnswer{};
}
