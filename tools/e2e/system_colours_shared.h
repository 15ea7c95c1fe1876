#pragma once
#include <windows.h>

// What set_system_colours.exe hands the hook it loads into the program under
// test: Wine keeps each process's system colours to itself, so a change made
// by another process reaches the program's windows as WM_SYSCOLORCHANGE but
// not its GetSysColor. The hook makes the change inside the program.
constexpr char kSystemColoursMapping[] = "LumaroE2eSystemColours";
constexpr char kSystemColoursDone[] = "LumaroE2eSystemColoursDone";
constexpr int kMaxSystemColours = 8;

struct SystemColoursRequest {
    int count;
    int indexes[kMaxSystemColours];
    COLORREF colours[kMaxSystemColours];
};
