// Find, Replace and Replace All in the merge editor's text.
#include <string>

#include "find/find_text_dialog.h"
#include "find/replace_text_dialog.h"
#include "framework/app_base.h"
#include "framework/resource_text.h"
#include "merge/file_merge_view.h"
#include "merge/replace_all_walk.h"
#include "merge/save_failure_text.h"
#include "resources/resource_ids.h"

namespace {

// Lines scrolled past a match, as is done for style changes.
constexpr int kContextLines = 3;

DWORD SearchFlags(bool matchCase, bool wholeWord)
{
    return (matchCase ? FR_MATCHCASE : 0) | (wholeWord ? FR_WHOLEWORD : 0);
}

// The control as Replace All sees it: each match is selected and replaced
// without undo.
class ControlText : public ReplaceAllText {
public:
    // Holds references to the find and replacement strings, so it must not outlive them; in
    // ReplaceAll they are locals that outlast it.
    ControlText(CMergeEditCtrl& edit, const std::string& find, const std::string& replacement, DWORD flags)
        : edit_(edit), find_(find), replacement_(replacement), flags_(flags)
    {}

    bool FindIn(long from, long to, long& matchStart, long& matchEnd) override
    {
        CHARRANGE found{0, 0};
        // from and to are character positions, and -1 as to searches to the end of the text.
        if (!edit_.FindText(find_, flags_, from, to, found))
            return false;
        matchStart = found.cpMin;
        matchEnd = found.cpMax;
        return true;
    }

    void Replace(long start, long end) override
    {
        edit_.SetSelection(start, end);
        // The false argument makes these replacements unrecordable for undo, unlike the single
        // replacement in Replace.
        edit_.ReplaceSelection(replacement_, false);
        edit_.ScrollCaret();
    }

private:
    CMergeEditCtrl& edit_;
    const std::string& find_;
    const std::string& replacement_;
    DWORD flags_;
};

}  // namespace

bool CFileMergeView::FindInText(const std::string& text, bool matchCase, bool wholeWord)
{
    const DWORD flags = SearchFlags(matchCase, wholeWord);
    CHARRANGE found{0, 0};
    // The search wraps: first from the selection's end to the end of the text, then from the
    // start. A selection that is itself the only match misses on the first search and is found
    // again by the second.
    if (!edit_.FindText(text, flags, edit_.Selection().cpMax, -1, found) && !edit_.FindText(text, flags, 0, -1, found))
        return false;
    const int firstVisible = edit_.FirstVisibleLine();
    edit_.SetSelection(found.cpMin, found.cpMax);
    edit_.ScrollCaret();
    const int nowVisible = edit_.FirstVisibleLine();
    // Some lines of context beyond the match, in the direction it scrolled.
    if (nowVisible > firstVisible)
        edit_.ScrollLines(kContextLines);
    else if (nowVisible < firstVisible)
        edit_.ScrollLines(-kContextLines);
    return true;
}

bool CFileMergeView::Find(CFindTextDialog& dialog)
{
    const std::string text = dialog.FindText();
    if (FindInText(text, dialog.MatchCase(), dialog.WholeWord()))
        return true;
    // Only Find reports a miss; misses in Replace and FindNextStored are silent.
    AppMessageBox(FillMessagePattern(LoadResourceText(IDS_CANNOT_FIND_STRING), {text}), MB_OK | MB_ICONEXCLAMATION,
                  IDS_CANNOT_FIND_STRING);
    return false;
}

bool CFileMergeView::Replace(CFindTextDialog& dialog)
{
    auto* replace = dynamic_cast<CReplaceTextDialog*>(&dialog);
    // The current selection is replaced, with undo, whatever it contains, before the next match is
    // searched for.
    if (replace && edit_.HasSelection())
        edit_.ReplaceSelection(replace->ReplaceText(), true);
    return FindInText(dialog.FindText(), dialog.MatchCase(), dialog.WholeWord());
}

bool CFileMergeView::ReplaceAll(CFindTextDialog& dialog)
{
    auto* replace = dynamic_cast<CReplaceTextDialog*>(&dialog);
    if (!replace)
        return false;
    const std::string find = dialog.FindText();
    const std::string replacement = replace->ReplaceText();
    const bool wholeFile = replace->Range() == CReplaceTextDialog::WholeFile;
    const CHARRANGE selection = edit_.Selection();
    // A selection limits the walk to that range; the whole file runs from 0 to -1.
    const long start = wholeFile ? 0 : selection.cpMin;
    const long end = wholeFile ? -1 : selection.cpMax;
    ControlText text(edit_, find, replacement, SearchFlags(dialog.MatchCase(), dialog.WholeWord()));
    const ReplaceAllOutcome outcome = ReplaceAllInRange(text, start, end, static_cast<long>(replacement.size()));
    if (!wholeFile)
        edit_.SetSelection(start, outcome.rangeEnd);
    return outcome.replaced;
}
