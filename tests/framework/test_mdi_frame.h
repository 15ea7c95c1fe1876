#pragma once
// A bare MDI frame and its children for window tests: plain window classes,
// no resources. The frames delete themselves when their windows go.
#include <windows.h>

#include "framework/mdi_child_frame.h"
#include "framework/mdi_frame.h"

namespace test_mdi {

constexpr char kMainClass[] = "LumaroTest::MdiMain";
constexpr char kChildClass[] = "LumaroTest::MdiChild";

inline void RegisterPlainClass(const char* name)
{
    WNDCLASSA windowClass{};
    windowClass.lpfnWndProc = DefWindowProcA;
    windowClass.hInstance = GetModuleHandleA(nullptr);
    windowClass.hCursor = LoadCursor(nullptr, IDC_ARROW);
    windowClass.lpszClassName = name;
    RegisterClassA(&windowClass);
}

// A 600 x 400 frame, not shown; null when it could not be made.
inline MdiFrame* CreateFrame()
{
    RegisterPlainClass(kMainClass);
    RegisterPlainClass(kChildClass);
    auto* frame = new MdiFrame;
    if (!frame->LoadFrame(1, WS_OVERLAPPEDWINDOW | WS_CLIPCHILDREN, nullptr, nullptr, kMainClass)) {
        delete frame;
        return nullptr;
    }
    SetWindowPos(frame->Handle(), nullptr, 0, 0, 600, 400, SWP_NOZORDER | SWP_NOACTIVATE);
    return frame;
}

inline MdiChildFrame* AddChild(MdiFrame* frame)
{
    auto* child = new MdiChildFrame;
    if (!child->LoadFrame(2, WS_OVERLAPPEDWINDOW, frame, nullptr, kChildClass)) {
        delete child;
        return nullptr;
    }
    return child;
}

}  // namespace test_mdi
