#pragma once
#include <string>
#include <vector>

#include "framework/app_base.h"

// An application object that records what modal UI asks of it: message
// boxes are answered IDOK at once, and window enabling is only logged.
class TestApp : public AppBase {
public:
    struct Box {
        std::string text;
        UINT style;
    };

    int DoMessageBox(const std::string& text, UINT style, UINT helpContext) override
    {
        (void)helpContext;
        boxes.push_back({text, style});
        return IDOK;
    }
    void EnableAllWindows(bool enable) override { enableCalls.push_back(enable); }

    std::vector<std::string> BoxTexts() const
    {
        std::vector<std::string> texts;
        for (const Box& box : boxes)
            texts.push_back(box.text);
        return texts;
    }

    std::vector<Box> boxes;
    std::vector<bool> enableCalls;

protected:
    bool InitInstance() override { return true; }
};
