// How long the merge editor takes to fill from a 100,000-line comparison
// and to save that text, under Wine: the view in a frame of its own, made as
// the window tests make it. The fill shows its first part and returns; the
// rest arrives in slices from the message loop. Prints one line per run:
// "first S complete S save S longest-message MS": the time until the first
// screen is shown and the window takes input, until the text is complete,
// the save, and the longest any one message held the loop meanwhile (how
// long a key press could wait).
#include <windows.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "merge/file_merge_view.h"
#include "tests/merge/windows/merge_editor_test_window.h"

namespace {

// Every 50th line differs, so that unchanged and changed blocks alternate.
std::string BenchText(int lines, bool changed)
{
    std::string text;
    for (int i = 0; i < lines; ++i) {
        const std::string line = "line " + std::to_string(i) + "\tof the merged file, with {braces} and \\\r\n";
        text += changed && i % 50 == 25 ? "changed " + line : line;
    }
    return text;
}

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
    MergeTestServices services;
    // The first file's side of every block is chosen.
    MergeTextSource source(BenchText(lines, false), BenchText(lines, true));
    char temp[MAX_PATH];
    GetTempPathA(MAX_PATH, temp);
    const std::string target = std::string(temp) + "lumaro-merge-editor-bench.txt";
    for (int run = 0; run < runs; ++run) {
        MergeEditorTestWindow window;
        if (!window.Open(900, 700))
            return 1;
        CFileMergeView* view = window.view;
        LARGE_INTEGER start, shown, filled, saved;
        QueryPerformanceCounter(&start);
        view->FillFromComparison(source);
        QueryPerformanceCounter(&shown);
        double longest = 0;
        while (view->IsFilling()) {
            MsgWaitForMultipleObjects(0, nullptr, FALSE, 20, QS_ALLINPUT);
            MSG message;
            while (PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE)) {
                LARGE_INTEGER before, after;
                QueryPerformanceCounter(&before);
                TranslateMessage(&message);
                DispatchMessageA(&message);
                QueryPerformanceCounter(&after);
                longest = Seconds(before, after) > longest ? Seconds(before, after) : longest;
            }
        }
        QueryPerformanceCounter(&filled);
        const bool ok = view->SaveTo(target, true);
        QueryPerformanceCounter(&saved);
        const std::string length = std::to_string(view->EditControl().TextLength());
        std::printf("first %.3f complete %.3f save %.3f longest-message %.0f ms (%s characters%s)\n",
                    Seconds(start, shown), Seconds(start, filled), Seconds(filled, saved), longest * 1000,
                    length.c_str(), ok ? "" : ", save FAILED");
        std::fflush(stdout);
        window.Close();
    }
    DeleteFileA(target.c_str());
    return 0;
}
