#pragma once
#include <windows.h>

#include <string>

#include "engine/diff_results.h"
#include "merge/merge_editor_source.h"
#include "merge/merge_rtf_styles.h"
#include "merge/merge_selection.h"
#include "options/settings_store.h"
#include "shell/common/application_services.h"

class CFileMergeDoc;
class CFileMergeView;
class FrameWindow;

// The services a merge editor reads its settings from, with a store of its
// own and nothing else behind them.
class MergeTestServices : public ApplicationServices {
public:
    CSettingsStore& Settings() override { return settings; }
    void RegisterIdleHandler(IdleHandler*) override {}
    void UnregisterIdleHandler(IdleHandler*) override {}
    void NotifySettingsChanged() override {}
    RECT ActiveTabScreenRect() const override { return RECT{}; }
    void FrameActivationChanged(FrameWindow*, FrameActivation) override {}

    CSettingsStore settings;
};

// Two texts compared line by line as the editor's source; the first file's
// side of every block is chosen, as a comparison's merge selection starts.
class MergeTextSource : public MergeEditorSource {
public:
    MergeTextSource(const std::string& first, const std::string& second);

    const DiffResults* MergeResults() const override { return &results_; }
    const MergeSelection& ChosenBlocks() const override { return selection; }
    std::string MergePath(int side) const override { return side ? "C:\\b.txt" : "C:\\a.txt"; }
    std::string MergeDisplayName(int side) const override { return side ? "b.txt" : "a.txt"; }

    MergeSelection selection;

private:
    std::string first_, second_;
    DiffResults results_;
};

// A merge editor's document, frame and view in a top-level window of their
// own, as the window tests and the benchmark use them.
class MergeEditorTestWindow {
public:
    bool Open(int width, int height);
    // Destroys the frame (with its view and document) when it is still there.
    void Close();

    CFileMergeDoc* document = nullptr;
    FrameWindow* frame = nullptr;
    CFileMergeView* view = nullptr;
};

// Six styles that differ in font, effects and colour, so that a line in a
// wrong style, or a style left switched on, shows.
extern const char* const kDistinctMergeFonts[kMergeStyleCount];
extern const COLORREF kDistinctMergeColours[kMergeStyleCount];
// Makes them the merge editor's styles in `settings`.
void SetDistinctMergeStyles(CSettingsStore& settings);

// Dispatches the messages waiting in this thread's queue.
void PumpMessages();
// Runs the message loop until the view's text is complete, as a user's
// window would; false when that took more than timeoutMs.
bool PumpUntilFilled(const CFileMergeView& view, DWORD timeoutMs = 120000);
