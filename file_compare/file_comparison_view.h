#pragma once
#include <string>

#include "view.h"

class CFileComparisonDoc;

// The file comparison window's view: two file-name fields above a plain
// side-by-side listing of the two files, each line in the colour of its state.
class CFileComparisonView : public View {
public:
    CFileComparisonDoc* GetComparisonDocument() const;

    // Fills the two file-name fields.
    void SetFilePaths(const std::string& first, const std::string& second);
    // Compares the files named in the fields.
    void StartComparison();

    void OnInitialUpdate() override;
    void OnUpdate(View* sender, long hint) override;
    bool OnCommand(UINT id) override;
    bool OnUpdateCommand(CommandState& state) override;

protected:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

private:
    void CreateFields();
    void LayOutFields();
    void Paint(HDC dc);

    HWND firstField_ = nullptr;
    HWND secondField_ = nullptr;
    HFONT font_ = nullptr;
    int fieldHeight_ = 22;
};
