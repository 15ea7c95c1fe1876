/*
 * Writes a unified diff from hunks and line tables: two file headers, then each hunk's header
 * followed by its context, removed and added lines. The cursor for context lines walks the first
 * side only, which relies on BuildHunks hunks where unchanged stretches are equally long on both
 * sides. Helpers find lines 'patch' would split differently, escape header names C-style, and turn
 * a Unix time into a UTC date.
 */
#include "tools/lumaro-diff/unified_diff_writer.h"

#include <cstdio>

namespace {

bool EndsInCarriageReturn(const LineText& line)
{
    return line.size > 0 && line.data[line.size - 1] == '\r';
}

void WriteLine(OutputBuffer& out, char prefix, const LineText& line)
{
    out.Append(prefix);
    out.Append(line.data, line.size);
    // A line that does not end in LF, such as a last line with no terminator, is closed here and
    // marked so the missing newline can be told apart.
    if (line.size == 0 || line.data[line.size - 1] != '\n') {
        static const char kNoNewline[] = "\n\\ No newline at end of file\n";
        out.Append(kNoNewline, sizeof kNoNewline - 1);
    }
}

void WriteHeader(OutputBuffer& out, const char* marker, const std::string& name, const std::string& time)
{
    out.Append(marker, 4);
    out.Append(HeaderName(name));
    if (!time.empty()) {
        out.Append('\t');
        out.Append(time);
    }
    out.Append('\n');
}

// Year, month and day of a day counted from 1970-01-01 (proleptic Gregorian).
void CivilFromDays(int64_t days, int64_t& year, int& month, int& day)
{
    // Trace for day 0: days becomes 719468, era 4, dayOfEra 135080, yearOfEra 369, dayOfYear 306,
    // monthIndex 10, giving 1970-01-01.
    days += 719468;
    const int64_t era = (days >= 0 ? days : days - 146096) / 146097;
    const int64_t dayOfEra = days - era * 146097;
    const int64_t yearOfEra = (dayOfEra - dayOfEra / 1460 + dayOfEra / 36524 - dayOfEra / 146096) / 365;
    const int64_t dayOfYear = dayOfEra - (365 * yearOfEra + yearOfEra / 4 - yearOfEra / 100);
    const int64_t monthIndex = (5 * dayOfYear + 2) / 153;
    day = static_cast<int>(dayOfYear - (153 * monthIndex + 2) / 5 + 1);
    // Month indexes count from March, so indexes 10 and 11 are January and February and belong to
    // the next year.
    month = static_cast<int>(monthIndex < 10 ? monthIndex + 3 : monthIndex - 9);
    year = yearOfEra + era * 400 + (month <= 2 ? 1 : 0);
}

}  // namespace

bool FindLineEndPatchCannotCarry(const std::vector<Hunk>& hunks, const LineTable& first, const LineTable& second,
                                 LinePlace* found)
{
    if (hunks.empty())
        return false;
    const Hunk& last = hunks.back();
    const LineTable* tables[2] = {&first, &second};
    // Only lines up to the end of the last hunk matter: lines after it neither appear in a hunk
    // nor shift a hunk's numbers.
    const uint32_t ends[2] = {last.firstStart + last.firstCount, last.secondStart + last.secondCount};
    for (int side = 0; side < 2; ++side) {
        // Every line from the top is scanned, side 0 before side 1, so the place reported is the
        // earliest one on the first side that has any.
        for (uint32_t line = 0; line < ends[side]; ++line) {
            if (EndsInCarriageReturn(tables[side]->Line(line))) {
                *found = LinePlace{side, line};
                return true;
            }
        }
    }
    return false;
}

std::string HeaderTime(int64_t seconds, int32_t nanoseconds)
{
    int64_t days = seconds / 86400;
    int64_t rest = seconds % 86400;
    // Division truncates toward zero, so a time before 1970 is moved back a day with a positive
    // remainder: -1 gives day -1 at 23:59:59.
    if (rest < 0) {
        rest += 86400;
        --days;
    }
    int64_t year = 0;
    int month = 0;
    int day = 0;
    CivilFromDays(days, year, month, day);
    char text[64];
    std::snprintf(text, sizeof text, "%04lld-%02d-%02d %02d:%02d:%02d.%09d +0000", static_cast<long long>(year), month,
                  day, static_cast<int>(rest / 3600), static_cast<int>(rest / 60 % 60), static_cast<int>(rest % 60),
                  static_cast<int>(nanoseconds));
    return text;
}

std::string HeaderName(const std::string& path)
{
    // Quoting is chosen when the name starts with a double quote or holds any byte below 0x20 or
    // equal to 0x7F; bytes from 0x80 up pass through as they are.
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
                // So byte 0x1B becomes \033 and 0x7F becomes \177.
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
                      const std::string& firstTime, const std::string& secondTime, const std::vector<Hunk>& hunks,
                      const std::vector<DiffBlock>& changes, const LineTable& first, const LineTable& second)
{
    // No hunks means no difference, and then not even the headers are written.
    if (hunks.empty())
        return;
    WriteHeader(out, "--- ", firstName, firstTime);
    WriteHeader(out, "+++ ", secondName, secondTime);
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
            // After a change the cursor resumes just past its removed lines; added lines move
            // nothing on the first side.
            line = change.firstStart + change.firstCount;
        }
        for (const uint32_t end = hunk.firstStart + hunk.firstCount; line < end; ++line) {
            WriteLine(out, ' ', first.Line(line));
        }
    }
}
