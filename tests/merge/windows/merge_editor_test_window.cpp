/*
 * Sets up a merge editor for window tests. MergeTextSource compares two texts line by line and
 * gives the first side of each block. MergeEditorTestWindow::Open builds the document, frame and
 * view, and Close releases them. Call Open before touching the view. The pump helpers keep the
 * thread's messages moving while a fill runs. SetDistinctMergeStyles writes six distinguishable
 * fonts and colours into a settings store.
 */
#include "tests/merge/windows/merge_editor_test_window.h"

#include "framework/frame_window.h"
#include "merge/file_merge_doc.h"
#include "merge/file_merge_view.h"
#include "resources/resource_ids.h"

MergeTextSource::MergeTextSource(const std::string& first, const std::string& second) : first_(first), second_(second)
{
    // Compares the stored copies rather than the arguments, so first_ and second_ must be
    // initialised before this runs.
    results_.CompareTexts(DiffResults::Lines, 0, first_.data(), static_cast<uint32_t>(first_.size()), second_.data(),
                          static_cast<uint32_t>(second_.size()));
    // One entry per block: the first side gets 1 and the second 0, so three blocks give {1,1,1}
    // and {0,0,0}.
    selection.sides[0].assign(results_.GetBlockCount(), 1);
    selection.sides[1].assign(results_.GetBlockCount(), 0);
}

bool MergeEditorTestWindow::Open(int width, int height)
{
    // The application registers the views' class; here a plain one stands in.
    WNDCLASSA viewClass{};
    viewClass.lpfnWndProc = DefWindowProcA;
    viewClass.hInstance = GetModuleHandleA(nullptr);
    viewClass.hCursor = LoadCursorA(nullptr, IDC_ARROW);
    viewClass.lpszClassName = "Lumaro::ViewClass";
    // The result is not checked, so a later Open in the same process carries on with the class
    // already registered.
    RegisterClassA(&viewClass);

    document = new CFileMergeDoc;
    frame = new FrameWindow;
    FrameCreateContext context;
    context.document = document;
    context.newView = [] { return new CFileMergeView; };
    if (!frame->LoadFrame(IDR_FILE_MERGE, WS_OVERLAPPEDWINDOW, nullptr, &context, nullptr))
        return false;
    frame->InitialUpdateFrame(document, true);
    SetWindowPos(frame->Handle(), nullptr, 0, 0, width, height, SWP_NOZORDER);
    // Open succeeds only when the frame's active view really is a CFileMergeView.
    view = dynamic_cast<CFileMergeView*>(frame->ActiveView());
    return view != nullptr;
}

void MergeEditorTestWindow::Close()
{
    if (frame && frame->Handle())
        frame->Destroy();
    frame = nullptr;
    view = nullptr;
    document = nullptr;
}

void PumpMessages()
{
    MSG message;
    while (PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE)) {
        TranslateMessage(&message);
        DispatchMessageA(&message);
    }
}

bool PumpUntilFilled(const CFileMergeView& view, DWORD timeoutMs)
{
    const DWORD start = GetTickCount();
    while (view.IsFilling()) {
        // Unsigned subtraction stays correct across a tick wrap: start 0xFFFFFFF0 and now 0x10
        // give 0x20.
        if (GetTickCount() - start > timeoutMs)
            return false;
        // Sleeps up to 20 ms or until input arrives, so the loop does not spin.
        MsgWaitForMultipleObjects(0, nullptr, FALSE, 20, QS_ALLINPUT);
        PumpMessages();
    }
    return true;
}

const char* const kDistinctMergeFonts[kMergeStyleCount] = {
    "-11,0,0,0,400,0,0,0,0,3,2,1,49,Courier New",     "-11,0,0,0,700,0,0,0,0,3,2,1,49,Courier New",
    "-13,0,0,0,700,1,0,0,0,3,2,1,49,Courier New",     "-11,0,0,0,400,0,1,0,0,3,2,1,34,Arial",
    "-11,0,0,0,400,0,0,1,0,3,2,1,18,Times New Roman", "-16,0,0,0,700,1,1,0,0,3,2,1,49,Courier New"};
const COLORREF kDistinctMergeColours[kMergeStyleCount] = {0x000000, 0x808080, 0x0000FF, 0x008000, 0xFF0000, 0x00A0A0};

void SetDistinctMergeStyles(CSettingsStore& settings)
{
    const StringSlot fontSlots[3] = {StringSlot::UnchangedMergeFont, StringSlot::ChangedMergeFont,
                                     StringSlot::InsertedRemovedMergeFont};
    const IntegerSlot colourSlots[3] = {IntegerSlot::UnchangedMergeFgnd, IntegerSlot::ChangedMergeFgnd,
                                        IntegerSlot::InsertedRemovedMergeFgnd};
    for (int style = 0; style < kMergeStyleCount; ++style) {
        // style / 2 picks the slot and style % 2 the side, so style 3 means the changed font on
        // side 1.
        settings.SetString(MergeOption(fontSlots[style / 2], style % 2), kDistinctMergeFonts[style]);
        settings.SetInteger(MergeOption(colourSlots[style / 2], style % 2),
                            static_cast<int32_t>(kDistinctMergeColours[style]));
    }
}
