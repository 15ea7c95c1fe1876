/*
 * Asks for a file to open through the program's file dialog. It fills the name and the starting
 * folder in from a starting path. InitialFolderOf corrects the split folder for drive-letter
 * paths, so the dialog opens where that path points.
 */
#include "shell/common/open_file_prompt.h"

#include "foundation/path_names.h"
#include "shell/common/modal_dialogs.h"

const char kLumaroFileFilter[] =
    "All Files (*.*)|*.*|"
    "C++ Files (.c;.cpp;.cxx;.tli;.h;.tlh;.rc)|*.c;*.cpp;*.cxx;*.tli;*.h;*.tlh;*.rc|"
    "Web Files (.htm;.html;.htx;.asp;.alx;.stm;.shtml)|*.htm;*.html;*.htx;*.asp;*.alx;*.stm;*.shtml|"
    "Java Files (.java)|*.java|"
    "Macro Files (.dsm)|*.dsm|"
    "C++ Source Files (.c;.cpp;.cxx;.tli)|*.c;*.cpp;*.cxx;*.tli|"
    "C++ Include Files (.h;.hpp;.hxx;.inl;.tlh)|*.h;*.hpp;*.hxx;*.inl;*.tlh|"
    "Resource Files (.rc;.rct;.res)|*.rc;*.rct;*.res|"
    "Definition Files (.def)|*.def|"
    "Interface Definition Files (.odl;.idl)|*.odl;*.idl|"
    "Text Files (.txt)|*.txt||";

std::string InitialFolderOf(const std::string& initialPath)
{
    KxString folder;
    KxString name;
    SplitPath(initialPath.c_str(), folder, name);
    std::string result = folder.c_str();
    // Only a drive path whose folder part is at most two characters is changed. One character
    // gains the colon; any other such folder gains a backslash, so "C:" becomes "C:\".
    const bool startsWithDrive = initialPath.size() >= 2 && initialPath[1] == ':';
    if (!startsWithDrive || result.size() > 2)
        return result;
    // Split at the drive's colon ("C:a.txt"): the folder keeps the colon.
    if (result.size() == 1)
        return result + ':';
    // "C:\a.txt": the root, not the drive's current folder.
    return result + '\\';
}

INT_PTR PromptForOpenName(HWND owner, const std::string& title, const std::string& initialPath, std::string& path)
{
    KxString folder;
    KxString name;
    SplitPath(initialPath.c_str(), folder, name);
    // OFN_FILEMUSTEXIST makes the dialog accept only an existing file; the filter offers the
    // program's file types.
    CLumaroFileDialog dialog(true, nullptr, name.c_str(), OFN_FILEMUSTEXIST | OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT,
                             kLumaroFileFilter, owner);
    dialog.SetTitle(title);
    dialog.SetInitialFolder(InitialFolderOf(initialPath));
    INT_PTR result = dialog.DoModal();
    // path is written only on IDOK, so a cancelled prompt leaves the caller's value unchanged.
    if (result == IDOK)
        path = dialog.PathName();
    return result;
}
