/*
 * PanelLines shows one side of the results to the search as lines without their terminators, and
 * reports zero lines while there are no results. Find from the dialog and Find Next and Find
 * Previous all end in SearchAndSelect. SearchAndSelect searches, selects any match and puts the
 * outcome in the status bar. FlashPanel is handed to the search as its callback.
 */
#include <string>
#include <string_view>

#include "engine/diff_results.h"
#include "file_compare/file_panel.h"
#include "file_compare/file_panel_host.h"
#include "find/find_text_dialog.h"
#include "find/not_found_message.h"
#include "find/panel_text_search.h"
#include "find/wait_cursor.h"
#include "options/settings_store.h"
#include "resources/resource_ids.h"

// Searching a panel: Find from the dialog, Find Next and Find Previous with
// the stored search text and options.

namespace {

class PanelLines : public panel_search::SearchableLines {
public:
    PanelLines(const DiffResults* results, int side) : results_(results), side_(side) {}
    int32_t LineCount() const override { return results_ ? static_cast<int32_t>(results_->GetLineCount(side_)) : 0; }
    std::string_view VisibleText(int32_t line) const override
    {
        const auto index = static_cast<uint32_t>(line);
        return std::string_view(results_->GetLineText(side_, index), results_->GetLineLengthWithoutEnd(side_, index));
    }

private:
    const DiffResults* results_;
    int side_;
};

}  // namespace

bool CFilePanel::Find(CFindTextDialog& dialog)
{
    const std::string text = dialog.FindText();
    if (SearchAndSelect(text, dialog.MatchCase(), dialog.WholeWord(), false))
        return true;
    host_.ShowMessageWithHelp(TextNotFoundMessage(text), MB_ICONEXCLAMATION | MB_OK, IDS_CANNOT_FIND_STRING);
    return false;
}

bool CFilePanel::IsFindCommandEnabled(UINT id) const
{
    // Find is always enabled. Next and Previous need results and a search text stored in the
    // settings.
    if (id == ID_EDIT_FIND)
        return true;
    return host_.Results() && !host_.Settings().GetString(StringSlot::FindHistory).IsEmpty();
}

void CFilePanel::OnFindCommand(UINT id)
{
    if (id == ID_EDIT_FIND) {
        RunFindDialog(Handle(), *this);
        return;
    }
    if (!IsFindCommandEnabled(id))
        return;
    const CSettingsStore& settings = host_.Settings();
    // The wait cursor lasts until the search returns and the object leaves scope.
    WaitCursor wait;
    SearchAndSelect(settings.GetString(StringSlot::FindHistory).c_str(),
                    settings.GetInteger(IntegerSlot::FindMatchCase) != 0,
                    settings.GetInteger(IntegerSlot::FindWholeWordOnly) != 0, id == ID_EDIT_FIND_PREVIOUS);
}

bool CFilePanel::SearchAndSelect(const std::string& text, bool matchCase, bool wholeWord, bool backward)
{
    const PanelLines lines(host_.Results(), side_);
    const panel_search::SearchResult found = panel_search::SearchLines(
        lines, text, panel_search::SearchOptions{matchCase, wholeWord},
        backward ? panel_search::SearchDirection::Backward : panel_search::SearchDirection::Forward,
        backward ? anchorLine_ : caretLine_, backward ? anchorColumn_ : caretColumn_, [this] { FlashPanel(); });
    if (found.Found())
        SetSelection(found.line, found.column, found.line, found.column + static_cast<int>(text.size()), true, false);
    host_.SetStatusMessage(panel_search::OutcomeMessage(found.outcome));
    return found.Found();
}

// Tells the user that the search went round the end of the file.
void CFilePanel::FlashPanel()
{
    RECT client;
    GetClientRect(Handle(), &client);
    if (HDC dc = GetDC(Handle())) {
        InvertRect(dc, &client);
        // The inversion is flushed so that it is on screen during the Sleep.
        GdiFlush();
        ReleaseDC(Handle(), dc);
    }
    Sleep(kFlashMilliseconds);
    // The lines are drawn over the erased background: erase the inversion too.
    InvalidateRect(Handle(), nullptr, TRUE);
}
