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
#include "engine/file_text_reader.h"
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

std::string CannotCarryMessage(const std::string& path, uint32_t line)
{
    return path + ": line " + std::to_string(uint64_t{line} + 1) +
           " ends in a lone CR or in LF CR, which a unified diff cannot carry; use --blocks";
}

// The two files as read once: with --expand-tabs the engine compares the
// expanded bytes and the unified diff shows the bytes of the file, both
// from this one reading, so that a file rewritten meanwhile cannot mix
// into the output.
struct ReadFiles {
    FileText original[2];
    FileText expanded[2];

    const FileText& Compared(int side, bool expanding) const { return expanding ? expanded[side] : original[side]; }
};

// Reads both files and reports every one that cannot be compared. False
// when the comparison cannot go on.
bool ReadBoth(const CommandLineOptions& options, ReadFiles& files, std::FILE* err)
{
    const std::string* paths[2] = {&options.firstPath, &options.secondPath};
    bool readable = true;
    for (int side = 0; side < 2; ++side) {
        try {
            // The comparison ends with the program: the files may be mapped.
            files.original[side] = ReadFileText(paths[side]->c_str(), -1, side, true);
            if (files.original[side].missing && !options.newFile) {
                Report(err, *paths[side] + ": " + files.original[side].whyMissing);
                readable = false;
            }
            if (options.tabWidth >= 0)
                files.expanded[side] = ExpandTabs(files.original[side], static_cast<uint32_t>(options.tabWidth));
        } catch (const FileReadError& error) {
            Report(err, *paths[side] + ": " + error.reason);
            readable = false;
        } catch (DiffErrors::Type code) {
            Report(err, *paths[side] + ": " + DiffErrors::GetMessage(code));
            readable = false;
        }
    }
    if (readable && files.original[0].missing && files.original[1].missing) {
        // Even -N needs one file to compare.
        for (int side = 0; side < 2; ++side)
            Report(err, *paths[side] + ": " + files.original[side].whyMissing);
        readable = false;
    }
    return readable;
}

std::string WriteUnified(const CommandLineOptions& options, const DiffResults& results, const ReadFiles& files,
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
        // Expanding tabs never moves a line boundary, so line n of the
        // engine is line n of the file as it is.
        for (int side = 0; side < 2; ++side) {
            const FileText& original = files.original[side];
            originalLines[side].reset(new TextLines(original.data(), original.size));
            if (originalLines[side]->Count() != results.GetLineCount(side))
                return DiffErrors::GetMessage(DiffErrors::TablesInconsistent);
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
std::string WriteOutcome(const CommandLineOptions& options, const DiffResults& results, const ReadFiles& files,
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
    return WriteUnified(options, results, files, out);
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

    ReadFiles files;
    if (!ReadBoth(options, files, err))
        return 2;
    const bool expanding = options.tabWidth >= 0;
    const FileText& first = files.Compared(0, expanding);
    const FileText& second = files.Compared(1, expanding);
    // Equal bytes are equal under every option: only --blocks has anything
    // to say about them, the lines it counts.
    if (options.form != OutputForm::Blocks && first.size == second.size &&
        (first.size == 0 || std::memcmp(first.data(), second.data(), first.size) == 0))
        return 0;
    DiffResults results;
    try {
        results.CompareTexts(options.characters ? DiffResults::Characters : DiffResults::Lines, options.flags,
                             first.data(), first.size, second.data(), second.size);
    } catch (DiffErrors::Type thrown) {
        Report(err, DiffErrors::GetMessage(thrown));
        return 2;
    } catch (...) {
        Report(err, DiffErrors::GetMessage(DiffErrors::Fatal));
        return 2;
    }

    OutputBuffer buffer(out);
    std::string problem;
    try {
        problem = WriteOutcome(options, results, files, buffer);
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
    if (!written || !problem.empty())
        return 2;
    return results.GetResult();
}
