#include "tools/lumaro-diff/comparison_run.h"

#include <sys/stat.h>
#include <sys/types.h>

#include <cstring>
#include <memory>
#include <new>
#include <string>
#include <vector>

#include "engine/diff_errors.h"
#include "engine/diff_results.h"
#include "tools/lumaro-diff/block_list_writer.h"
#include "tools/lumaro-diff/block_states.h"
#include "tools/lumaro-diff/byte_run_writer.h"
#include "tools/lumaro-diff/hunk_builder.h"
#include "tools/lumaro-diff/line_table.h"
#include "tools/lumaro-diff/output_buffer.h"
#include "tools/lumaro-diff/unified_diff_writer.h"

namespace {

enum class PathKind { Absent, RegularFile, Other };

PathKind KindOfPath(const std::string& path)
{
#ifdef _WIN32
    struct _stati64 info;
    if (_stati64(path.c_str(), &info) != 0)
        return PathKind::Absent;
    return (info.st_mode & _S_IFMT) == _S_IFREG ? PathKind::RegularFile : PathKind::Other;
#else
    struct stat info;
    if (stat(path.c_str(), &info) != 0)
        return PathKind::Absent;
    return S_ISREG(info.st_mode) ? PathKind::RegularFile : PathKind::Other;
#endif
}

// The file's modification time for a unified header. A file that is not
// there (compared as empty) has the epoch, as in GNU diff.
std::string ModificationTimeText(const std::string& path)
{
#ifdef _WIN32
    struct _stati64 info;
    if (_stati64(path.c_str(), &info) != 0)
        return HeaderTime(0, 0);
    return HeaderTime(static_cast<int64_t>(info.st_mtime), 0);
#else
    struct stat info;
    if (stat(path.c_str(), &info) != 0)
        return HeaderTime(0, 0);
    return HeaderTime(static_cast<int64_t>(info.st_mtim.tv_sec), static_cast<int32_t>(info.st_mtim.tv_nsec));
#endif
}

void Report(std::FILE* err, const std::string& message)
{
    std::fprintf(err, "lumaro-diff: %s\n", message.c_str());
}

bool SideMissing(int side, int code)
{
    return code == (side == 0 ? DiffErrors::FirstFileMissing : DiffErrors::SecondFileMissing);
}

std::string CannotCarryMessage(const std::string& path, uint32_t line)
{
    return path + ": line " + std::to_string(uint64_t{line} + 1) +
           " ends in a lone CR or in LF CR, which a unified diff cannot carry; use --blocks";
}

// A file read again as it is, for --expand-tabs: the engine holds the
// expanded text, but the unified diff must show the bytes 'patch' will
// meet. Expanding tabs never moves a line boundary of a file that 'patch'
// can take, so line n of the engine is line n here.
std::string LoadOriginalLines(const CommandLineOptions& options, const DiffResults& results, int side, int missingCode,
                              std::unique_ptr<TextLines>* lines)
{
    const std::string& path = side == 0 ? options.firstPath : options.secondPath;
    std::vector<char> bytes;
    if (!SideMissing(side, missingCode) && !ReadWholeFile(path, &bytes)) {
        return DiffErrors::GetMessage(side == 0 ? DiffErrors::FirstFileUnreadable : DiffErrors::SecondFileUnreadable);
    }
    lines->reset(new TextLines(std::move(bytes)));
    const TextLines& table = **lines;
    if (table.Count() == results.GetLineCount(side))
        return std::string();
    for (uint32_t line = 0; line < table.Count(); ++line) {
        const LineText text = table.Line(line);
        if (text.data[text.size - 1] == '\r')
            return CannotCarryMessage(path, line);
    }
    return path + ": the file changed while it was compared";
}

std::string WriteUnified(const CommandLineOptions& options, const DiffResults& results, int missingCode,
                         OutputBuffer& out)
{
    if (results.GetResult() == 0)
        return std::string();
    const std::vector<DiffBlock> changes =
        DifferenceBlocks(results.GetBlocks(), results.GetBlockCount(), results.GetEngine()->GetMarks(0));
    const std::vector<Hunk> hunks =
        BuildHunks(changes, results.GetLineCount(0), results.GetLineCount(1), static_cast<uint32_t>(options.context));
    ResultLines engineLines[2] = {ResultLines(results, 0), ResultLines(results, 1)};
    const LineTable* tables[2] = {&engineLines[0], &engineLines[1]};
    std::unique_ptr<TextLines> originalLines[2];
    if (options.tabWidth >= 0) {
        for (int side = 0; side < 2; ++side) {
            const std::string problem = LoadOriginalLines(options, results, side, missingCode, &originalLines[side]);
            if (!problem.empty())
                return problem;
            tables[side] = originalLines[side].get();
        }
    }
    LinePlace place;
    if (FindLineEndPatchCannotCarry(hunks, *tables[0], *tables[1], &place)) {
        return CannotCarryMessage(place.side == 0 ? options.firstPath : options.secondPath, place.line);
    }
    WriteUnifiedDiff(out, options.firstPath, options.secondPath, ModificationTimeText(options.firstPath),
                     ModificationTimeText(options.secondPath), hunks, changes, *tables[0], *tables[1]);
    return std::string();
}

// Writes the outcome of a complete comparison in the chosen form. Returns
// a message when it cannot be written, else an empty string.
std::string WriteOutcome(const CommandLineOptions& options, const DiffResults& results, int missingCode,
                         OutputBuffer& out)
{
    switch (options.form) {
    case OutputForm::Brief:
        if (results.GetResult() != 0) {
            out.Append("Files ");
            out.Append(options.firstPath);
            out.Append(" and ");
            out.Append(options.secondPath);
            out.Append(" differ\n");
        }
        return std::string();
    case OutputForm::Blocks:
        if (results.GetBlockCount() > 0) {
            WriteBlockList(out, results.GetBlocks(), results.GetBlockCount(), results.GetEngine()->GetMarks(0));
        }
        return std::string();
    case OutputForm::Unified: break;
    }
    if (options.characters) {
        WriteByteRuns(out, results);
        return std::string();
    }
    return WriteUnified(options, results, missingCode, out);
}

}  // namespace

int RunComparison(const CommandLineOptions& options, std::FILE* out, std::FILE* err)
{
    for (const std::string* path : {&options.firstPath, &options.secondPath}) {
        if (KindOfPath(*path) == PathKind::Other) {
            Report(err, *path + ": not a regular file");
            return 2;
        }
    }

    DiffResults results;
    int code = DiffErrors::None;
    try {
        results.LoadAndCompare(options.characters ? DiffResults::Characters : DiffResults::Lines, options.flags,
                               options.firstPath.c_str(), options.secondPath.c_str(), options.tabWidth);
    } catch (DiffErrors::Type thrown) {
        code = thrown;
    } catch (...) {
        code = DiffErrors::Fatal;
    }
    // With exactly one file missing the comparison is still complete.
    if (code != DiffErrors::None && code != DiffErrors::FirstFileMissing && code != DiffErrors::SecondFileMissing) {
        Report(err, DiffErrors::GetMessage(code));
        return 2;
    }

    OutputBuffer buffer(out);
    std::string problem;
    try {
        problem = WriteOutcome(options, results, code, buffer);
    } catch (DiffErrors::Type thrown) {
        problem = DiffErrors::GetMessage(thrown);
    } catch (const std::bad_alloc&) {
        problem = DiffErrors::GetMessage(DiffErrors::OutOfMemory);
    } catch (...) {
        problem = DiffErrors::GetMessage(DiffErrors::Fatal);
    }
    const bool written = buffer.Finish();
    if (!written)
        Report(err, std::string("write error: ") + std::strerror(buffer.ErrorNumber()));
    if (!problem.empty())
        Report(err, problem);
    if (code != DiffErrors::None)
        Report(err, DiffErrors::GetMessage(code));
    if (!written || !problem.empty() || code != DiffErrors::None)
        return 2;
    return results.GetResult();
}
