#pragma once
#include <cstdint>
#include <string>
#include <vector>

// When the folder worker tells the window what it has done. Every report is
// a round trip to the window's thread, and under Wine one costs about a
// millisecond of the system's time, more than listing or comparing a small
// file: telling the window of every 8 rows made a folder of 100,000 files
// take five times as long as listing it. So rows are told in batches of at
// least kRowBatch, at most one batch every kInterval milliseconds, and texts
// that would be replaced before anyone could read them are left out.
// Portable: the worker passes its clock (milliseconds, wrapping).
class ReportPacing {
public:
    static constexpr uint32_t kRowBatch = 8;
    static constexpr uint32_t kInterval = 50;       // milliseconds between two batches
    static constexpr uint32_t kTextInterval = 200;  // milliseconds between two passing texts

    // A row was published at `now`: true when the window should be told of
    // the rows not yet told, which the caller then does (the first batch at
    // once, later ones when their interval has passed).
    bool RowPublished(uint32_t now);
    // Rows still to be told.
    uint32_t Untold() const { return untold_; }
    // The window was told of every row at `now`, by RowPublished's answer or
    // by the job's final report.
    void Told(uint32_t now);

    // A passing text (the path being compared) at `now`: true when it should
    // be shown, that is the first one, and later ones when no passing or
    // repeated text has been shown for kTextInterval.
    bool ShowPassing(const std::string& text, uint32_t now);
    // The text of a stage met again and again (each block of new or removed
    // entries): shown the first time, after that like a passing text, and
    // never while the window shows it already.
    bool ShowRepeated(const std::string& text, uint32_t now);
    // A text that is always shown (a stage of the job).
    void Shown(const std::string& text);

private:
    void Showing(const std::string& text, uint32_t now);

    uint32_t untold_ = 0;
    bool told_ = false;
    uint32_t lastTold_ = 0;
    bool passingShown_ = false;
    uint32_t lastPassing_ = 0;
    std::string shown_;
    std::vector<std::string> repeatedMet_;
};
