/*
 * Creates the merge editor's rich-edit child and routes the view's messages to it. The control
 * fills the view except for one pixel column on the left. The fill timer drives progressive
 * filling, and the user's edits mark the document modified. A right-click on the control opens the
 * editing context menu. A settings-change update rereads word wrap and the styles, but while
 * slices are still arriving it is held back until CompleteFill replays it.
 */
#include "merge/file_merge_view.h"
#include "framework/frame_window.h"

#include "merge/file_merge_doc.h"
#include "options/settings_store.h"
#include "resources/resource_ids.h"
#include "shell/common/application_services.h"

namespace {

// Must equal the hint value that CompleteFill replays in the progressive fill file, or a held-back
// settings change would be lost.
constexpr long kHintSettingsChanged = 2;

}  // namespace

CFileMergeDoc* CFileMergeView::GetMergeDocument() const
{
    return dynamic_cast<CFileMergeDoc*>(GetDocument());
}

CSettingsStore* CFileMergeView::Settings() const
{
    ApplicationServices* app = ApplicationServices::Current();
    return app ? &app->Settings() : nullptr;
}

void CFileMergeView::OnUpdate(View* sender, long hint)
{
    (void)sender;
    // Updates with any other hint, or arriving before the control exists, are ignored.
    if (hint != kHintSettingsChanged || !edit_.Handle())
        return;
    // Restyling or rewrapping a text that is still arriving could mix old
    // and new styles: the change waits for the last slice.
    if (IsFilling()) {
        settingsChangedWhileFilling_ = true;
        return;
    }
    CSettingsStore* settings = Settings();
    // With no settings store the editor wraps, as it does at creation.
    edit_.SetWordWrap(!settings || settings->GetInteger(IntegerSlot::MergeEditorWordWrap) != 0);
    ApplyStylesFromSettings();
    if (FrameWindow* frame = ParentFrame())
        frame->RecalcLayout();
}

LRESULT CFileMergeView::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_CREATE: {
        CSettingsStore* settings = Settings();
        const bool wrap = !settings || settings->GetInteger(IntegerSlot::MergeEditorWordWrap) != 0;
        // Returning -1 from WM_CREATE makes the view's creation fail when the control can't be
        // made.
        if (!edit_.Create(Handle(), IDC_MERGE_EDIT, wrap))
            return -1;
        return 0;
    }
    case WM_SIZE:
        if (edit_.Handle()) {
            const int width = LOWORD(lParam), height = HIWORD(lParam);
            // For example, a 500-pixel-wide view gets a 499-pixel control at x = 1; widths of 0 or
            // 1 give the control width 0.
            MoveWindow(edit_.Handle(), 1, 0, width > 1 ? width - 1 : 0, height, TRUE);
        }
        return 0;
    case WM_TIMER:
        if (wParam == kFillTimer) {
            OnFillTimer();
            return 0;
        }
        break;
    // A window closed mid-fill stops the timer and drops the pending slices, then passes the
    // message on to View.
    case WM_DESTROY: CancelFill(); break;
    case WM_SETFOCUS:
        if (edit_.Handle())
            SetFocus(edit_.Handle());
        return 0;
    case WM_COMMAND:
        if (LOWORD(wParam) == IDC_MERGE_EDIT && HIWORD(wParam) == EN_CHANGE) {
            // filling_ screens out the change notices raised by streaming the text in, so only the
            // user's edits set the flag.
            if (!filling_) {
                if (CFileMergeDoc* document = GetMergeDocument())
                    document->SetModified(true);
            }
            return 0;
        }
        break;
    case WM_CONTEXTMENU:
        if (reinterpret_cast<HWND>(wParam) == edit_.Handle()) {
            // The coordinates go through short so that positions left of or above the primary
            // monitor stay negative.
            ShowContextMenu(POINT{static_cast<short>(LOWORD(lParam)), static_cast<short>(HIWORD(lParam))});
            return 0;
        }
        break;
    default: break;
    }
    return View::WindowProc(message, wParam, lParam);
}
