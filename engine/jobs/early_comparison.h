#pragma once
#include <string>

#include "engine/comparison_request.h"

// The comparison of the two files named on the command line, started before
// any window exists: building the windows then costs the user no time. The
// first comparison job takes it over when it asks for the same files with the
// same flags; any other job just lets it go.
namespace early_comparison {

// Starts comparing (full path names). Does nothing when one is running.
void Start(const std::string& first, const std::string& second, int flags);

// Called by the first job to run: when the early comparison matches the
// request, waits for it and moves its results, error and result into the
// request and returns true. Otherwise (or when there is none) returns false.
// Either way the early comparison is gone afterwards.
bool TakeOver(ComparisonRequest& request, int flags);

// Waits for an early comparison that no job took over, and frees it.
void Discard();

}  // namespace early_comparison
