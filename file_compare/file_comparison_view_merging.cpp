#include <windows.h>

#include "engine/diff_results.h"
#include "file_compare/file_comparison_view.h"
#include "framework/command_target.h"
#include "framework/window.h"
#include "merge/file_dialog_crlf.h"
#include "merge/merged_file_save.h"
#include "resources/resource_ids.h"

// Saving the merged file: the save commands, what they suggest and which
// line ending they start with.

namespace {

constexpr char kSaveTitle[] = "Save Merged File";

// The wait cursor from here to the end of the scope.
class WaitCursor {
public:
    WaitCursor() : previous_(SetCursor(LoadCursorA(nullptr, IDC_WAIT))) {}
    ~WaitCursor() { SetCursor(previous_ ? previous_ : LoadCursorA(nullptr, IDC_ARROW)); }
    WaitCursor(const WaitCursor&) = delete;
    WaitCursor& operator=(const WaitCursor&) = delete;

private:
    HCURSOR previous_;
};

// The side whose name a save command suggests, -1 for none (Save As).
int SuggestedSide(UINT id)
{
    switch (id) {
    case ID_FIRST_SAVE_MERGED:
    case ID_FILE_SAVE_TO_FIRST: return 0;
    case ID_SECOND_SAVE_MERGED:
    case ID_FILE_SAVE_TO_SECOND: return 1;
    default: return -1;
    }
}

bool IsSaveCommand(UINT id)
{
    return SuggestedSide(id) >= 0 || id == ID_FILE_SAVE_AS;
}

}  // namespace

bool CFileComparisonView::OnSaveCommand(UINT id)
{
    if (!IsSaveCommand(id))
        return false;
    if (MergingAvailable())
        SaveMergedFileOf(SuggestedSide(id));
    return true;
}

bool CFileComparisonView::OnUpdateSaveCommand(CommandState& state)
{
    const UINT id = state.Id();
    if (!IsSaveCommand(id))
        return false;
    if (id == ID_FILE_SAVE_TO_FIRST || id == ID_FILE_SAVE_TO_SECOND)
        state.SetText(SaveToText(SuggestedSide(id)));
    state.Enable(MergingAvailable());
    return true;
}

void CFileComparisonView::SaveMergedFileOf(int side)
{
    const DiffResults* results = Results();
    if (!results)
        return;
    WaitCursor wait;
    // Save As suggests no name and starts with the first file's line ends.
    const std::string initialPath = side >= 0 ? WindowText(fileNameFields_[side]) : std::string();
    LineEndingChoice choice = results->UsesTwoByteLineEnds(side >= 0 ? side : 0) ? kLineEndCrLf : kLineEndLf;
    std::string path;
    if (PromptForSaveName(Handle(), kSaveTitle, initialPath, path, true, choice) != IDOK)
        return;
    SetCursor(LoadCursorA(nullptr, IDC_WAIT));
    SaveMergedFile(path, *results, mergeSelection_, choice);
}
