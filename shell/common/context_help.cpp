#include "shell/common/context_help.h"

#include <htmlhelp.h>

#include <memory>

#include "framework/app_base.h"
#include "framework/resource_text.h"
#include "resources/resource_ids.h"
#include "shell/common/application_services.h"
#include "shell/common/help_ids.h"
#include "shell/common/help_popup_window.h"
#include "shell/common/html_help_file.h"

namespace {

constexpr char kHelpFileName[] = "lumaro.chm";

// Whether the help engine was loaded, so that exit only closes what exists.
bool g_engineUsed = false;

std::unique_ptr<HtmlHelpFile>& HelpFileSlot()
{
    static std::unique_ptr<HtmlHelpFile> file;
    return file;
}

std::string ProgramFolder()
{
    char path[MAX_PATH] = "";
    GetModuleFileNameA(nullptr, path, MAX_PATH);
    std::string folder = path;
    size_t slash = folder.rfind('\\');
    return slash == std::string::npos ? std::string() : folder.substr(0, slash);
}

// The help window outlives the dialog that asked for it: it belongs to the
// top-level window at the root of the dialog's owners.
HWND HelpWindowOwner(HWND window)
{
    HWND root = window ? GetAncestor(window, GA_ROOTOWNER) : nullptr;
    return root ? root : window;
}

std::string HelpFileMissingText()
{
    std::string text = LoadResourceText(IDS_HELP_FILE_MISSING);
    size_t at = text.find("%s");
    if (at != std::string::npos)
        text.replace(at, 2, LumaroHelpFile().Path());
    return text;
}

// Without the file the help engine would show an empty window; say so.
bool HelpFileThere()
{
    if (LumaroHelpFile().Exists()) {
        g_engineUsed = true;
        return true;
    }
    AppMessageBox(HelpFileMissingText(), MB_OK | MB_ICONINFORMATION);
    return false;
}

POINT CentreOf(HWND window)
{
    RECT rect{};
    GetWindowRect(window, &rect);
    return POINT{(rect.left + rect.right) / 2, (rect.top + rect.bottom) / 2};
}

// Where a pop-up about a window goes: at the pointer when it is over the
// window, else below the window's centre (keyboard help).
POINT PopupPointFor(HWND window, POINT pointer)
{
    RECT rect{};
    if (!window || !GetWindowRect(window, &rect) || PtInRect(&rect, pointer))
        return pointer;
    return POINT{(rect.left + rect.right) / 2, rect.bottom};
}

POINT CursorPoint()
{
    POINT point{};
    GetCursorPos(&point);
    return point;
}

bool IsDialogWindow(HWND window)
{
    char className[16] = "";
    GetClassNameA(window, className, sizeof className);
    return std::string(className) == "#32770";
}

bool IsControlOf(HWND dialog, HANDLE item)
{
    HWND control = static_cast<HWND>(item);
    return control && control != dialog && IsWindow(control) && IsChild(dialog, control);
}

}  // namespace

HtmlHelpFile& LumaroHelpFile()
{
    auto& file = HelpFileSlot();
    if (!file)
        file = std::make_unique<HtmlHelpFile>(ProgramFolder() + "\\" + kHelpFileName);
    return *file;
}

void UseHelpFileForTesting(const std::string& path)
{
    HelpFileSlot() = std::make_unique<HtmlHelpFile>(path);
}

void ShowHelpPopup(HWND owner, std::uint32_t helpId, POINT screenPoint)
{
    // A pop-up that asks for help hands its owner on: it closes now.
    if (HWND current = CurrentHelpPopupWindow(); current && owner == current)
        owner = GetWindow(current, GW_OWNER);
    HtmlHelpFile& file = LumaroHelpFile();
    if (!file.Exists()) {
        ShowHelpPopupWindow(owner, HelpFileMissingText(), screenPoint);
        return;
    }
    CloseHelpPopupWindow();
    g_engineUsed = true;
    if (file.ShowEnginePopup(owner, helpId, screenPoint))
        return;
    std::string text = file.PopupText(helpId);
    if (text.empty())
        text = LoadResourceText(IDS_NO_HELP_FOR_ITEM);
    ShowHelpPopupWindow(owner, text, screenPoint);
}

void OpenHelpTopic(HWND owner, std::uint32_t topic)
{
    if (HelpFileThere())
        LumaroHelpFile().OpenTopic(HelpWindowOwner(owner), topic);
}

void OpenHelpPage(HWND owner, const char* page)
{
    if (!HelpFileThere())
        return;
    std::string address = LumaroHelpFile().Path() + "::/" + page;
    HtmlHelpA(HelpWindowOwner(owner), address.c_str(), HH_DISPLAY_TOPIC, 0);
}

void OpenHelpContents(HWND owner)
{
    if (HelpFileThere())
        LumaroHelpFile().OpenContents(HelpWindowOwner(owner));
}

void OpenHelpIndex(HWND owner)
{
    if (HelpFileThere())
        LumaroHelpFile().OpenIndex(HelpWindowOwner(owner));
}

void ShowHelp(HWND owner, std::uint32_t helpData)
{
    if (help_ids::ShowsAsPopup(helpData))
        ShowHelpPopup(owner, helpData, CursorPoint());
    else
        OpenHelpTopic(owner, helpData);
}

void CloseHelpWindows()
{
    CloseHelpPopupWindow();
    if (g_engineUsed)
        HtmlHelpA(nullptr, nullptr, HH_CLOSE_ALL, 0);
    g_engineUsed = false;
}

bool MessageBoxHelp(HWND window)
{
    ApplicationServices* app = ApplicationServices::Current();
    UINT context = app ? app->MessageBoxHelpContext() : 0;
    if (!context)
        return false;
    // The box itself is the active window: the pop-up belongs to it.
    HWND box = GetActiveWindow();
    if (!box)
        box = window;
    RECT rect{};
    GetWindowRect(box, &rect);
    // Below the box, so that its buttons stay in sight.
    ShowHelpPopup(box, help_ids::ForMessage(context), POINT{(rect.left + rect.right) / 2, rect.bottom});
    return true;
}

bool DialogHelp(HWND dialog, const HELPINFO& info, const ContextHelpTable& table)
{
    if (MessageBoxHelp(dialog))
        return true;
    std::uint32_t helpId = 0;
    HWND about = dialog;
    if (info.iContextType == HELPINFO_WINDOW && IsControlOf(dialog, info.hItemHandle)) {
        helpId = HelpIdOfControl(table, info.iCtrlId);
        about = static_cast<HWND>(info.hItemHandle);
    }
    // Labels and frames that the table does not name tell of the dialog.
    if (!helpId) {
        helpId = table.dialogTopic;
        about = dialog;
    }
    if (helpId)
        ShowHelpPopup(dialog, helpId, PopupPointFor(about, info.MousePos));
    return true;
}

bool DialogContextMenuHelp(HWND clicked, POINT screenPoint, const ContextHelpTable& table)
{
    if (MessageBoxHelp(clicked))
        return true;
    if (!clicked || !IsWindow(clicked))
        return false;
    // Shift+F10 and the menu key give no point.
    if (screenPoint.x == -1 && screenPoint.y == -1)
        screenPoint = CentreOf(clicked);
    // A click on the dialog (or page) itself tells of the dialog.
    std::uint32_t helpId = IsDialogWindow(clicked) ? 0 : HelpIdOfControl(table, GetDlgCtrlID(clicked));
    if (!helpId)
        helpId = table.dialogTopic;
    if (!helpId)
        return false;
    HMENU menu = CreatePopupMenu();
    if (!menu)
        return false;
    const UINT kWhatsThis = 1;
    std::string label = LoadResourceText(IDS_WHATS_THIS);
    AppendMenuA(menu, MF_STRING, kWhatsThis, label.c_str());
    HWND owner = GetParent(clicked) ? GetParent(clicked) : clicked;
    UINT chosen = static_cast<UINT>(TrackPopupMenu(menu, TPM_RETURNCMD | TPM_NONOTIFY | TPM_RIGHTBUTTON, screenPoint.x,
                                                   screenPoint.y, 0, owner, nullptr));
    DestroyMenu(menu);
    if (chosen == kWhatsThis)
        ShowHelpPopup(owner, helpId, screenPoint);
    return true;
}

void DialogHelpButton(HWND dialog, std::uint32_t topic)
{
    OpenHelpTopic(dialog, topic);
}

void WindowHelp(HWND frame, std::uint32_t topic)
{
    if (CurrentHelpPopupWindow())
        return;
    ShowHelp(frame, topic);
}

bool MenuItemHelp(HWND frame, const HELPINFO& info)
{
    if (info.iContextType != HELPINFO_MENUITEM)
        return false;
    UINT command = static_cast<UINT>(info.iCtrlId);
    HMENU menu = static_cast<HMENU>(info.hItemHandle);
    // Items that open a submenu have no command of their own.
    if (command == 0 || command == 0xFFFF)
        return true;
    POINT point = info.MousePos;
    if (menu && IsMenu(menu)) {
        int count = GetMenuItemCount(menu);
        for (int i = 0; i < count; ++i) {
            RECT item{};
            if (GetMenuItemID(menu, i) == command && GetMenuItemRect(frame, menu, static_cast<UINT>(i), &item) &&
                !PtInRect(&item, point)) {
                point = POINT{item.left + (item.right - item.left) / 3, item.bottom};
                break;
            }
        }
    }
    // The menu closes first, as it would for any window that takes the
    // activation.
    EndMenu();
    ShowHelpPopup(frame, help_ids::ForCommand(command), point);
    return true;
}
