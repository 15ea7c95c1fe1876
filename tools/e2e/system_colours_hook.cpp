// Loaded into the program under test by set_system_colours.exe: sets the
// system colours it was asked for there (SetSysColors also tells every
// top-level window with WM_SYSCOLORCHANGE) and signals that it is done.
#include <windows.h>

#include "tools/e2e/system_colours_shared.h"

namespace {

DWORD WINAPI ApplyColours(void*)
{
    HANDLE mapping = OpenFileMappingA(FILE_MAP_READ, FALSE, kSystemColoursMapping);
    HANDLE done = OpenEventA(EVENT_MODIFY_STATE, FALSE, kSystemColoursDone);
    if (mapping) {
        const auto* request = static_cast<const SystemColoursRequest*>(
            MapViewOfFile(mapping, FILE_MAP_READ, 0, 0, sizeof(SystemColoursRequest)));
        if (request && request->count > 0 && request->count <= kMaxSystemColours &&
            SetSysColors(request->count, request->indexes, request->colours) && done)
            SetEvent(done);
        if (request)
            UnmapViewOfFile(request);
        CloseHandle(mapping);
    }
    if (done)
        CloseHandle(done);
    return 0;
}

}  // namespace

BOOL WINAPI DllMain(HINSTANCE instance, DWORD reason, LPVOID)
{
    if (reason == DLL_PROCESS_ATTACH) {
        DisableThreadLibraryCalls(instance);
        // Not under the loader lock: a thread of its own does the work.
        if (HANDLE thread = CreateThread(nullptr, 0, ApplyColours, nullptr, 0, nullptr))
            CloseHandle(thread);
    }
    return TRUE;
}
