/*
 * Turns field text into stepped text for the print dialog's spins, and packs the wrap options into
 * one integer. Values are read with atoi and atof, so text they cannot parse counts as 0.
 */
#include "shell/common/print_dialog_rules.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>

std::string ToPageText(int page)
{
    return page > 0 ? std::to_string(page) : std::string("End");
}

int ReadPageNumber(const std::string& text)
{
    return std::atoi(text.c_str());
}

std::string StepToPage(const std::string& text, int delta)
{
    // delta is subtracted because the up arrow proposes -1. A result of 0 or below shows "End".
    return ToPageText(ReadPageNumber(text) - delta);
}

std::string MarginText(double margin)
{
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%.2f", margin);
    return buffer;
}

std::string StepMargin(const std::string& text, int delta)
{
    const double margin = std::atof(text.c_str()) - delta * 0.25;
    // An up step on "7.90" gives 8.15, which is clamped and shown as "8.00".
    return MarginText(std::clamp(margin, 0.0, kMaximumPrintMargin));
}

std::string StepTextScale(const std::string& text, int delta)
{
    const int scale = std::atoi(text.c_str()) - delta * 10;
    return std::to_string(std::clamp(scale, kMinimumPrintScale, kMaximumPrintScale));
}

int ComposeWrapSetting(int wrapKind, bool wrapLongLines)
{
    return wrapKind * 2 + (wrapLongLines ? 1 : 0);
}

PrintWrapControls DescribeWrapControls(int wrapSetting)
{
    PrintWrapControls controls;
    if (wrapSetting < 0)
        return controls;
    controls.enabled = true;
    controls.wrapLongLines = (wrapSetting & 1) != 0;
    controls.kindEnabled = controls.wrapLongLines;
    controls.wrapKind = (wrapSetting & 2) ? 1 : 0;
    return controls;
}
