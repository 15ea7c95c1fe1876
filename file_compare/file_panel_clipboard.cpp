#include <algorithm>
#include <cstring>
#include <string>

#include "engine/diff_results.h"
#include "file_compare/file_panel.h"
#include "file_compare/file_panel_host.h"
#include "file_compare/panel_selection.h"
#include "foundation/file_text_glyphs.h"
#include "framework/resource_text.h"
#include "resources/resource_ids.h"

// Copying the selection to the clipboard.

namespace {

// The selected text: each line's visible bytes within the selection, lines
// joined by CR LF. Stored terminators are never copied, whatever is shown.
std::string SelectedText(const DiffResults& results, int side, panel_input::TextPosition start,
                         panel_input::TextPosition end)
{
    std::string text;
    const int32_t lastLine = static_cast<int32_t>(results.GetLineCount(side)) - 1;
    const int32_t endLine = std::min(end.line, lastLine);
    for (int32_t line = std::max(start.line, 0); line <= endLine; ++line) {
        const uint32_t index = static_cast<uint32_t>(line);
        const int32_t visible = static_cast<int32_t>(results.GetLineLengthWithoutEnd(side, index));
        const int32_t from = line == start.line ? std::max(start.column, 0) : 0;
        const int32_t to = line == end.line ? std::min(end.column, visible) : visible;
        if (from < to)
            text.append(results.GetLineText(side, index) + from, static_cast<size_t>(to - from));
        if (line != end.line)
            text += "\r\n";
    }
    return text;
}

// Hands `size` bytes filled by `fill` to the clipboard as `format`; a block
// that cannot be had or locked is skipped (and freed).
template <typename Fill>
void PutOnClipboard(UINT format, size_t size, Fill fill)
{
    HGLOBAL block = GlobalAlloc(GMEM_MOVEABLE | GMEM_DDESHARE, size);
    if (!block)
        return;
    void* memory = GlobalLock(block);
    if (!memory) {
        GlobalFree(block);
        return;
    }
    const bool filled = fill(memory);
    GlobalUnlock(block);
    // The clipboard owns the block only once it took it.
    if (!filled || !SetClipboardData(format, block))
        GlobalFree(block);
}

}  // namespace

void CFilePanel::Copy()
{
    // With nothing selected, Ctrl+C must not wipe what the user copied
    // elsewhere.
    const DiffResults* results = host_.Results();
    if (!results || results->GetLineCount(side_) == 0 || !HasSelection())
        return;
    if (!OpenClipboard(Handle())) {
        host_.ShowMessage(LoadResourceText(IDS_CLIPBOARD_BUSY), MB_OK);
        return;
    }
    EmptyClipboard();
    const panel_input::PanelSelection selection{anchorLine_, anchorColumn_, caretLine_, caretColumn_};
    const std::string text = SelectedText(*results, side_, selection.Start(), selection.End());
    const size_t size = text.size() + 1;

    PutOnClipboard(CF_TEXT, size, [&](void* memory) {
        std::memcpy(memory, text.c_str(), size);
        return true;
    });
    // The characters the panel shows for these bytes, whatever the
    // program's own code page.
    const std::wstring glyphs = FileTextGlyphs(text.c_str(), static_cast<int>(size));
    PutOnClipboard(CF_UNICODETEXT, 2 * size, [&](void* memory) {
        std::memcpy(memory, glyphs.c_str(), 2 * size);
        return true;
    });
    CloseClipboard();
}
