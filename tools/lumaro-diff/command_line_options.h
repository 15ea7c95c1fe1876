#pragma once
#include <string>
#include <vector>

#include "options/settings_slots.h"

// How the outcome of a comparison is written.
enum class OutputForm { Unified, Blocks, Brief };

// What the command line asks for.
struct CommandLineOptions {
    int flags = 0;            // DiffConstants::Flags
    int tabWidth = -1;        // below 0: the files are compared as they are
    bool newFile = false;     // -N: a missing file is compared as empty
    bool characters = false;  // the byte engine instead of the line engine
    OutputForm form = OutputForm::Unified;
    int context = 3;  // lines of context around unified hunks
    // Folder mode (-r): the two operands are folders, compared as the folder
    // comparison window compares them.
    bool folders = false;
    bool quick = false;         // time and size only; the default is thorough
    bool recurse = true;        // --no-recurse clears it
    std::string ignoreFilter;   // --ignore=PATTERNS; empty when not in use
    std::string includeFilter;  // --include=PATTERNS; empty when not in use
    bool showHelp = false;
    bool showVersion = false;
    std::string firstPath;
    std::string secondPath;
};

struct ParsedCommandLine {
    CommandLineOptions options;
    std::string error;  // empty when the arguments are valid
};

// Parses the arguments that follow the program name.
ParsedCommandLine ParseCommandLine(const std::vector<std::string>& arguments);

// The text --help prints.
const char* HelpText();
