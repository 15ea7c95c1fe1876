/*
 * Resolves a path in two GetFullPathNameA calls, first asking the size including the NUL, then
 * filling that buffer.
 */
#include "foundation/full_path_name.h"

#include <windows.h>

#include <vector>

std::string FullPathName(const std::string& path)
{
    if (path.empty())
        return path;
    DWORD needed = GetFullPathNameA(path.c_str(), 0, nullptr, nullptr);
    if (needed == 0)
        return path;
    std::vector<char> buffer(needed);
    const DWORD written = GetFullPathNameA(path.c_str(), needed, buffer.data(), nullptr);
    // A count of needed or more means the result no longer fit, so the input is returned.
    if (written == 0 || written >= needed)
        return path;
    return std::string(buffer.data(), written);
}
