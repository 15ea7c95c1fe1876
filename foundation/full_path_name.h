#pragma once
#include <string>

// The full path of a name given relative to the working folder (the
// system's GetFullPathName: drive, folder, "." and ".." resolved). An empty
// name, or one the system cannot resolve, comes back as it is.
std::string FullPathName(const std::string& path);
