#include "merge/merged_file_save.h"

#include <windows.h>
#include <io.h>
#include <sys/stat.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <vector>

#include "framework/app_base.h"
#include "framework/frame_window.h"
#include "framework/resource_text.h"
#include "merge/merged_text.h"
#include "merge/save_failure_text.h"
#include "resources/resource_ids.h"
#include "shell/common/modal_dialogs.h"

namespace {

constexpr char kSaveFailureCaption[] = "Saving Merged File";
// Written in pieces, so that a huge merge never needs one huge write.
constexpr size_t kWritePiece = 1 << 20;

// The runtime's own calls, as the save has always made them.
class RuntimeFiles : public ReplacementFiles {
public:
    bool Exists(const std::string& path) override { return _access(path.c_str(), 0) == 0; }
    bool Rename(const std::string& from, const std::string& to) override
    {
        return std::rename(from.c_str(), to.c_str()) == 0;
    }
    bool Remove(const std::string& path) override { return std::remove(path.c_str()) == 0; }
};

void ShowNumberedMessage(UINT id, UINT icon, const std::vector<std::string>& values)
{
    AppMessageBox(FillMessagePattern(LoadResourceText(id), values), MB_OK | icon, id);
}

void ShowSaveFailure(unsigned long systemError)
{
    const std::string text = SaveFailureMessage(SaveFailureCause(systemError));
    AppBase* app = AppBase::Current();
    HWND owner = app && app->MainWindow() ? app->MainWindow()->Handle() : nullptr;
    RunWithAllWindowsDisabled([&]() -> INT_PTR {
        return MessageBoxA(owner, text.c_str(), kSaveFailureCaption,
                           MB_OK | MB_ICONERROR | MB_TASKMODAL | MB_SETFOREGROUND);
    });
}

// Creates the file (never one that appeared since its name was found free),
// writes the bytes and closes it. Returns 0 or the system's error; a file
// that was created but not completely written is removed again, so that no
// part of a merge is left in the user's folder.
unsigned long WriteNewFile(const std::string& path, const std::string& bytes)
{
    HANDLE file =
        CreateFileA(path.c_str(), GENERIC_READ | GENERIC_WRITE, 0, nullptr, CREATE_NEW, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE)
        return GetLastError();
    unsigned long error = 0;
    for (size_t done = 0; done < bytes.size() && error == 0;) {
        const DWORD piece = static_cast<DWORD>(std::min(kWritePiece, bytes.size() - done));
        DWORD written = 0;
        if (!WriteFile(file, bytes.data() + done, piece, &written, nullptr))
            error = GetLastError();
        else if (written != piece)
            error = ERROR_HANDLE_DISK_FULL;
        done += written;
    }
    // A write the system kept back may still fail here.
    if (error == 0 && !FlushFileBuffers(file))
        error = GetLastError();
    if (!CloseHandle(file) && error == 0)
        error = GetLastError();
    if (error != 0)
        DeleteFileA(path.c_str());
    return error;
}

}  // namespace

void MakeWritable(const std::string& path)
{
    _chmod(path.c_str(), _S_IREAD | _S_IWRITE);
}

void ReportTempFileFailure(const std::string& name, int error)
{
    ShowNumberedMessage(IDS_CANT_CREATE_FILE, MB_ICONERROR, {name, std::to_string(error), std::strerror(error)});
}

ReplaceResult ReplaceTargetWithTempFile(const std::string& target, const std::string& newFile,
                                        const std::string& spareName)
{
    RuntimeFiles files;
    const ReplacementOutcome outcome = ReplaceThroughSpare(files, target, newFile, spareName);
    switch (outcome.message) {
    case IDS_CANT_RENAME_ORIGINAL: ShowNumberedMessage(outcome.message, MB_ICONERROR, {target, spareName}); break;
    case IDS_CANT_REPLACE_FILE: ShowNumberedMessage(outcome.message, MB_ICONERROR, {target, newFile}); break;
    case IDS_CANT_REPLACE_NOR_RECOVER:
        ShowNumberedMessage(outcome.message, MB_ICONERROR, {target, newFile, spareName, target});
        break;
    case IDS_CANT_REMOVE_SPARE: ShowNumberedMessage(outcome.message, MB_ICONEXCLAMATION, {spareName}); break;
    default: break;
    }
    return outcome.result;
}

bool ReplaceWithTempFile(const std::string& target, const std::string& newFile, const std::string& spareName)
{
    return ReplaceTargetWithTempFile(target, newFile, spareName) == ReplaceResult::Replaced;
}

bool SaveBytesSafely(const std::string& target, const std::string& bytes)
{
    std::string names[2];
    for (std::string& name : names) {
        if (int error = MakeTempName(target, name)) {
            ReportTempFileFailure(name, error);
            return false;
        }
    }
    if (unsigned long error = WriteNewFile(names[0], bytes)) {
        ShowSaveFailure(error);
        return false;
    }
    // Only now: a save that failed before leaves even the target's
    // read-only mark as it was.
    MakeWritable(target);
    return ReplaceWithTempFile(target, names[0], names[1]);
}

bool SaveMergedFile(const std::string& target, const DiffResults& results, const MergeSelection& selection,
                    LineEndingChoice choice)
{
    return SaveBytesSafely(target, ComposeMergedText(results, selection, choice));
}
