#pragma once
#include <cstdio>

#include "tools/lumaro-diff/command_line_options.h"

// Compares two folder trees with the folder comparison job, on its worker
// thread, and writes one line per published row, then a message for each
// folder or file that could not be listed or read. Returns the exit status:
// 0 when every row is unchanged or a folder, 1 otherwise, 2 when anything
// could not be listed or read.
int RunFolderComparison(const CommandLineOptions& options, FILE* out, FILE* err);
