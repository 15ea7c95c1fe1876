/*
 * Wraps the system's Open and Save As dialogs. The constructor copies the caller's strings into
 * members and points an OPENFILENAMEA at them, and the setters keep that structure pointing at
 * owned copies. DoModal fills in an owner and a hook before running the dialog. The hook finds
 * this object through a window property set on WM_INITDIALOG and passes each message to the
 * virtual HookMessage.
 */
#include "framework/file_dialog.h"

#include <cstring>

#include "framework/app_base.h"
#include "framework/exception_report.h"
#include "framework/frame_window.h"

namespace {

// Room for a long path, or for several names when the caller allows a
// multiple selection.
constexpr size_t kFileBufferSize = 32 * 1024;

// Turns "Text|*.txt||" into "Text\0*.txt\0\0" followed by two more NULs, so a filter without its
// closing bars is still ended correctly.
std::string FilterWithNuls(const char* filter)
{
    std::string result = filter ? filter : "";
    for (char& c : result) {
        if (c == '|')
            c = '\0';
    }
    // The system wants a list ended by two NULs whatever the caller wrote.
    result.push_back('\0');
    result.push_back('\0');
    return result;
}

}  // namespace

FileDialog::FileDialog(bool open, const char* defaultExtension, const char* fileName, DWORD flags, const char* filter,
                       HWND parent)
    : open_(open),
      defaultExtension_(defaultExtension ? defaultExtension : ""),
      filter_(FilterWithNuls(filter)),
      file_(kFileBufferSize, '\0')
{
    if (fileName)
        std::strncpy(file_.data(), fileName, file_.size() - 1);
    options_.lStructSize = sizeof(options_);
    options_.hwndOwner = parent;
    // A missing or empty filter gives the dialog no filter list at all rather than an empty one.
    options_.lpstrFilter = filter && *filter ? filter_.c_str() : nullptr;
    options_.nFilterIndex = 1;
    options_.lpstrFile = file_.data();
    options_.nMaxFile = static_cast<DWORD>(file_.size());
    options_.lpstrDefExt = defaultExtension_.empty() ? nullptr : defaultExtension_.c_str();
    options_.Flags = flags | OFN_EXPLORER;
}

void FileDialog::SetTitle(const std::string& title)
{
    title_ = title;
    options_.lpstrTitle = title_.empty() ? nullptr : title_.c_str();
}

void FileDialog::SetInitialFolder(const std::string& folder)
{
    initialFolder_ = folder;
    options_.lpstrInitialDir = initialFolder_.empty() ? nullptr : initialFolder_.c_str();
}

void FileDialog::SetTemplate(UINT templateId)
{
    AppBase* app = AppBase::Current();
    // The template is looked up in the application's instance, or in the executable's module when
    // there is no application or it has no instance.
    options_.hInstance = app && app->Instance() ? app->Instance() : GetModuleHandleA(nullptr);
    options_.lpTemplateName = MAKEINTRESOURCEA(templateId);
    options_.Flags |= OFN_ENABLETEMPLATE | OFN_ENABLEHOOK;
}

INT_PTR FileDialog::DoModal()
{
    if (!options_.hwndOwner) {
        AppBase* app = AppBase::Current();
        if (app && app->MainWindow())
            options_.hwndOwner = app->MainWindow()->Handle();
    }
    // Set again because Options() may have cleared it after construction.
    options_.Flags |= OFN_EXPLORER;
    // The explorer dialog needs a hook whenever a template is appended.
    if ((options_.Flags & OFN_ENABLEHOOK) && !options_.lpfnHook) {
        options_.lpfnHook = HookProc;
        // lCustData carries this object to HookProc, which receives the whole structure as the
        // lParam of WM_INITDIALOG.
        options_.lCustData = reinterpret_cast<LPARAM>(this);
    }
    BOOL chosen = open_ ? GetOpenFileNameA(&options_) : GetSaveFileNameA(&options_);
    return chosen ? IDOK : IDCANCEL;
}

std::string FileDialog::PathName() const
{
    return options_.lpstrFile ? std::string(options_.lpstrFile) : std::string();
}

std::string FileDialog::FileName() const
{
    std::string path = PathName();
    // Cuts after the last backslash, slash or colon: "C:\a\b.txt" gives "b.txt", and "C:b.txt"
    // also gives "b.txt".
    size_t separator = path.find_last_of("\\/:");
    return separator == std::string::npos ? path : path.substr(separator + 1);
}

UINT_PTR FileDialog::HookMessage(HWND child, UINT message, WPARAM wParam, LPARAM lParam)
{
    (void)child;
    (void)message;
    (void)wParam;
    (void)lParam;
    return 0;
}

UINT_PTR CALLBACK FileDialog::HookProc(HWND child, UINT message, WPARAM wParam, LPARAM lParam)
{
    constexpr char kProperty[] = "Lumaro.FileDialog";
    FileDialog* dialog = nullptr;
    if (message == WM_INITDIALOG) {
        const auto* options = reinterpret_cast<const OPENFILENAMEA*>(lParam);
        dialog = reinterpret_cast<FileDialog*>(options->lCustData);
        SetPropA(child, kProperty, dialog);
    } else {
        dialog = static_cast<FileDialog*>(GetPropA(child, kProperty));
    }
    // Messages that arrive before WM_INITDIALOG find no property and are left to the system.
    if (!dialog)
        return 0;
    UINT_PTR result = 0;
    try {
        result = dialog->HookMessage(child, message, wParam, lParam);
    } catch (...) {
        // Nothing may unwind through the dialog's own frames.
        ReportUncaughtException();
    }
    if (message == WM_NCDESTROY)
        RemovePropA(child, kProperty);
    return result;
}
