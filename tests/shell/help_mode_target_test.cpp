/*
 * Tests the rules that turn a point clicked in help mode into an answer: a pop-up for a command or
 * control, a topic page, opening a menu, or leaving the mode. Each HelpModeHit lists the windows
 * under the point from the innermost outward, together with the area hit and the frame's topic.
 * HelpModeAnswerFor picks the answer from these, and HelpModeAnswerForCommand handles a menu item
 * chosen while the mode is on.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "shell/common/help_ids.h"
#include "shell/common/help_mode_target.h"
#include "shell/common/help_tables.h"

namespace {

using Action = HelpModeAnswer::Action;
using Kind = HelpModeWindow::Kind;

// Topic numbers are only passed in and expected back unchanged.
constexpr std::uint32_t kMainTopic = 0x20000 + 5000;
constexpr std::uint32_t kFileWindowTopic = 0x20000 + 5003;

// Builds one chain entry; command is used for toolbar buttons and topic for frames, and both
// default to zero.
HelpModeWindow Window(Kind kind, int controlId, std::uint32_t command = 0, std::uint32_t topic = 0)
{
    HelpModeWindow window;
    window.kind = kind;
    window.controlId = controlId;
    window.command = command;
    window.topic = topic;
    return window;
}

// A click in the client area, with the main frame's topic as the fallback.
HelpModeHit ClientHit(std::vector<HelpModeWindow> windows)
{
    HelpModeHit hit;
    hit.area = HelpModeHit::Area::Client;
    hit.windows = std::move(windows);
    hit.frameTopic = kMainTopic;
    return hit;
}

// The main frame as the tracking loop finds it: toolbar, status bar and tab
// panel docked, a file comparison window in the MDI client.
TEST(HelpModeTarget, ClicksInsideTheFrame)
{
    // fileFrame carries its own topic. mdiClient and view share one control id and carry neither a
    // topic nor a table.
    const HelpModeWindow fileFrame = Window(Kind::Frame, 0xFF00, 0, kFileWindowTopic);
    const HelpModeWindow mdiClient = Window(Kind::Other, 0xE900);
    const HelpModeWindow view = Window(Kind::Other, 0xE900);
    const HelpModeWindow panel = Window(Kind::Other, 1001);
    struct Case {
        const char* what;
        HelpModeHit hit;
        HelpModeAnswer answer;
    };
    // In the deep case, the panel and the view yield nothing, so fileFrame's topic wins over the
    // main one. With an empty chain, or only the MDI client, frameTopic is the answer.
    const Case cases[] = {
        {"a toolbar button: its command's pop-up",
         ClientHit({Window(Kind::ToolBar, 59392, 33002)}),
         {Action::Popup, help_ids::ForCommand(33002)}},
        {"the toolbar between buttons: the pop-up of the command that shows it",
         ClientHit({Window(Kind::ToolBar, 59392, 0)}),
         {Action::Popup, help_ids::ForCommand(59392)}},
        {"the status bar", ClientHit({Window(Kind::ControlBar, 59393)}), {Action::Popup, help_ids::ForCommand(59393)}},
        {"the tab panel: told of by Tab Panel (33073)",
         ClientHit({Window(Kind::ControlBar, 33074)}),
         {Action::Popup, help_ids::ForCommand(33073)}},
        {"a file panel deep in a comparison window: the window's topic",
         ClientHit({panel, view, fileFrame, mdiClient}),
         {Action::Topic, kFileWindowTopic}},
        {"the empty MDI client: the main window's topic", ClientHit({mdiClient}), {Action::Topic, kMainTopic}},
        {"the frame's own client area", ClientHit({}), {Action::Topic, kMainTopic}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(HelpModeAnswerFor(c.hit), c.answer) << c.what;
}

TEST(HelpModeTarget, ControlsNamedByTheirParentsTable)
{
    // The folder comparison view names its fields and buttons; a window it
    // does not name tells of the window around it.
    HelpModeWindow view = Window(Kind::Other, 0xE900);
    // The view names its children through kFolderComparisonView, so the ids it lists, such as 1045
    // and 1099, give their control pop-ups.
    view.childTable = &help_tables::kFolderComparisonView;
    const HelpModeWindow folderFrameTopic = Window(Kind::Frame, 0, 0, 0x20000 + 5004);
    EXPECT_EQ(HelpModeAnswerFor(ClientHit({Window(Kind::Other, 1045), view})),
              (HelpModeAnswer{Action::Popup, help_ids::ForControl(1045)}));
    EXPECT_EQ(HelpModeAnswerFor(ClientHit({Window(Kind::Other, 1099), view})),
              (HelpModeAnswer{Action::Popup, help_ids::ForControl(1099)}));
    // 4444 is not in the table, so the answer falls through to the topic of the frame further out.
    EXPECT_EQ(HelpModeAnswerFor(ClientHit({Window(Kind::Other, 4444), view, folderFrameTopic})),
              (HelpModeAnswer{Action::Topic, 0x20000 + 5004}));
    // The edit field inside a combo box: the combo box is the named control.
    EXPECT_EQ(HelpModeAnswerFor(ClientHit({Window(Kind::Other, 1001), Window(Kind::Other, 1041), view})),
              (HelpModeAnswer{Action::Popup, help_ids::ForControl(1041)}));
}

TEST(HelpModeTarget, OutsideTheClientArea)
{
    HelpModeHit hit;
    hit.frameTopic = kMainTopic;
    hit.area = HelpModeHit::Area::Outside;
    // Outside the program's windows the mode is left with topic 0. The menu bar and the system
    // menu both open the menu, and the caption or border gives the frame's topic.
    EXPECT_EQ(HelpModeAnswerFor(hit), (HelpModeAnswer{Action::Leave, 0})) << "another program's window";
    hit.area = HelpModeHit::Area::Menu;
    EXPECT_EQ(HelpModeAnswerFor(hit).action, Action::OpenMenu);
    hit.area = HelpModeHit::Area::SystemMenu;
    EXPECT_EQ(HelpModeAnswerFor(hit).action, Action::OpenMenu);
    hit.area = HelpModeHit::Area::NonClient;
    EXPECT_EQ(HelpModeAnswerFor(hit), (HelpModeAnswer{Action::Topic, kMainTopic})) << "caption or border";
}

TEST(HelpModeTarget, MenuItemsChosenInTheMode)
{
    // A chosen menu command gives the pop-up at 0x10000 plus its id, for both ids shown. Command 0
    // leaves the mode, and an id that shows no bar gives 0 from CommandShowingBar.
    EXPECT_EQ(HelpModeAnswerForCommand(33002), (HelpModeAnswer{Action::Popup, 0x10000u + 33002}));
    EXPECT_EQ(HelpModeAnswerForCommand(57607), (HelpModeAnswer{Action::Popup, 0x10000u + 57607}));
    EXPECT_EQ(HelpModeAnswerForCommand(0).action, Action::Leave);
    EXPECT_EQ(CommandShowingBar(12345), 0u);
}

}  // namespace
