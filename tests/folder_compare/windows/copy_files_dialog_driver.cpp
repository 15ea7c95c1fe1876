// Shows the Copy Files dialog on its own, as the folder comparison window
// would, for the end-to-end test that drives it.
// Usage: copy_files_dialog_driver SOURCE_ROOT DESTINATION CREATE_FOLDERS(0|1) PATH...
// Prints "result=IDOK|IDCANCEL create_folders=0|1" when the dialog ends.
#include <windows.h>
#include <objbase.h>

#include <cstdio>
#include <cstdlib>

#include "folder_compare/copy_files_dialog.h"

int main(int argc, char** argv)
{
    if (argc < 4) {
        std::fputs("usage: copy_files_dialog_driver SOURCE_ROOT DESTINATION CREATE_FOLDERS PATH...\n", stderr);
        return 2;
    }
    // The folder browser needs COM.
    CoInitialize(nullptr);
    CCopyFiles dialog(nullptr);
    dialog.sourceRoot = argv[1];
    dialog.destinationPath = argv[2];
    dialog.createFolders = std::atoi(argv[3]) != 0;
    for (int i = 4; i < argc; ++i)
        dialog.paths.push_back(argv[i]);
    const INT_PTR result = dialog.DoModal();
    std::printf("result=%s create_folders=%d\n",
                result == IDOK       ? "IDOK"
                : result == IDCANCEL ? "IDCANCEL"
                                     : "other",
                dialog.createFolders ? 1 : 0);
    std::fflush(stdout);
    CoUninitialize();
    return 0;
}
