/*
 * Runs one comparison from start to finish: it reads or accepts two texts, creates the engine for
 * the chosen kind, computes, and derives whether the texts are identical. It then answers line and
 * block queries from that engine. On 64-bit Windows, when mapping was not requested, files are
 * mapped, and a second thread copies each mapping into owned memory while the engine reads it.
 * After the engine finishes or throws, that thread is joined and the engine is pointed at the
 * copies. When only one file is missing the comparison still runs, and the missing code is thrown
 * afterwards.
 */
#include "engine/diff_results.h"

#include <cstring>
#include <new>
#include <system_error>
#include <thread>

#include "engine/diff_char_lines.h"
#include "engine/diff_text_lines.h"
#include "engine/file_text_reader.h"

#ifdef _WIN32
#include <malloc.h>
#endif

namespace {

#ifdef _WIN32
// Windows lets nobody shorten a mapped file, so the engine may read the
// mapping while a second thread copies it into memory of our own; the
// copying, mostly page faults, then costs no time of its own. Only with an
// address space that holds the mappings and the copies at once.
constexpr bool kCopyWhileComparing = sizeof(void*) >= 8;
#else
constexpr bool kCopyWhileComparing = false;
#endif

// A thread that is always joined, also when the comparison throws.
class JoinedThread {
public:
    // Joining in the destructor means every path out of LoadAndCompare waits for the copier before
    // the texts can change.
    ~JoinedThread() { Join(); }
    template <typename Work>
    bool Start(Work work)
    {
        try {
            thread_ = std::thread(work);
            return true;
        } catch (const std::system_error&) {
            return false;
        }
    }
    void Join()
    {
        if (thread_.joinable())
            thread_.join();
    }

private:
    std::thread thread_;
};

// A text read from its mapping that still waits to be copied out of it.
bool AwaitsCopy(const FileText& text)
{
    return text.mapped && text.bytes;
}

void CopyMappedBytes(FileText& text)
{
    std::memcpy(text.bytes.get(), text.mapped.data(), text.size);
}

}  // namespace

DiffResults::DiffResults() = default;

DiffResults::~DiffResults()
{
    // The engine holds pointers into the texts, so it is destroyed before they are.
    engine_.reset();
    ownedText_[0] = FileText();
    ownedText_[1] = FileText();
#ifdef _WIN32
    // Large comparisons leave large free blocks: hand them back.
    _heapmin();
#endif
}

int DiffResults::LoadAndCompare(int engineKind, int flags, const char* firstPath, const char* secondPath, int tabWidth,
                                bool mapFiles)
{
    if (ran_)
        throw DiffErrors::AlreadyRun;
    ran_ = true;  // also when reading fails: the object is used once
    ownsTexts_ = true;
    DiffErrors::Type missing = DiffErrors::None;
    const char* paths[2] = {firstPath, secondPath};
    // A mapping is asked for when the caller allows it, or so that the background copy has a
    // mapping to read from.
    const bool copyWhileComparing = kCopyWhileComparing && !mapFiles;
    bool absent[2] = {false, false};
    for (int side = 0; side < 2; ++side) {
        FileText file;
        try {
            file = ReadFileText(paths[side], tabWidth, side, mapFiles || copyWhileComparing);
        } catch (const FileReadError& error) {
            readFailure_ = FileReadFailure{side, error.reason};
            // The side and reason are kept for FailureText before the code is thrown.
            throw error.code;
        }
        if (copyWhileComparing && file.mapped)
            file.bytes = AllocateEngineArray<char>(file.size);
        absent[side] = file.missing;
        // When both files are missing, only the first side's reason is kept.
        if (file.missing && readFailure_.side < 0)
            readFailure_ = FileReadFailure{side, file.whyMissing};
        ownedText_[side] = std::move(file);
        text_[side] = ownedText_[side].data();
        size_[side] = ownedText_[side].size;
    }
    if (absent[0] && absent[1])
        throw DiffErrors::BothFilesMissing;
    // With a single file absent, the comparison still runs and this code is thrown only after it.
    if (absent[0])
        missing = DiffErrors::FirstFileMissing;
    if (absent[1])
        missing = DiffErrors::SecondFileMissing;

    JoinedThread copier;
    const auto copyBoth = [this] {
        for (FileText& text : ownedText_)
            if (AwaitsCopy(text))
                CopyMappedBytes(text);
    };
    if ((AwaitsCopy(ownedText_[0]) || AwaitsCopy(ownedText_[1])) && !copier.Start(copyBoth))
        copyBoth();
    int result = 0;
    try {
        result = RunEngine(engineKind, flags);
    } catch (...) {
        // The join comes before AdoptCopies, so no mapping is dropped while it is still being
        // copied.
        copier.Join();
        AdoptCopies();
        throw;
    }
    copier.Join();
    AdoptCopies();
    if (missing != DiffErrors::None)
        throw missing;
    return result;
}

void DiffResults::AdoptCopies()
{
    for (int side = 0; side < 2; ++side) {
        FileText& text = ownedText_[side];
        if (!AwaitsCopy(text))
            continue;
        text.mapped = MappedBytes();
        text_[side] = text.data();
        if (engine_)
            engine_->MoveText(side, text_[side]);
    }
}

std::string DiffResults::FailureText(DiffErrors::Type code) const
{
    std::string text = DiffErrors::GetMessage(code);
    const bool aboutAFile = code == DiffErrors::FirstFileMissing || code == DiffErrors::SecondFileMissing ||
                            code == DiffErrors::FirstFileUnreadable || code == DiffErrors::SecondFileUnreadable ||
                            code == DiffErrors::FirstFileNoInfo || code == DiffErrors::SecondFileNoInfo ||
                            code == DiffErrors::BothFilesMissing;
    // Only file-related codes get the system reason, and only when one was recorded.
    if (!aboutAFile || readFailure_.reason.empty())
        return text;
    // The message's final period is dropped so that the reason can follow it and end with its own.
    if (!text.empty() && text.back() == '.')
        text.pop_back();
    return text + ": " + readFailure_.reason + ".";
}

int DiffResults::CompareTexts(int engineKind, int flags, const char* first, uint32_t firstSize, const char* second,
                              uint32_t secondSize)
{
    // Unlike LoadAndCompare, this uses the caller's pointers directly and owns no text.
    if (ran_)
        throw DiffErrors::AlreadyRun;
    text_[0] = first;
    size_[0] = firstSize;
    text_[1] = second;
    size_[1] = secondSize;
    return RunEngine(engineKind, flags);
}

int DiffResults::RunEngine(int engineKind, int flags)
{
    ran_ = true;
    try {
        // Any kind other than Characters selects the line engine.
        if (engineKind == Characters) {
            engine_.reset(new DiffCharLines(flags));
        } else {
            engine_.reset(new DiffTextLines(flags));
        }
    } catch (const std::bad_alloc&) {
        // Only the engine's own allocation is translated here; Compute throws its DiffErrors codes
        // itself.
        throw DiffErrors::OutOfMemory;
    }
    engine_->SetInput(text_[0], size_[0], text_[1], size_[1]);
    engine_->Compute();
    const uint32_t blocks = engine_->GetBlockCount();
    // Zero blocks means both sides are empty. Blocks alternate, so more than one means a
    // difference. A single block is wholly unchanged or wholly different, and its first item on a
    // non-empty side decides: an empty first side against three lines gives one Inserted block and
    // result 1.
    if (blocks == 0) {
        result_ = 0;
    } else if (blocks > 1) {
        result_ = 1;
    } else {
        const int side = engine_->GetItemCount(0) > 0 ? 0 : 1;
        result_ = engine_->GetMarks(side)[0] == DiffConstants::Unchanged ? 0 : 1;
    }
    return result_;
}

const DiffLines& DiffResults::RequireEngine() const
{
    if (!engine_)
        throw DiffErrors::NotRun;
    return *engine_;
}

uint32_t DiffResults::GetBlockCount() const
{
    // These two queries answer without an engine, with zero blocks and null, while the line
    // queries throw NotRun.
    return engine_ ? engine_->GetBlockCount() : 0;
}

const DiffBlock* DiffResults::GetBlocks() const
{
    return engine_ ? engine_->GetBlocks() : nullptr;
}

bool DiffResults::UsesTwoByteLineEnds(int side) const
{
    // Ties count as two-byte, including a text with no terminators, and so does the case with no
    // engine.
    if (!engine_)
        return true;
    return engine_->GetTwoByteTerminatorCount(side) >= engine_->GetOneByteTerminatorCount(side);
}

uint32_t DiffResults::GetLineCount(int side) const
{
    return RequireEngine().GetItemCount(side);
}

uint32_t DiffResults::GetLineLength(int side, uint32_t line) const
{
    return static_cast<uint32_t>(RequireEngine().GetItemLength(side, line));
}

uint32_t DiffResults::GetLineLengthWithoutEnd(int side, uint32_t line) const
{
    const DiffLines& engine = RequireEngine();
    const char* text = engine.GetItemStart(side, line);
    uint32_t length = static_cast<uint32_t>(engine.GetItemLength(side, line));
    // At most two trailing CR or LF bytes are dropped from the end backwards, so "ab\r\n" and
    // "ab\n\n" both give 2.
    for (int drop = 0; drop < 2 && length > 0; ++drop) {
        const char last = text[length - 1];
        if (last != '\r' && last != '\n')
            break;
        --length;
    }
    return length;
}

const char* DiffResults::GetLineText(int side, uint32_t line) const
{
    return RequireEngine().GetItemStart(side, line);
}

int DiffResults::GetLineState(int side, uint32_t line) const
{
    // The raw mark is returned: one of the four DiffConstants::Mark values once Compute has run.
    return RequireEngine().GetMarks(side)[line];
}
