// Shows the Find or the Replace dialog on its own, with a window that finds
// nothing and prints what each button asked of it; for looking at the
// dialogs before the windows that use them exist.
//   find_dialogs_driver.exe find|replace [selection-empty]
#include <windows.h>

#include <cstdio>
#include <cstring>

#include "find/find_text_sink.h"
#include "find/replace_text_dialog.h"
#include "options/settings_store.h"

namespace {

class PrintingSink : public CFindTextSink {
public:
    bool Find(CFindTextDialog& dialog) override { return Print("Find", dialog); }
    bool Replace(CFindTextDialog& dialog) override { return Print("Replace", dialog); }
    bool ReplaceAll(CFindTextDialog& dialog) override { return Print("ReplaceAll", dialog); }

private:
    static bool Print(const char* operation, CFindTextDialog& dialog)
    {
        std::printf("%s '%s'%s%s\n", operation, dialog.FindText().c_str(), dialog.MatchCase() ? " case" : "",
                    dialog.WholeWord() ? " word" : "");
        std::fflush(stdout);
        return false;
    }
};

}  // namespace

int main(int argc, char** argv)
{
    CSettingsStore settings;
    settings.SetString(StringSlot::FindHistory, "alpha");
    settings.SetString(HistoryEntry(kFindHistory, 1), "alpha");
    settings.SetString(HistoryEntry(kFindHistory, 2), "beta");
    settings.SetString(StringSlot::ReplaceHistory, "gamma");
    PrintingSink sink;
    const bool replace = argc > 1 && std::strcmp(argv[1], "replace") == 0;
    const bool selectionEmpty = argc > 2 && std::strcmp(argv[2], "selection-empty") == 0;
    const INT_PTR result =
        replace ? RunReplaceDialog(nullptr, sink, selectionEmpty, &settings) : RunFindDialog(nullptr, sink, &settings);
    return static_cast<int>(result);
}
