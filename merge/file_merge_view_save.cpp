// Saving the merge editor's text: through a temporary file beside the target,
// with the line ends converted, then moved into place.
#include <fcntl.h>
#include <io.h>
#include <sys/stat.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string>

#include "framework/app_base.h"
#include "framework/frame_window.h"
#include "framework/resource_text.h"
#include "merge/file_dialog_crlf.h"
#include "merge/file_merge_doc.h"
#include "merge/file_merge_view.h"
#include "merge/line_end_converter.h"
#include "merge/merged_file_save.h"
#include "merge/save_failure_text.h"
#include "merge/temp_name.h"
#include "resources/resource_ids.h"

namespace {

// Writes to a descriptor that SaveTo opens and closes.
class FileDescriptorSink : public ByteSink {
public:
    explicit FileDescriptorSink(int descriptor) : descriptor_(descriptor) {}

    long Write(const char* data, size_t size, int& error) override
    {
        // One call writes at most 2^30 bytes, so the count fits both the unsigned argument and the
        // int result of _write. WriteAll calls again for the rest.
        const unsigned chunk = size > 0x40000000u ? 0x40000000u : static_cast<unsigned>(size);
        const int written = _write(descriptor_, data, chunk);
        if (written < 0)
            error = errno;
        return written;
    }

private:
    int descriptor_;
};

// Output callback for EM_STREAMOUT that hands each piece to the converter passed as cookie. A
// nonzero return stops the stream, and the control keeps it in dwError, which SaveTo checks after
// the converter's own error.
DWORD CALLBACK StreamTextOut(DWORD_PTR cookie, LPBYTE buffer, LONG size, LONG* taken)
{
    auto* converter = reinterpret_cast<LineEndConverter*>(cookie);
    if (!converter->Take(reinterpret_cast<const char*>(buffer), static_cast<size_t>(size))) {
        *taken = 0;
        return 1;
    }
    *taken = size;
    return 0;
}

int OpenForWriting(const std::string& name)
{
    // An existing file is opened and truncated. Only a missing one is created, readable and
    // writable.
    int descriptor = _open(name.c_str(), _O_WRONLY | _O_TRUNC | _O_BINARY);
    if (descriptor < 0 && errno == ENOENT)
        descriptor = _open(name.c_str(), _O_WRONLY | _O_TRUNC | _O_BINARY | _O_CREAT, _S_IREAD | _S_IWRITE);
    return descriptor;
}

void ReportWriteFailure(const std::string& name, int error)
{
    // A full disk gets its own message. Any other error is shown with the file name, the error
    // number and its text.
    if (error == ENOSPC) {
        AppMessageBox(IDS_OUT_OF_DISK_SPACE, MB_OK | MB_ICONERROR);
        return;
    }
    const std::string text =
        FillMessagePattern(LoadResourceText(IDS_CANT_WRITE_FILE), {name, std::to_string(error), std::strerror(error)});
    AppMessageBox(text, MB_OK | MB_ICONERROR, IDS_CANT_WRITE_FILE);
}

}  // namespace

bool CFileMergeView::SaveTo(const std::string& path, bool useCrLf)
{
    // Only the whole text is saved.
    FinishFill();
    // The destructor of cursorBack puts the previous cursor back on every return path below.
    HCURSOR previousCursor = SetCursor(LoadCursorA(nullptr, IDC_WAIT));
    struct CursorBack {
        HCURSOR cursor;
        ~CursorBack() { SetCursor(cursor); }
    } cursorBack{previousCursor};

    // Both names come from MakeTempName on the target path. newFile takes the text, and spare goes
    // with it to ReplaceWithTempFile. If either name fails, the save ends before anything is
    // written.
    std::string newFile, spare;
    int error = MakeTempName(path, newFile);
    if (error) {
        ReportTempFileFailure(newFile, error);
        return false;
    }
    error = MakeTempName(path, spare);
    if (error) {
        ReportTempFileFailure(spare, error);
        return false;
    }
    MakeWritable(path);
    MakeWritable(newFile);
    MakeWritable(spare);

    const int descriptor = OpenForWriting(newFile);
    if (descriptor < 0) {
        ReportTempFileFailure(newFile, errno);
        return false;
    }
    FileDescriptorSink sink(descriptor);
    LineEndConverter converter(sink, useCrLf);
    EDITSTREAM stream{reinterpret_cast<DWORD_PTR>(&converter), 0, StreamTextOut};
    edit_.StreamOutText(stream);
    // A failure in Finish also lands in Error(), which is read next.
    converter.Finish();
    error = converter.Error();
    // A failing close can lose buffered bytes: it fails the save too.
    if (_close(descriptor) != 0 && !error)
        error = errno ? errno : EIO;
    // The stream's own error is used only when no error number is known already.
    if (!error && stream.dwError != 0)
        error = EIO;
    if (error) {
        // What was written is useless and the target is untouched: the
        // partial copy goes, so that no stray file is left behind.
        std::remove(newFile.c_str());
        ReportWriteFailure(newFile, error);
        return false;
    }
    if (!ReplaceWithTempFile(path, newFile, spare))
        return false;
    // The document is marked unmodified only after the target was replaced.
    if (CFileMergeDoc* document = GetMergeDocument())
        document->SetModified(false);
    return true;
}

bool CFileMergeView::SaveAs()
{
    std::string path;
    // Save As starts with CR LF and an empty name. SaveToSide starts with the side's own line ends
    // and path.
    LineEndingChoice choice = kLineEndCrLf;
    HWND owner = ParentFrame() ? ParentFrame()->Handle() : Handle();
    if (PromptForSaveName(owner, "Save Merged File", "", path, false, choice) != IDOK)
        return false;
    return SaveTo(path, choice == kLineEndCrLf);
}

void CFileMergeView::SaveToSide(int side)
{
    CFileMergeDoc* document = GetMergeDocument();
    if (!document)
        return;
    std::string path;
    LineEndingChoice choice = twoByteLineEnds_[side] ? kLineEndCrLf : kLineEndLf;
    HWND owner = ParentFrame() ? ParentFrame()->Handle() : Handle();
    if (PromptForSaveName(owner, "Save Merged File", document->Path(side), path, false, choice) != IDOK)
        return;
    SaveTo(path, choice == kLineEndCrLf);
}
