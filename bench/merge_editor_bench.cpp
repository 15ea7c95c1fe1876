// How long the merge editor takes to fill from a 100,000-line comparison
// and to save that text, under Wine: the view in a frame of its own, as the
// window tests make it. Prints one line per run: "fill S save S".
#include <windows.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "engine/diff_results.h"
#include "framework/frame_window.h"
#include "merge/file_merge_doc.h"
#include "merge/file_merge_view.h"
#include "merge/merge_editor_source.h"
#include "merge/merge_selection.h"
#include "options/settings_store.h"
#include "resources/resource_ids.h"
#include "shell/common/application_services.h"

namespace {

class BenchServices : public ApplicationServices {
public:
    CSettingsStore& Settings() override { return settings; }
    void RegisterIdleHandler(IdleHandler*) override {}
    void UnregisterIdleHandler(IdleHandler*) override {}
    void NotifySettingsChanged() override {}
    RECT ActiveTabScreenRect() const override { return RECT{}; }
    void FrameActivationChanged(FrameWindow*, FrameActivation) override {}

    CSettingsStore settings;
};

// Every 50th line differs, so that unchanged and changed blocks alternate;
// the first file's side of every block is chosen, as a comparison's merge
// selection starts.
class BenchSource : public MergeEditorSource {
public:
    explicit BenchSource(int lines)
    {
        for (int i = 0; i < lines; ++i) {
            const std::string line = "line " + std::to_string(i) + "\tof the merged file, with {braces} and \\\r\n";
            first_ += line;
            second_ += i % 50 == 25 ? "changed " + line : line;
        }
        results_.CompareTexts(DiffResults::Lines, 0, first_.data(), static_cast<uint32_t>(first_.size()),
                              second_.data(), static_cast<uint32_t>(second_.size()));
        selection_.sides[0].assign(results_.GetBlockCount(), 1);
        selection_.sides[1].assign(results_.GetBlockCount(), 0);
    }
    const DiffResults* MergeResults() const override { return &results_; }
    const MergeSelection& ChosenBlocks() const override { return selection_; }
    std::string MergePath(int side) const override { return side ? "b.txt" : "a.txt"; }
    std::string MergeDisplayName(int side) const override { return side ? "b.txt" : "a.txt"; }

private:
    std::string first_, second_;
    DiffResults results_;
    MergeSelection selection_;
};

double Seconds(LARGE_INTEGER from, LARGE_INTEGER to)
{
    LARGE_INTEGER frequency;
    QueryPerformanceFrequency(&frequency);
    return static_cast<double>(to.QuadPart - from.QuadPart) / static_cast<double>(frequency.QuadPart);
}

}  // namespace

int main(int argc, char** argv)
{
    const int runs = argc > 1 ? std::atoi(argv[1]) : 3;
    const int lines = argc > 2 ? std::atoi(argv[2]) : 100000;
    BenchServices services;
    WNDCLASSA viewClass{};
    viewClass.lpfnWndProc = DefWindowProcA;
    viewClass.hInstance = GetModuleHandleA(nullptr);
    viewClass.hCursor = LoadCursorA(nullptr, IDC_ARROW);
    viewClass.lpszClassName = "Lumaro::ViewClass";
    RegisterClassA(&viewClass);

    BenchSource source(lines);
    char temp[MAX_PATH];
    GetTempPathA(MAX_PATH, temp);
    const std::string target = std::string(temp) + "lumaro-merge-editor-bench.txt";
    for (int run = 0; run < runs; ++run) {
        auto* document = new CFileMergeDoc;
        auto* frame = new FrameWindow;
        FrameCreateContext context;
        context.document = document;
        context.newView = [] { return new CFileMergeView; };
        if (!frame->LoadFrame(IDR_FILE_MERGE, WS_OVERLAPPEDWINDOW, nullptr, &context, nullptr))
            return 1;
        frame->InitialUpdateFrame(document, true);
        SetWindowPos(frame->Handle(), nullptr, 0, 0, 900, 700, SWP_NOZORDER);
        auto* view = dynamic_cast<CFileMergeView*>(frame->ActiveView());
        LARGE_INTEGER start, filled, saved;
        QueryPerformanceCounter(&start);
        view->FillFromComparison(source);
        QueryPerformanceCounter(&filled);
        const bool ok = view->SaveTo(target, true);
        QueryPerformanceCounter(&saved);
        const std::string length = std::to_string(view->EditControl().TextLength());
        std::printf("fill %.3f save %.3f (%s characters%s)\n", Seconds(start, filled), Seconds(filled, saved),
                    length.c_str(), ok ? "" : ", save FAILED");
        std::fflush(stdout);
        frame->Destroy();
    }
    DeleteFileA(target.c_str());
    return 0;
}
