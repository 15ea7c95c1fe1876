#pragma once
#include <windows.h>

#include <functional>

#include "framework/dialog.h"
#include "framework/file_dialog.h"

struct ContextHelpTable;

// Runs modal UI with every top-level window of the program disabled (a
// nesting count kept by the application), then gives the focus back to the
// window that had it, if that window still exists. Without an application
// object the UI simply runs.
INT_PTR RunWithAllWindowsDisabled(const std::function<INT_PTR()>& run);

// Base of the program's modal dialogs.
class CLumaroModalDialog : public Dialog {
public:
    CLumaroModalDialog(UINT templateId, HWND parent) : Dialog(templateId, parent) {}
    CLumaroModalDialog(const DLGTEMPLATE* memoryTemplate, HWND parent) : Dialog(memoryTemplate, parent) {}

    INT_PTR DoModal() override;

protected:
    // The dialog's context help: F1 and right clicks show the pop-ups of its
    // table, a Help button (IDHELP) opens its topic. None by default.
    virtual const ContextHelpTable* HelpTable() const { return nullptr; }
    bool OnCommand(WORD id, WORD code, HWND control) override;
    INT_PTR OnMessage(UINT message, WPARAM wParam, LPARAM lParam, bool& handled) override;
};

// Base of the program's file dialogs.
class CLumaroFileDialog : public FileDialog {
public:
    CLumaroFileDialog(bool open, const char* defaultExtension = nullptr, const char* fileName = nullptr,
                      DWORD flags = OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT, const char* filter = nullptr,
                      HWND parent = nullptr)
        : FileDialog(open, defaultExtension, fileName, flags, filter, parent)
    {}

    INT_PTR DoModal() override;
};
