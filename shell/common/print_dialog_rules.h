#pragma once
#include <string>

// What the print dialog's fields and spins do, without the dialog.

// The to-page field: a page number, or "End" for 0 (print to the end).
std::string ToPageText(int page);
// A page field read as atoi reads it: "End" gives 0.
int ReadPageNumber(const std::string& text);

// One spin step; delta is the up-down control's proposed change, negative
// for the up arrow (the spins keep the inverted default range).
std::string StepToPage(const std::string& text, int delta);     // "End" below 1
std::string StepMargin(const std::string& text, int delta);     // 0.25 a step, 0.00 to 8.00
std::string StepTextScale(const std::string& text, int delta);  // 10 a step, 10 to 200 percent
std::string MarginText(double margin);

constexpr double kMaximumPrintMargin = 8.0;
constexpr int kMinimumPrintScale = 10;
constexpr int kMaximumPrintScale = 200;

// The wrap setting (wrap kind x 2 + wrap long lines), and how its three
// controls show it; a negative setting disables them (folder printing).
int ComposeWrapSetting(int wrapKind, bool wrapLongLines);
struct PrintWrapControls {
    bool enabled = false;  // the wrap check box and the changes-only check box
    bool wrapLongLines = false;
    bool kindEnabled = false;
    int wrapKind = -1;  // 0 word, 1 character
};
PrintWrapControls DescribeWrapControls(int wrapSetting);
