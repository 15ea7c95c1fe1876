#include "tools/lumaro-diff/unified_diff_writer.h"

namespace {

bool EndsInCarriageReturn(const LineText& line)
{
    return line.size > 0 && line.data[line.size - 1] == '\r';
}

void WriteLine(OutputBuffer& out, char prefix, const LineText& line)
{
    out.Append(prefix);
    out.Append(line.data, line.size);
    if (line.size == 0 || line.data[line.size - 1] != '\n') {
        static const char kNoNewline[] = "\n\\ No newline at end of file\n";
        out.Append(kNoNewline, sizeof kNoNewline - 1);
    }
}

void WriteHeader(OutputBuffer& out, const char* marker, const std::string& name)
{
    out.Append(marker, 4);
    out.Append(HeaderName(name));
    out.Append('\n');
}

}  // namespace

bool FindLineEndPatchCannotCarry(const std::vector<Hunk>& hunks, const LineTable& first, const LineTable& second,
                                 LinePlace* found)
{
    if (hunks.empty())
        return false;
    const Hunk& last = hunks.back();
    const LineTable* tables[2] = {&first, &second};
    const uint32_t ends[2] = {last.firstStart + last.firstCount, last.secondStart + last.secondCount};
    for (int side = 0; side < 2; ++side) {
        for (uint32_t line = 0; line < ends[side]; ++line) {
            if (EndsInCarriageReturn(tables[side]->Line(line))) {
                *found = LinePlace{side, line};
                return true;
            }
        }
    }
    return false;
}

std::string HeaderName(const std::string& path)
{
    bool quote = !path.empty() && path[0] == '"';
    for (char c : path) {
        const unsigned char u = static_cast<unsigned char>(c);
        if (u < 0x20 || u == 0x7F)
            quote = true;
    }
    if (!quote)
        return path;
    std::string quoted = "\"";
    for (char c : path) {
        const unsigned char u = static_cast<unsigned char>(c);
        switch (c) {
        case '\n': quoted += "\\n"; break;
        case '\r': quoted += "\\r"; break;
        case '\t': quoted += "\\t"; break;
        case '\\': quoted += "\\\\"; break;
        case '"': quoted += "\\\""; break;
        default:
            if (u < 0x20 || u == 0x7F) {
                // Three octal digits, as C and 'patch' read them.
                quoted += '\\';
                quoted += static_cast<char>('0' + (u >> 6));
                quoted += static_cast<char>('0' + ((u >> 3) & 7));
                quoted += static_cast<char>('0' + (u & 7));
            } else {
                quoted += c;
            }
        }
    }
    quoted += '"';
    return quoted;
}

void WriteUnifiedDiff(OutputBuffer& out, const std::string& firstName, const std::string& secondName,
                      const std::vector<Hunk>& hunks, const std::vector<DiffBlock>& changes, const LineTable& first,
                      const LineTable& second)
{
    if (hunks.empty())
        return;
    WriteHeader(out, "--- ", firstName);
    WriteHeader(out, "+++ ", secondName);
    for (const Hunk& hunk : hunks) {
        out.Append(HunkHeader(hunk));
        uint32_t line = hunk.firstStart;
        for (size_t c = hunk.changeBegin; c < hunk.changeEnd; ++c) {
            const DiffBlock& change = changes[c];
            for (; line < change.firstStart; ++line)
                WriteLine(out, ' ', first.Line(line));
            for (uint32_t i = 0; i < change.firstCount; ++i)
                WriteLine(out, '-', first.Line(change.firstStart + i));
            for (uint32_t i = 0; i < change.secondCount; ++i)
                WriteLine(out, '+', second.Line(change.secondStart + i));
            line = change.firstStart + change.firstCount;
        }
        for (const uint32_t end = hunk.firstStart + hunk.firstCount; line < end; ++line) {
            WriteLine(out, ' ', first.Line(line));
        }
    }
}
