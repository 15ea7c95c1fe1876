#pragma once
#include <windows.h>

#include <string>

// The image name of the process that owns a window ("lumaro.exe"), or "?".
inline std::string ProcessImageName(HWND window)
{
    DWORD processId = 0;
    GetWindowThreadProcessId(window, &processId);
    HANDLE process = OpenProcess(PROCESS_QUERY_LIMITED_INFORMATION, FALSE, processId);
    if (!process)
        return "?";
    char path[MAX_PATH] = "";
    DWORD size = MAX_PATH;
    std::string name = "?";
    if (QueryFullProcessImageNameA(process, 0, path, &size)) {
        name = path;
        const size_t slash = name.find_last_of("\\/");
        if (slash != std::string::npos)
            name.erase(0, slash + 1);
    }
    CloseHandle(process);
    return name;
}
