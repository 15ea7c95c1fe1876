#pragma once
#include <windows.h>

#include <string>
#include <vector>

// A dialog template built in memory, so tests need no resource file. By
// default the dialog is a child, for the message-only window, the only
// parent that works without a display.
class DialogTemplate {
public:
    static constexpr WORD kButton = 0x0080;
    static constexpr WORD kEdit = 0x0081;

    explicit DialogTemplate(DWORD style = WS_CHILD | DS_CONTROL);
    DialogTemplate& Add(WORD classAtom, DWORD style, WORD id, const std::wstring& text = L"");
    const DLGTEMPLATE* Get() const { return reinterpret_cast<const DLGTEMPLATE*>(words_.data()); }

private:
    void AlignToDword();
    void AddText(const std::wstring& text);

    std::vector<WORD> words_;
};
