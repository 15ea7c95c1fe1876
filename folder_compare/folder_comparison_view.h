#pragma once
#include "framework/view.h"

// The folder comparison window's view: the two folder names being compared.
class CFolderComparisonView : public View {
public:
    void OnUpdate(View* sender, long hint) override;

protected:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
};
