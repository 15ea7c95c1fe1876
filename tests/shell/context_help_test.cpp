/*
 * Checks the context help against the built help file. Every control, dialog, window kind, menu
 * command and numbered message must have pop-up text or a topic page in that file. The pop-up
 * window must show that text, sit below the point or control it explains, replace an earlier
 * pop-up and close on a key. SetUp points the help code at the built file before each test, and
 * TearDown closes any help window left open, so each test starts with no pop-up. Message-box help
 * is driven through a small ApplicationServices whose MessageBoxHelpContext returns a number the
 * test sets.
 */
#include <windows.h>
#include <gtest/gtest.h>
#include <objbase.h>

#include <set>
#include <string>
#include <vector>

#include "options/settings_store.h"
#include "resources/resource_ids.h"
#include "shell/common/application_services.h"
#include "shell/common/chm_storage.h"
#include "shell/common/context_help.h"
#include "shell/common/help_ids.h"
#include "shell/common/help_popup_window.h"
#include "shell/common/help_tables.h"
#include "shell/common/html_help_file.h"

namespace {

// The build's help file, named the way Wine sees the build folder.
std::string BuiltHelpFile()
{
    // The configured path gets the drive Z: in front and its forward slashes turned into
    // backslashes, so "/out/help.chm" becomes "Z:\out\help.chm".
    std::string path = "Z:" + std::string(LUMARO_HELP_FILE);
    for (char& c : path)
        if (c == '/')
            c = '\\';
    return path;
}

std::string WindowText(HWND window)
{
    // GetWindowTextA copies at most 2047 characters plus the terminator, so longer text is cut;
    // the buffer starts empty, so a window without text yields "".
    char text[2048] = "";
    GetWindowTextA(window, text, sizeof text);
    return text;
}

// Runs twenty rounds of draining this thread's queue with a 5 ms sleep after each, about 100 ms in
// all. This lets work queued by a key press be dispatched before the test checks whether the
// window is gone.
void PumpMessages()
{
    MSG message;
    for (int round = 0; round < 20; ++round) {
        while (PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE)) {
            TranslateMessage(&message);
            DispatchMessageA(&message);
        }
        Sleep(5);
    }
}

// Walks the menu tree depth first, recursing into each submenu instead of recording it. Separators
// give id 0 and submenu entries give (UINT)-1 from GetMenuItemID, so neither is collected. The set
// keeps a command that appears in several menus only once.
void CollectCommands(HMENU menu, std::set<UINT>& commands)
{
    for (int i = 0; i < GetMenuItemCount(menu); ++i) {
        if (HMENU sub = GetSubMenu(menu, i)) {
            CollectCommands(sub, commands);
            continue;
        }
        UINT id = GetMenuItemID(menu, i);
        if (id != 0 && id != static_cast<UINT>(-1))
            commands.insert(id);
    }
}

class ContextHelp : public ::testing::Test {
protected:
    // COM is initialised before the help file is chosen and uninitialised only after
    // CloseHelpWindows, so no help window outlives the test that opened it.
    void SetUp() override
    {
        CoInitialize(nullptr);
        UseHelpFileForTesting(BuiltHelpFile());
    }
    void TearDown() override
    {
        CloseHelpWindows();
        CoUninitialize();
    }
    // Tests query the same help file object the help code uses; the last test relies on it
    // following UseHelpFileForTesting.
    HtmlHelpFile& File() { return LumaroHelpFile(); }
};

TEST_F(ContextHelp, EveryControlOfTheTablesHasItsPopupAndEveryDialogItsPage)
{
    ASSERT_TRUE(File().Exists()) << File().Path();
    ChmStorage storage(File().Path());
    ASSERT_TRUE(storage.IsOpen());
    // Each table's pairs array is read two numbers at a time (control id, help id) and ends at a
    // pair of two zeros; a pair with only one zero does not stop the loop.
    for (int i = 0; i < help_tables::kAllCount; ++i) {
        const ContextHelpTable& table = *help_tables::kAll[i].table;
        for (const std::uint32_t* pair = table.pairs; pair[0] || pair[1]; pair += 2)
            EXPECT_NE(File().PopupText(pair[1]), "") << help_tables::kAll[i].name << " control " << pair[0];
        // Only a table with a dialog topic also needs the dialog's pop-up and a page.
        if (!table.dialogTopic)
            continue;
        EXPECT_NE(File().PopupText(table.dialogTopic), "") << help_tables::kAll[i].name;
        std::string page = File().TopicFile(table.dialogTopic);
        std::string html;
        ASSERT_NE(page, "") << help_tables::kAll[i].name;
        // The page is read straight from the compiled help storage, so a topic that names a page
        // the storage lacks, or a page without a title tag, fails here.
        EXPECT_TRUE(storage.Read(page.c_str(), html) && html.find("<title>") != std::string::npos) << page;
    }
}

TEST_F(ContextHelp, EveryWindowKindHasItsPage)
{
    // Each window kind's resource id goes through ForDialog and must name a page.
    for (UINT kind : {IDR_MAINFRAME, IDR_FILE_MERGE, IDR_FILE_COMPARISON, IDR_FOLDER_COMPARISON})
        EXPECT_NE(File().TopicFile(help_ids::ForDialog(kind)), "") << kind;
    // A number without a page opens nothing of its own.
    EXPECT_EQ(File().TopicFile(12345), "");
}

TEST_F(ContextHelp, EveryMenuCommandHasItsPopup)
{
    std::set<UINT> commands;
    for (UINT menuId : {IDR_MAINFRAME, IDR_FILE_MERGE, IDR_FILE_COMPARISON, IDR_FOLDER_COMPARISON, IDR_CONTEXT_MENUS}) {
        // Menus are loaded from the running module; each one is destroyed right after its ids are
        // copied into the set.
        HMENU menu = LoadMenuA(GetModuleHandleA(nullptr), MAKEINTRESOURCEA(menuId));
        ASSERT_NE(menu, nullptr) << menuId;
        CollectCommands(menu, commands);
        DestroyMenu(menu);
    }
    // Requiring more than 60 distinct commands keeps the test from passing on menus that loaded
    // empty.
    EXPECT_GT(commands.size(), 60u);
    for (UINT command : commands)
        EXPECT_NE(File().PopupText(help_ids::ForCommand(command)), "") << "command " << command;
}

TEST_F(ContextHelp, EveryNumberedMessageHasItsPopup)
{
    int messages = 0;
    // String ids 3000 to 3099 are probed; an id counts as a message only if LoadStringA finds a
    // string for it, and IDS_MESSAGE_CAPTION is skipped. The 16-character buffer only has to show
    // that the string exists.
    for (UINT number = 3000; number < 3100; ++number) {
        char text[16];
        if (number == IDS_MESSAGE_CAPTION || LoadStringA(GetModuleHandleA(nullptr), number, text, sizeof text) == 0)
            continue;
        ++messages;
        EXPECT_NE(File().PopupText(help_ids::ForMessage(number)), "") << "message " << number;
    }
    // At least 17 messages must be found, so the loop cannot pass by finding none.
    EXPECT_GE(messages, 17);
}

TEST_F(ContextHelp, PopupShowsTheTextAndGoesAtTheNextKey)
{
    // The pop-up has no owner and is shown at (400, 300). Its text must equal the help file's text
    // exactly, and it must span that x position horizontally.
    ShowHelpPopup(nullptr, help_ids::ForMessage(IDS_CONFIRM_EXIT), POINT{400, 300});
    HWND popup = CurrentHelpPopupWindow();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(WindowText(popup), File().PopupText(help_ids::ForMessage(IDS_CONFIRM_EXIT)));
    RECT rect;
    GetWindowRect(popup, &rect);
    EXPECT_GE(rect.top, 300);  // below the point
    EXPECT_LE(rect.left, 400);
    EXPECT_GE(rect.right, 400);
    // A second pop-up takes the place of the first.
    ShowHelpPopup(nullptr, help_ids::ForCommand(ID_FILE_COMPARE_FILES), POINT{400, 300});
    // Showing a second pop-up destroys the first window rather than hiding it.
    EXPECT_FALSE(IsWindow(popup));
    popup = CurrentHelpPopupWindow();
    // Escape is sent straight to the pop-up. The messages are pumped before checking that the
    // window and its record are both gone.
    SendMessageA(popup, WM_KEYDOWN, VK_ESCAPE, 0);
    PumpMessages();
    EXPECT_FALSE(IsWindow(popup));
    EXPECT_EQ(CurrentHelpPopupWindow(), nullptr);
}

TEST_F(ContextHelp, DialogHelpShowsTheControlOrTheDialog)
{
    // A top-level STATIC window acts as the dialog, and an EDIT child with id 1012 is the control
    // asked about.
    HWND dialog =
        CreateWindowA("STATIC", "Lines", WS_POPUP | WS_VISIBLE, 100, 100, 300, 200, nullptr, nullptr, nullptr, nullptr);
    HWND tabWidth = CreateWindowA("EDIT", "4", WS_CHILD | WS_VISIBLE, 10, 10, 60, 20, dialog,
                                  reinterpret_cast<HMENU>(static_cast<INT_PTR>(1012)), nullptr, nullptr);
    HELPINFO info{};
    info.cbSize = sizeof info;
    info.iContextType = HELPINFO_WINDOW;
    info.iCtrlId = 1012;
    info.hItemHandle = tabWidth;
    // The pointer position is (0, 0), far from the control, so the placement check below shows the
    // control's rectangle was used.
    info.MousePos = POINT{0, 0};
    EXPECT_TRUE(DialogHelp(dialog, info, help_tables::kLinesPage));
    ASSERT_NE(CurrentHelpPopupWindow(), nullptr);
    // The expected text is ForControl(1012), so kLinesPage maps this control id to its own control
    // help.
    EXPECT_EQ(WindowText(CurrentHelpPopupWindow()), File().PopupText(help_ids::ForControl(1012)));
    // Keyboard help places the pop-up below the control, not at the pointer.
    RECT control, popup;
    GetWindowRect(tabWidth, &control);
    GetWindowRect(CurrentHelpPopupWindow(), &popup);
    EXPECT_GE(popup.top, control.bottom);

    // With no control id and the dialog itself as the item, the help shown is the dialog's pop-up
    // instead of a control's.
    info.iCtrlId = 0;
    info.hItemHandle = dialog;
    EXPECT_TRUE(DialogHelp(dialog, info, help_tables::kLinesPage));
    EXPECT_EQ(WindowText(CurrentHelpPopupWindow()), File().PopupText(help_ids::ForDialog(4006)));
    // Destroying the parent also destroys the EDIT child.
    DestroyWindow(dialog);
}

// The application's stand-in while a message box with Help is open.
class MessageBoxOpen : public ApplicationServices {
public:
    CSettingsStore& Settings() override { return settings_; }
    void RegisterIdleHandler(IdleHandler*) override {}
    void UnregisterIdleHandler(IdleHandler*) override {}
    void NotifySettingsChanged() override {}
    RECT ActiveTabScreenRect() const override { return RECT{}; }
    void FrameActivationChanged(FrameWindow*, FrameActivation) override {}
    UINT MessageBoxHelpContext() const override { return context; }

    // Zero means no message box with Help is open; a test sets a message id to open one.
    UINT context = 0;

private:
    CSettingsStore settings_;
};

TEST_F(ContextHelp, MessageBoxHelpOnlyWhileAContextIsSet)
{
    EXPECT_FALSE(MessageBoxHelp(nullptr));  // no application
    MessageBoxOpen app;
    // With an application but context 0, the call still returns false and shows no pop-up.
    EXPECT_FALSE(MessageBoxHelp(nullptr));
    EXPECT_EQ(CurrentHelpPopupWindow(), nullptr);
    app.context = IDS_CONFIRM_EXIT;
    EXPECT_TRUE(MessageBoxHelp(nullptr));
    ASSERT_NE(CurrentHelpPopupWindow(), nullptr);
    EXPECT_EQ(WindowText(CurrentHelpPopupWindow()), File().PopupText(help_ids::ForMessage(IDS_CONFIRM_EXIT)));
    // A dialog's help defers to the open message box.
    HELPINFO info{};
    info.cbSize = sizeof info;
    info.iContextType = HELPINFO_WINDOW;
    // Even with a null dialog and no control, DialogHelp returns true and shows the message's
    // pop-up rather than the dialog's.
    EXPECT_TRUE(DialogHelp(nullptr, info, help_tables::kLinesPage));
    EXPECT_EQ(WindowText(CurrentHelpPopupWindow()), File().PopupText(help_ids::ForMessage(IDS_CONFIRM_EXIT)));
}

TEST_F(ContextHelp, WithoutTheHelpFileThePopupSaysSo)
{
    // The path does not exist, yet a pop-up still appears; its text must contain that path, and
    // the file reports no topics.
    UseHelpFileForTesting("Z:\\nowhere\\lumaro.chm");
    ShowHelpPopup(nullptr, help_ids::ForCommand(ID_FILE_COMPARE_FILES), POINT{200, 200});
    ASSERT_NE(CurrentHelpPopupWindow(), nullptr);
    EXPECT_NE(WindowText(CurrentHelpPopupWindow()).find("Z:\\nowhere\\lumaro.chm"), std::string::npos);
    EXPECT_TRUE(File().Topics().empty());
}

}  // namespace
