/*
 * Turns the raw contents of a compiled help file's streams into maps, with no window involved.
 * ParseDefines reads a header of #define lines into names and numbers, and ParsePopupTexts uses
 * that map to number the pop-ups of a text file. ParseContextMap pairs a binary list of context
 * numbers and offsets with a block of zero-terminated strings. TopicFileName cuts a stored path
 * down to its last component.
 */
#include "shell/common/help_sources.h"

#include <algorithm>
#include <cstdlib>
#include <sstream>
#include <vector>

namespace help_sources {

namespace {

std::string Trim(const std::string& text)
{
    const char* space = " \t\r\n";
    // All-whitespace text gives an empty string rather than a substring.
    size_t first = text.find_first_not_of(space);
    if (first == std::string::npos)
        return {};
    size_t last = text.find_last_not_of(space);
    return text.substr(first, last - first + 1);
}

bool ParseNumber(const std::string& text, std::uint32_t& number)
{
    if (text.empty())
        return false;
    char* end = nullptr;
    // Base 0 accepts "0x10" as 16, a leading 0 as octal and plain digits as decimal; any trailing
    // character, as in "12abc", rejects the whole word.
    unsigned long value = std::strtoul(text.c_str(), &end, 0);
    if (*end != '\0')
        return false;
    number = static_cast<std::uint32_t>(value);
    return true;
}

std::uint32_t ReadLittleEndian32(const std::string& bytes, size_t at)
{
    std::uint32_t value = 0;
    for (int i = 3; i >= 0; --i)
        value = (value << 8) | static_cast<unsigned char>(bytes[at + static_cast<size_t>(i)]);
    return value;
}

// The text of one pop-up from its lines.
std::string JoinParagraphs(const std::vector<std::string>& lines)
{
    std::string text;
    bool paragraphBreak = false;
    for (const std::string& raw : lines) {
        std::string line = Trim(raw);
        if (line.empty()) {
            // Leading blank lines add nothing, and several blank lines in a row still give one
            // break: lines "a", "b", "", "c" give "a b\n\nc".
            paragraphBreak = !text.empty();
            continue;
        }
        if (!text.empty())
            text += paragraphBreak ? "\n\n" : " ";
        text += line;
        paragraphBreak = false;
    }
    return text;
}

}  // namespace

std::map<std::string, std::uint32_t> ParseDefines(const std::string& header)
{
    std::map<std::string, std::uint32_t> names;
    std::istringstream lines(header);
    std::string line;
    while (std::getline(lines, line)) {
        std::istringstream words(line);
        std::string directive, name, value;
        std::uint32_t number = 0;
        // A line needs at least three words, the first exactly "#define" and the third a whole
        // number; later words are ignored, and a name defined twice keeps its last value.
        if (words >> directive >> name >> value && directive == "#define" && ParseNumber(value, number))
            names[name] = number;
    }
    return names;
}

std::map<std::uint32_t, std::string> ParsePopupTexts(const std::string& text,
                                                     const std::map<std::string, std::uint32_t>& names)
{
    std::map<std::uint32_t, std::string> popups;
    std::istringstream lines(text);
    std::string line;
    bool inTopic = false;
    std::uint32_t current = 0;
    std::vector<std::string> body;
    // Stores the gathered lines under the current number only while inside a recognised topic, and
    // always empties the body; called at each new topic and once at the end.
    auto finish = [&] {
        if (inTopic)
            popups[current] = JoinParagraphs(body);
        body.clear();
    };
    while (std::getline(lines, line)) {
        // The marker must start the line and be followed by one space; a longer line beginning
        // differently is body text.
        if (line.compare(0, 7, ".topic ") == 0) {
            finish();
            std::string key = Trim(line.substr(7));
            auto named = names.find(key);
            // A known name wins over a number. A key that is neither ends the topic, and its lines
            // up to the next marker are dropped. A number seen twice keeps the later text.
            inTopic = named != names.end() || ParseNumber(key, current);
            if (named != names.end())
                current = named->second;
            continue;
        }
        if (inTopic)
            body.push_back(line);
    }
    finish();
    return popups;
}

std::map<std::uint32_t, std::string> ParseContextMap(const std::string& ivb, const std::string& strings)
{
    std::map<std::uint32_t, std::string> topics;
    if (ivb.size() < 4)
        return topics;
    // The first four bytes give the byte count of the pairs, capped at the data present: a count
    // of 16 gives end 20 and pairs at 4 and 12.
    size_t end = std::min<size_t>(ivb.size(), 4 + static_cast<size_t>(ReadLittleEndian32(ivb, 0)));
    // A trailing partial pair shorter than 8 bytes is not read.
    for (size_t at = 4; at + 8 <= end; at += 8) {
        std::uint32_t context = ReadLittleEndian32(ivb, at);
        size_t offset = ReadLittleEndian32(ivb, at + 4);
        // Offsets beyond the strings block leave that number out of the map.
        if (offset >= strings.size())
            continue;
        size_t stop = strings.find('\0', offset);
        // Without a terminator the string runs to the end of the block.
        topics[context] = strings.substr(offset, stop == std::string::npos ? std::string::npos : stop - offset);
    }
    return topics;
}

std::string TopicFileName(const std::string& storedPath)
{
    // Either slash counts: "a\\b/c.htm" gives "c.htm", and a path with none is returned whole.
    size_t slash = storedPath.find_last_of("/\\");
    return slash == std::string::npos ? storedPath : storedPath.substr(slash + 1);
}

}  // namespace help_sources
