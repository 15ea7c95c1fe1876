#pragma once
// An independent, deliberately plain model of the comparison: its own line
// splitter and normaliser, classes by string, and the search written as
// directly as possible with recursion. Tests compare the engine's marks and
// blocks with it, and count a longest common subsequence with dynamic
// programming to check minimality.
#include <cstdint>
#include <string>
#include <vector>

namespace reference {

struct Line {
    std::string full;      // bytes including the terminator
    std::string compared;  // what equality looks at, normalised under the flags
    int terminator = 0;    // 0, 1 or 2 bytes
};

std::vector<Line> SplitLines(const std::string& text, int flags);

// Items of each side as the search sees them: line classes, or bytes.
struct Items {
    std::vector<std::string> first, second;
};
Items TextItems(const std::string& a, const std::string& b, int flags);
Items CharItems(const std::string& a, const std::string& b);

// Final marks (0..3) of both sides as the engine of the given kind produces them.
struct Marks {
    std::vector<uint8_t> first, second;
};
Marks ComputeMarks(int kind, const std::string& a, const std::string& b, int flags);

// Length of a longest common subsequence of two item lists.
size_t LcsLength(const std::vector<std::string>& x, const std::vector<std::string>& y);

}  // namespace reference
