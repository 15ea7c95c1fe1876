/*
 * Replaces the first %s of the resource string with the text; a string without %s comes back
 * unchanged.
 */
#include "find/not_found_message.h"

#include "framework/resource_text.h"
#include "resources/resource_ids.h"

std::string TextNotFoundMessage(const std::string& findText)
{
    std::string message = LoadResourceText(IDS_CANNOT_FIND_STRING);
    const size_t place = message.find("%s");
    if (place != std::string::npos)
        message.replace(place, 2, findText);
    return message;
}
