#pragma once
#include <cstdio>

#include "tools/lumaro-diff/command_line_options.h"

// Compares the two files the options name, writes the outcome to `out` and
// any trouble to `err` as "lumaro-diff: <message>". Returns the exit
// status: 0 identical, 1 different, 2 on any error.
int RunComparison(const CommandLineOptions& options, std::FILE* out, std::FILE* err);
