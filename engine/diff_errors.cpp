/*
 * Maps error codes to their display texts through a table indexed by the code's value.
 */
#include "engine/diff_errors.h"

namespace {
const char* const kMessages[] = {
    "no error occurred.",
    "Lumaro ran out of memory.",
    "the first file couldn't be found.",
    "the second file couldn't be found.",
    "the first file couldn't be read.",
    "the second file couldn't be read.",
    "Lumaro couldn't get information for first file.",
    "Lumaro couldn't get information for second file.",
    "Lumaro queried results before the engine was run.",
    "Lumaro was found to already be holding difference results.",
    "Lumaro couldn't build the necessary change tables.",
    "Lumaro couldn't locate either file.",
    "The difference engine aborted with a fatal error.",
};
}  // namespace

const char* DiffErrors::GetMessage(Type code)
{
    int index = static_cast<int>(code);
    // Negative or too-large values, such as ones cast from an int, fall back to the Fatal text, so
    // the index stays within the thirteen entries.
    if (index < 0 || index > static_cast<int>(Fatal))
        index = static_cast<int>(Fatal);
    return kMessages[index];
}
