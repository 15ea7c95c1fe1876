/*
 * Decides when the worker reports. Rows are counted until RowPublished says a batch is due, and
 * then the caller calls Told. Passing and repeated texts share one clock, lastPassing_, which
 * Showing sets for both.
 */
#include "folder_compare/report_pacing.h"

#include <algorithm>

bool ReportPacing::RowPublished(uint32_t now)
{
    ++untold_;
    // The unsigned subtraction still works when the clock wraps. For example, after Told(0), an
    // eighth row at 30 gets false; a row at 50 or later gets true.
    return untold_ >= kRowBatch && (!told_ || now - lastTold_ >= kInterval);
}

void ReportPacing::Told(uint32_t now)
{
    untold_ = 0;
    told_ = true;
    lastTold_ = now;
}

bool ReportPacing::ShowPassing(const std::string& text, uint32_t now)
{
    if (passingShown_ && now - lastPassing_ < kTextInterval)
        return false;
    Showing(text, now);
    return true;
}

bool ReportPacing::ShowRepeated(const std::string& text, uint32_t now)
{
    const bool met = std::find(repeatedMet_.begin(), repeatedMet_.end(), text) != repeatedMet_.end();
    if (!met)
        repeatedMet_.push_back(text);
    else if (text == shown_ || (passingShown_ && now - lastPassing_ < kTextInterval))
        return false;
    Showing(text, now);
    return true;
}

void ReportPacing::Shown(const std::string& text)
{
    shown_ = text;
}

void ReportPacing::Showing(const std::string& text, uint32_t now)
{
    shown_ = text;
    passingShown_ = true;
    lastPassing_ = now;
}
