#pragma once
#include <string>

// Temporary names beside a file being saved: the target's folder (everything
// up to its last backslash, slash or colon) followed by "tmp" and a number.

// Finds a name that does not exist yet, counting on from the program run's
// counter (tmp1, tmp2, ... across every save of the run), at most 100 tries.
// Returns 0 and the free name; otherwise an errno value (that of the failing
// existence check, or EACCES when 100 names all exist), and name is the last
// name tried.
int MakeTempName(const std::string& target, std::string& name);

// The same with a counter of the caller's.
int MakeTempName(const std::string& target, unsigned& counter, std::string& name);

// The folder part a temporary name starts with ("" when there is none).
std::string TempNameFolder(const std::string& target);
