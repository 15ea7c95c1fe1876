#include "merge/line_ending_choice.h"

void AppendMergedLine(const char* text, size_t length, LineEndingChoice choice, std::string& out)
{
    if (choice == kLineEndPreserve) {
        out.append(text, length);
        return;
    }
    // Drop up to two terminator bytes: CR LF, LF CR, a lone CR or a lone LF.
    for (int dropped = 0; dropped < 2 && length > 0; ++dropped) {
        char last = text[length - 1];
        if (last != '\r' && last != '\n')
            break;
        --length;
    }
    out.append(text, length);
    out.append(choice == kLineEndCrLf ? "\r\n" : "\n");
}
