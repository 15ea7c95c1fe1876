#pragma once
#include <string>
#include <vector>

// Why a merged file could not be written, as the save reports it: a cause
// number (2 file not found, 3 bad path, 4 too many open files, 5 access
// denied, 6 invalid handle, 8 no more folder entries, 11 sharing violation,
// 12 locking violation, 13 disk full, 1 anything else) and its text.
int SaveFailureCause(unsigned long systemError);
const char* SaveFailureCauseText(int cause);
// "Couldn't save the file: " followed by the cause's text.
std::string SaveFailureMessage(int cause);

// A numbered message's text with its %s and %d filled in order from values
// ("%%" stays one "%"); a pattern asking for more values gets empty ones.
std::string FillMessagePattern(const std::string& pattern, const std::vector<std::string>& values);
