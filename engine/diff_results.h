#pragma once
#include <cstdint>
#include <memory>
#include <string>

#include "engine/diff_block.h"
#include "engine/diff_errors.h"
#include "engine/diff_lines.h"
#include "engine/engine_memory.h"
#include "engine/file_text_reader.h"

// The outcome of one comparison: owns the two texts (when it read them) and
// the engine, and answers the queries every display asks. Use once:
// construct, LoadAndCompare or CompareTexts, query, destroy.
class DiffResults {
public:
    enum EngineKind { Lines = 0, Characters = 1 };

    DiffResults();
    ~DiffResults();
    DiffResults(const DiffResults&) = delete;
    DiffResults& operator=(const DiffResults&) = delete;

    // Reads both files and compares them. Returns 0 when identical under the
    // flags, 1 when they differ. Throws DiffErrors::Type; after
    // FirstFileMissing or SecondFileMissing the comparison is complete.
    // mapFiles: files read as they are may be mapped rather than copied;
    // only for results dropped at once, since a mapped file cannot be
    // replaced or saved over on Windows while it stays mapped. Without it
    // the results hold copies and no file once this returns.
    int LoadAndCompare(int engineKind, int flags, const char* firstPath, const char* secondPath, int tabWidth,
                       bool mapFiles = false);
    // After LoadAndCompare threw or found a file missing: which file could
    // not be read and the system's reason (side -1 when every file was read).
    const FileReadFailure& ReadFailure() const { return readFailure_; }
    // The message for a code that LoadAndCompare threw, with the system's
    // reason where a file was the cause: "the first file couldn't be read:
    // Permission denied."
    std::string FailureText(DiffErrors::Type code) const;
    // Compares two texts that the caller keeps alive as long as this object.
    int CompareTexts(int engineKind, int flags, const char* first, uint32_t firstSize, const char* second,
                     uint32_t secondSize);

    int GetResult() const { return result_; }
    uint32_t GetBlockCount() const;
    const DiffBlock* GetBlocks() const;
    bool UsesTwoByteLineEnds(int side) const;
    uint32_t GetLineCount(int side) const;
    uint32_t GetLineLength(int side, uint32_t line) const;
    uint32_t GetLineLengthWithoutEnd(int side, uint32_t line) const;
    const char* GetLineText(int side, uint32_t line) const;
    int GetLineState(int side, uint32_t line) const;

    // The engine, once a run has created it (null before).
    const DiffLines* GetEngine() const { return engine_.get(); }

private:
    int RunEngine(int engineKind, int flags);
    // Drops the mappings of texts copied while the engine read them, and
    // points the engine at the copies.
    void AdoptCopies();
    const DiffLines& RequireEngine() const;

    int result_ = 0;
    bool ran_ = false;
    std::unique_ptr<DiffLines> engine_;
    bool ownsTexts_ = false;
    FileText ownedText_[2];
    const char* text_[2] = {nullptr, nullptr};
    uint32_t size_[2] = {0, 0};
    FileReadFailure readFailure_;
};
