#pragma once
#include <cstdint>
#include <map>
#include <string>

// Reading what the compiled help file holds, without any window: its map of
// numbered topics and its text pop-ups.
namespace help_sources {

// "#define NAME NUMBER" lines (decimal or 0x hexadecimal) by name.
std::map<std::string, std::uint32_t> ParseDefines(const std::string& header);

// A text pop-up file: ".topic NAME" (a name of `names`, or a number) begins
// a pop-up, the lines up to the next ".topic" are its text. Lines of one
// paragraph are joined with a space, paragraphs with an empty line.
std::map<std::uint32_t, std::string> ParsePopupTexts(const std::string& text,
                                                     const std::map<std::string, std::uint32_t>& names);

// The help file's context map: "#IVB" holds its byte count and then pairs of
// 32-bit little-endian numbers (context, offset into "#STRINGS"), where each
// offset names a zero-terminated topic path.
std::map<std::uint32_t, std::string> ParseContextMap(const std::string& ivb, const std::string& strings);

// The topic's file name inside the help file: the stored path after its
// last slash, so that a path the compiler stored with the folder it ran in
// still names the topic at the file's root.
std::string TopicFileName(const std::string& storedPath);

}  // namespace help_sources
