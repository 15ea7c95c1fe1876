/*
 * Turns a drop into a list of file names. The IDataObject overload fetches the CF_HDROP file list
 * from global memory and hands it to the HDROP overload. That overload reads each name and
 * resolves it with ResolveShortcut.
 */
#include "foundation/dropped_files.h"

#include "foundation/shortcut.h"

std::vector<std::string> GetDroppedFiles(HDROP drop, HWND owner)
{
    std::vector<std::string> files;
    if (!drop)
        return files;
    // Index 0xFFFFFFFF asks DragQueryFileA for the number of files rather than a name.
    const UINT count = DragQueryFileA(drop, 0xFFFFFFFF, nullptr, 0);
    for (UINT i = 0; i < count; ++i) {
        // Sized from the name itself, at least MAX_PATH: a longer path must
        // not come back cut short and name some other file.
        const UINT length = DragQueryFileA(drop, i, nullptr, 0);
        std::string name(length < MAX_PATH ? MAX_PATH : length + 1, '\0');
        const UINT copied = DragQueryFileA(drop, i, &name[0], static_cast<UINT>(name.size()));
        // A name that could not be read is left out rather than added empty.
        if (copied == 0)
            continue;
        name.resize(copied);
        files.push_back(ResolveShortcut(name.c_str(), owner).c_str());
    }
    return files;
}

std::vector<std::string> GetDroppedFiles(IDataObject* data, HWND owner)
{
    if (!data)
        return {};
    FORMATETC format{};
    format.cfFormat = CF_HDROP;
    format.dwAspect = DVASPECT_CONTENT;
    format.lindex = -1;
    format.tymed = TYMED_HGLOBAL;
    STGMEDIUM medium{};
    if (FAILED(data->GetData(&format, &medium)))
        return {};
    std::vector<std::string> files;
    if (medium.tymed == TYMED_HGLOBAL && medium.hGlobal)
        files = GetDroppedFiles(static_cast<HDROP>(medium.hGlobal), owner);
    // The medium is released only after the names have been copied into files.
    ReleaseStgMedium(&medium);
    return files;
}
