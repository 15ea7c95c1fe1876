/*
 * Holds the two compared files' paths and shown names, titles the window from the names, and
 * decides whether the window may close from the modified flag that the merge view sets.
 */
#include "merge/file_merge_doc.h"

#include "framework/app_base.h"
#include "merge/file_merge_view.h"
#include "resources/resource_ids.h"

void CFileMergeDoc::SetFiles(const std::string& firstPath, const std::string& secondPath, const std::string& firstName,
                             const std::string& secondName)
{
    paths_[0] = firstPath;
    paths_[1] = secondPath;
    names_[0] = firstName;
    names_[1] = secondName;
    SetTitle(firstName + " and " + secondName + " - File Merge");
}

bool CFileMergeDoc::SaveModified()
{
    if (!modified_)
        return true;
    const int answer = AppMessageBox(IDS_SAVE_EDITOR_CHANGES, MB_YESNOCANCEL | MB_ICONQUESTION);
    if (answer == IDNO)
        return true;
    if (answer != IDYES)
        return false;
    // Saving goes through the first view's SaveAs, which asks for a name; with no merge view, or a
    // false result from SaveAs, the window stays open.
    auto* view = dynamic_cast<CFileMergeView*>(FirstView());
    return view && view->SaveAs();
}
