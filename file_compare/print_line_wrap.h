#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

// How a printed line is cut into pieces, one printed row each.

// The wrap setting of a printout: bit 0 wraps long lines, bit 1 wraps them
// by character rather than by word.
constexpr int kPrintWrapLines = 1;
constexpr int kPrintWrapByCharacter = 2;

// How many characters of the text, from `start`, fit into the column; -1 when
// the measurement failed.
using PrintTextFit = std::function<int(const std::string& text, uint32_t start)>;

// The offsets at which the line's pieces begin, the first always 0. Without
// wrapping a line is one piece, cut at the column edge when drawn. Every
// piece holds at least one character, so a column narrower than a character
// still moves on.
std::vector<uint32_t> WrapPrintLine(const std::string& text, int wrapSetting, const PrintTextFit& fit);
