/*
 * Registers one window class per table entry, in table order, all with the default window
 * procedure, a class icon from the resources or else the standard one, and the window-colour
 * background brush. A failed RegisterClassA returns at once, so that class and every later entry
 * stay unregistered.
 */
#include "shell/window_classes.h"

#include <windows.h>

#include "resources/resource_ids.h"

namespace {

struct ClassEntry {
    const char* name;
    UINT style;
    int iconResource;  // 0: the standard application icon
    bool textCursor;   // the I-beam instead of the arrow
};

constexpr ClassEntry kClasses[] = {
    {kFileFrameClass, CS_DBLCLKS, IDR_FILE_COMPARISON, false},
    {kEditFrameClass, CS_DBLCLKS, IDR_FILE_MERGE, false},
    {kFolderFrameClass, CS_DBLCLKS, IDR_FOLDER_COMPARISON, false},
    {kViewClass, CS_DBLCLKS, 0, false},
    {kPanelBorderClass, CS_DBLCLKS, 0, false},
    {kFolderListClass, CS_DBLCLKS, 0, false},
    {kPanelClass, 0, 0, true},
};

}  // namespace

void RegisterLumaroWindowClasses()
{
    HINSTANCE instance = GetModuleHandleA(nullptr);
    for (const ClassEntry& entry : kClasses) {
        WNDCLASSA windowClass{};
        windowClass.style = entry.style;
        windowClass.lpfnWndProc = DefWindowProcA;
        windowClass.hInstance = instance;
        windowClass.hIcon = entry.iconResource ? LoadIconA(instance, MAKEINTRESOURCEA(entry.iconResource)) : nullptr;
        // LoadIconA answers null for a resource it cannot load, so the standard icon also covers
        // an entry whose own icon is missing, not only entries with 0.
        if (!windowClass.hIcon)
            windowClass.hIcon = LoadIconA(nullptr, IDI_APPLICATION);
        windowClass.hCursor = LoadCursorA(nullptr, entry.textCursor ? IDC_IBEAM : IDC_ARROW);
        windowClass.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_WINDOW + 1);
        windowClass.lpszClassName = entry.name;
        if (!RegisterClassA(&windowClass))
            return;
    }
}
