#pragma once
#include <string>

// Message 3008, "Cannot find the string '...'.", shown by a searched window
// when the Find dialog's text is nowhere (string resource IDS_CANNOT_FIND_STRING,
// also its help context). The text goes in as it is, never read as a format.
std::string TextNotFoundMessage(const std::string& findText);
