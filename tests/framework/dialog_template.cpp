#include "tests/framework/dialog_template.h"

#include <cstring>

namespace {

template <typename T>
void AddStruct(std::vector<WORD>& words, const T& value)
{
    static_assert(sizeof(T) % sizeof(WORD) == 0, "whole words");
    const size_t at = words.size();
    words.resize(at + sizeof(T) / sizeof(WORD));
    std::memcpy(&words[at], &value, sizeof(T));
}

}  // namespace

DialogTemplate::DialogTemplate(DWORD style)
{
    // DLGTEMPLATE is 18 bytes; written field by field to keep it packed.
    AddStruct(words_, style);
    AddStruct(words_, DWORD{0});  // extended style
    words_.push_back(0);          // item count, counted up by Add
    for (int i = 0; i < 4; ++i)
        words_.push_back(i < 2 ? 0 : 100);  // x, y, cx, cy
    words_.push_back(0);                    // no menu
    words_.push_back(0);                    // standard class
    words_.push_back(0);                    // no title
}

DialogTemplate& DialogTemplate::Add(WORD classAtom, DWORD style, WORD id, const std::wstring& text)
{
    AlignToDword();
    AddStruct(words_, DWORD{style | WS_CHILD | WS_VISIBLE});
    AddStruct(words_, DWORD{0});
    const WORD geometry[4] = {0, 0, 60, 12};
    for (WORD value : geometry)
        words_.push_back(value);
    words_.push_back(id);
    words_.push_back(0xFFFF);
    words_.push_back(classAtom);
    AddText(text);
    words_.push_back(0);  // no creation data
    ++words_[4];          // DLGTEMPLATE::cdit
    return *this;
}

void DialogTemplate::AlignToDword()
{
    if (words_.size() % 2)
        words_.push_back(0);
}

void DialogTemplate::AddText(const std::wstring& text)
{
    for (wchar_t c : text)
        words_.push_back(static_cast<WORD>(c));
    words_.push_back(0);
}
