#pragma once
#include "foundation/kx_string.h"

// Paths as the windows show them: backslashes, with slashes and a drive's
// colon also taken as separators. Null texts count as empty.

// Splits at the last backslash, else the last slash, else the first colon; the
// separator belongs to neither part. Without any, folder is empty and name is
// the whole path. "C:\Data\a.txt" gives "C:\Data" and "a.txt".
void SplitPath(const char* path, KxString& folder, KxString& name);

// folder, a backslash unless folder is empty or ends in a backslash, slash or
// colon, then name.
KxString JoinPath(const char* folder, const char* name);

// The last byte is a backslash or slash.
bool EndsWithSeparator(const char* path);

// Not empty, and either ends with a separator or names an existing folder.
bool IsFolderPath(const char* path);
