// Runs the merged-file save on real files for the fault tests, and tells
// what it shows: every numbered message through the application's hook, and
// any other message box, read from the screen and answered.
// Usage: merged_save_driver save TARGET FIRST SECOND
//          the merge of FIRST and SECOND with every block from FIRST
//          (Preserve), saved over TARGET
//        merged_save_driver replace TARGET NEW SPARE
//          NEW put in place of TARGET through SPARE
// Prints "message ID ICON TEXT" and "box CAPTION: TEXT" lines (line breaks
// as \n), then "result 1" or "result 0".
#include <windows.h>

#include <atomic>
#include <cstdio>
#include <string>
#include <thread>

#include "engine/diff_results.h"
#include "framework/app_base.h"
#include "merge/merged_file_save.h"

namespace {

std::string Escaped(const std::string& text)
{
    std::string out;
    for (char c : text) {
        if (c == '\n')
            out += "\\n";
        else if (c != '\r')
            out += c;
    }
    return out;
}

const char* IconName(UINT style)
{
    switch (style & MB_ICONMASK) {
    case MB_ICONERROR: return "error";
    case MB_ICONEXCLAMATION: return "exclamation";
    case MB_ICONINFORMATION: return "information";
    case MB_ICONQUESTION: return "question";
    default: return "none";
    }
}

class RecordingApp : public AppBase {
public:
    int DoMessageBox(const std::string& text, UINT style, UINT helpContext) override
    {
        std::printf("message %u %s %s\n", helpContext, IconName(style), Escaped(text).c_str());
        std::fflush(stdout);
        return IDOK;
    }

protected:
    bool InitInstance() override { return true; }
};

BOOL CALLBACK AnswerBox(HWND window, LPARAM)
{
    DWORD process = 0;
    GetWindowThreadProcessId(window, &process);
    char className[64] = "";
    GetClassNameA(window, className, sizeof className);
    if (process != GetCurrentProcessId() || std::string(className) != "#32770" || !IsWindowVisible(window))
        return TRUE;
    char caption[256] = "";
    char text[2048] = "";
    GetWindowTextA(window, caption, sizeof caption);
    GetDlgItemTextA(window, 0xFFFF, text, sizeof text);
    std::printf("box %s: %s\n", caption, Escaped(text).c_str());
    std::fflush(stdout);
    PostMessageA(window, WM_COMMAND, IDOK, 0);
    return FALSE;
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc != 5) {
        std::fputs("usage: merged_save_driver save TARGET FIRST SECOND | replace TARGET NEW SPARE\n", stderr);
        return 2;
    }
    RecordingApp app;
    std::atomic<bool> done{false};
    std::thread watcher([&] {
        while (!done) {
            EnumWindows(AnswerBox, 0);
            Sleep(50);
        }
    });
    const std::string mode = argv[1];
    bool saved = false;
    if (mode == "save") {
        DiffResults results;
        try {
            results.LoadAndCompare(DiffResults::Lines, 0, argv[3], argv[4], 4);
        } catch (...) {
            std::fputs("cannot compare the inputs\n", stderr);
            done = true;
            watcher.join();
            return 2;
        }
        MergeSelection selection;
        ResetMergeSelection(selection, results.GetBlockCount(), false);
        saved = SaveMergedFile(argv[2], results, selection, kLineEndPreserve);
    } else {
        saved = ReplaceWithTempFile(argv[2], argv[3], argv[4]);
    }
    done = true;
    watcher.join();
    std::printf("result %d\n", saved ? 1 : 0);
    return 0;
}
