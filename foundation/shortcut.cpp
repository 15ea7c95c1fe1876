/*
 * Resolves a .lnk file to its target through the shell's IShellLink COM object. Each failing step
 * returns the input unchanged.
 */
#include "foundation/shortcut.h"

#include <shlobj.h>

#include <string>

namespace {
// Releases a COM interface on every way out.
template <typename Interface>
class ComRef {
public:
    ComRef() = default;
    ~ComRef()
    {
        if (pointer_)
            pointer_->Release();
    }
    ComRef(const ComRef&) = delete;
    ComRef& operator=(const ComRef&) = delete;
    Interface* operator->() const { return pointer_; }
    // Hands the pointer's address to calls that fill it, such as CoCreateInstance and
    // QueryInterface. The ComRef then releases whatever they stored there.
    void** OutVoid() { return reinterpret_cast<void**>(&pointer_); }

private:
    Interface* pointer_ = nullptr;
};

bool ToWide(const char* text, std::wstring& wide)
{
    // With no buffer, the call returns the count of wide characters including the terminator,
    // because -1 marks NUL-terminated input.
    const int count = MultiByteToWideChar(CP_ACP, 0, text, -1, nullptr, 0);
    if (count <= 0)
        return false;
    wide.assign(static_cast<size_t>(count), L'\0');
    return MultiByteToWideChar(CP_ACP, 0, text, -1, &wide[0], count) == count;
}
}  // namespace

KxString ResolveShortcut(const char* path, HWND owner)
{
    const KxString unchanged(path);
    std::wstring widePath;
    if (unchanged.IsEmpty() || !ToWide(unchanged.c_str(), widePath))
        return unchanged;

    ComRef<IShellLinkA> link;
    if (FAILED(CoCreateInstance(CLSID_ShellLink, nullptr, CLSCTX_INPROC_SERVER, IID_IShellLinkA, link.OutVoid())))
        return unchanged;
    ComRef<IPersistFile> file;
    if (FAILED(link->QueryInterface(IID_IPersistFile, file.OutVoid())))
        return unchanged;
    // IPersistFile::Load takes only a wide path, hence the conversion above.
    if (FAILED(file->Load(widePath.c_str(), STGM_READ)))
        return unchanged;

    // A shortcut whose target cannot be found still names its last known one.
    link->Resolve(owner, SLR_ANY_MATCH);
    char target[MAX_PATH + 1] = {};
    // GetPath returns S_FALSE when the shortcut has no file path. Both that case and an empty
    // result keep the input.
    if (link->GetPath(target, MAX_PATH, nullptr, 0) != S_OK || target[0] == '\0')
        return unchanged;
    return KxString(target);
}
