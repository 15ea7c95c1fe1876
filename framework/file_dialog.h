#pragma once
#include <windows.h>
#include <commdlg.h>

#include <string>
#include <vector>

// The system's Open or Save As dialog, explorer style.
//
// The filter is a list of description and pattern pairs separated by "|",
// ended by "||": "Text (*.txt)|*.txt|All Files (*.*)|*.*||".
class FileDialog {
public:
    FileDialog(bool open, const char* defaultExtension = nullptr, const char* fileName = nullptr,
               DWORD flags = OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT, const char* filter = nullptr,
               HWND parent = nullptr);
    FileDialog(const FileDialog&) = delete;
    FileDialog& operator=(const FileDialog&) = delete;
    virtual ~FileDialog() = default;

    // The structure the dialog runs with, for adjustments before DoModal.
    // Pointers put here must stay valid until DoModal returns.
    OPENFILENAMEA& Options() { return options_; }
    // Kept by the dialog, so callers need not keep the text alive.
    void SetTitle(const std::string& title);
    void SetInitialFolder(const std::string& folder);
    // Appends a template of this program below the standard controls; the
    // dialog's HookMessage then sees the messages of that child dialog.
    void SetTemplate(UINT templateId);

    // IDOK when the user chose a file, else IDCANCEL. Without a parent, the
    // application's main window owns the dialog.
    virtual INT_PTR DoModal();

    // The chosen file's full path, and its name alone.
    std::string PathName() const;
    std::string FileName() const;
    bool IsOpenDialog() const { return open_; }

protected:
    // Messages of the explorer child dialog while a hook is enabled
    // (SetTemplate, or OFN_ENABLEHOOK without a hook procedure of one's own).
    // Return non-zero to keep the system from processing the message.
    virtual UINT_PTR HookMessage(HWND child, UINT message, WPARAM wParam, LPARAM lParam);

private:
    static UINT_PTR CALLBACK HookProc(HWND child, UINT message, WPARAM wParam, LPARAM lParam);

    bool open_;
    std::string defaultExtension_;
    std::string filter_;  // "|" already turned into NULs, doubly ended
    std::string title_;
    std::string initialFolder_;
    std::vector<char> file_;
    OPENFILENAMEA options_{};
};
