/*
 * Splits, joins and tests Windows-style path texts. SplitPath and IsFolderPath pass null input
 * through Text and so treat it as empty. IsFolderPath asks the file system only when the text does
 * not already end in a separator.
 */
#include "foundation/path_names.h"

#include <sys/stat.h>

#include <cstring>

namespace {
bool IsSeparator(char byte)
{
    return byte == '\\' || byte == '/';
}

const char* Text(const char* text)
{
    return text ? text : "";
}
}  // namespace

void SplitPath(const char* path, KxString& folder, KxString& name)
{
    path = Text(path);
    // The backslash is searched first, so "a\b/c" splits into "a" and "b/c" even though the slash
    // comes later.
    const char* separator = std::strrchr(path, '\\');
    if (!separator)
        separator = std::strrchr(path, '/');
    if (!separator)
        separator = std::strchr(path, ':');
    if (!separator) {
        folder = "";
        name = path;
        return;
    }
    folder = KxString(path, static_cast<size_t>(separator - path));
    name = separator + 1;
}

KxString JoinPath(const char* folder, const char* name)
{
    KxString path(folder);
    const size_t length = path.Length();
    if (length != 0) {
        const char last = path.At(length - 1);
        // A trailing colon takes no backslash: "C:" and "a.txt" give "C:a.txt".
        if (!IsSeparator(last) && last != ':')
            path += '\\';
    }
    path += name;
    return path;
}

bool EndsWithSeparator(const char* path)
{
    path = Text(path);
    const size_t length = std::strlen(path);
    return length != 0 && IsSeparator(path[length - 1]);
}

bool IsFolderPath(const char* path)
{
    path = Text(path);
    if (*path == '\0')
        return false;
    if (EndsWithSeparator(path))
        return true;
#ifdef _WIN32
    struct _stat status;
    // A missing path fails stat and gives false.
    return _stat(path, &status) == 0 && (status.st_mode & _S_IFDIR) != 0;
#else
    struct stat status;
    return stat(path, &status) == 0 && S_ISDIR(status.st_mode);
#endif
}
