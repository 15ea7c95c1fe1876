// Which control bars a frame shows, kept in the registry from run to run.
#include <cstdio>

#include "framework/app_base.h"
#include "framework/control_bar.h"
#include "framework/frame_window.h"

namespace {

// The key under HKEY_CURRENT_USER is the profile key plus the section, so "Key" and "Frame" give
// "Key\Frame". It is empty when there is no application, profile key or section, and then saving
// and loading do nothing.
std::string BarStateKey(const std::string& section)
{
    AppBase* app = AppBase::Current();
    if (!app || app->ProfileKey().empty() || section.empty())
        return {};
    return app->ProfileKey() + "\\" + section;
}

// Bar 5 gives "Bar5Visible"; the side value follows the same pattern with "Side".
std::string VisibleValueName(UINT barId)
{
    char name[32];
    std::snprintf(name, sizeof name, "Bar%uVisible", barId);
    return name;
}

std::string SideValueName(UINT barId)
{
    char name[32];
    std::snprintf(name, sizeof name, "Bar%uSide", barId);
    return name;
}

// True only when the value exists, is a REG_DWORD and fills exactly four bytes; anything else
// counts as absent.
bool ReadDword(HKEY key, const std::string& name, DWORD& value)
{
    DWORD type = 0;
    DWORD size = sizeof value;
    return RegQueryValueExA(key, name.c_str(), nullptr, &type, reinterpret_cast<BYTE*>(&value), &size) ==
               ERROR_SUCCESS &&
           type == REG_DWORD && size == sizeof value;
}

}  // namespace

void FrameWindow::SaveBarState(const std::string& section) const
{
    std::string keyPath = BarStateKey(section);
    if (keyPath.empty())
        return;
    HKEY key = nullptr;
    if (RegCreateKeyExA(HKEY_CURRENT_USER, keyPath.c_str(), 0, nullptr, REG_OPTION_NON_VOLATILE, KEY_SET_VALUE, nullptr,
                        &key, nullptr) != ERROR_SUCCESS)
        return;  // the layout is a convenience: a failure costs nothing else
    // Bars without a window are skipped; the side is written only for dockable bars, the only ones
    // whose edge can change.
    for (const ControlBar* bar : ControlBars()) {
        if (!bar->Handle())
            continue;
        DWORD visible = bar->IsShown() ? 1 : 0;
        RegSetValueExA(key, VisibleValueName(bar->Id()).c_str(), 0, REG_DWORD, reinterpret_cast<const BYTE*>(&visible),
                       sizeof visible);
        if (bar->IsDockable()) {
            DWORD side = static_cast<DWORD>(bar->Side());
            RegSetValueExA(key, SideValueName(bar->Id()).c_str(), 0, REG_DWORD, reinterpret_cast<const BYTE*>(&side),
                           sizeof side);
        }
    }
    RegCloseKey(key);
}

void FrameWindow::LoadBarState(const std::string& section)
{
    std::string keyPath = BarStateKey(section);
    if (keyPath.empty())
        return;
    HKEY key = nullptr;
    if (RegOpenKeyExA(HKEY_CURRENT_USER, keyPath.c_str(), 0, KEY_QUERY_VALUE, &key) != ERROR_SUCCESS)
        return;
    // Set when any bar moved or changed visibility, so an unchanged layout is not recalculated.
    bool changed = false;
    for (ControlBar* bar : ControlBars()) {
        if (!bar->Handle())
            continue;
        DWORD side = 0;
        // The side is applied before visibility. A stored value outside 0 to 3 (Top to Right), or
        // one equal to the current side, is ignored.
        if (bar->IsDockable() && ReadDword(key, SideValueName(bar->Id()), side) &&
            side <= static_cast<DWORD>(BarSide::Right) && static_cast<BarSide>(side) != bar->Side()) {
            bar->SetSide(static_cast<BarSide>(side));
            changed = true;
        }
        DWORD visible = 0;
        if (!ReadDword(key, VisibleValueName(bar->Id()), visible))
            continue;  // missing or foreign: the bar stays as it is
        bool shown = visible != 0;
        if (shown != bar->IsShown()) {
            // Shown without activation, so restoring the layout does not take the focus.
            ShowWindow(bar->Handle(), shown ? SW_SHOWNOACTIVATE : SW_HIDE);
            changed = true;
        }
    }
    RegCloseKey(key);
    if (changed)
        RecalcLayout();  // once, not per bar
}
