#pragma once
#include <cstddef>
#include <string_view>

// Where Ctrl+Left and Ctrl+Right stop in a file or folder name field: just
// after a path separator ("\" or "/"), or at either end of the text. Both
// move at least one character unless they are at the end already.
// Positions count the field's characters (UTF-16 units on Windows).
size_t PreviousPathStop(std::wstring_view text, size_t from);
size_t NextPathStop(std::wstring_view text, size_t from);
