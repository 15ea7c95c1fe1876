/*
 * Splits what remains of the command line into at most two paths, and tests whether a path names a
 * folder.
 */
#include "shell/file_arguments.h"

#include "foundation/path_names.h"

namespace {

// Reads one argument starting at position (after skipping spaces) and leaves
// position just past it.
std::string ReadArgument(const std::string& text, size_t& position)
{
    // Only spaces separate arguments; tabs are kept as part of an argument.
    while (position < text.size() && text[position] == ' ')
        ++position;
    std::string argument;
    bool quoted = false;
    // Example: "my a.txt" b.txt reads my a.txt, then b.txt. A quote left open runs to the end of
    // the text, spaces included.
    for (; position < text.size(); ++position) {
        const char c = text[position];
        if (c == '"') {
            quoted = !quoted;
        } else if (c == ' ' && !quoted) {
            break;
        } else {
            argument += c;
        }
    }
    return argument;
}

}  // namespace

FileArguments SplitFileArguments(const std::string& rest)
{
    size_t position = 0;
    FileArguments arguments;
    arguments.first = ReadArgument(rest, position);
    arguments.second = ReadArgument(rest, position);
    return arguments;
}

bool NamesFolder(const std::string& path)
{
    return IsFolderPath(path.c_str());
}
