#pragma once
// A stand-in for the file comparison view: a top-level window holding two
// bordered panels, their scroll bars, change buttons and line-number fields,
// over results compared from two texts. Window tests build one per test.
#include <windows.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/diff_results.h"
#include "file_compare/file_panel.h"
#include "file_compare/file_panel_border.h"
#include "file_compare/file_panel_host.h"
#include "options/settings_store.h"
#include "shell/common/change_button.h"

class PanelTestWindow : public FilePanelHost {
public:
    // Shown at (0, 0) with the given client size; the borders split it in two
    // side by side, 8 pixels from every edge and 48 apart.
    explicit PanelTestWindow(int width = 800, int height = 600);
    ~PanelTestWindow() override;

    // Compares the two texts and resets both panels as new results do.
    void SetTexts(const std::string& first, const std::string& second, int flags = 0);
    // Drops the results: both panels as before the first comparison.
    void ClearResults();
    // Runs the panels' and borders' layout again after a resize or an option change.
    void Relayout();
    // Pumps every pending message, painting included.
    static void Pump();
    // Writes what the frame shows on screen as a 24-bit BMP (convert it with
    // ImageMagick to look at it).
    bool SaveScreenshot(const std::string& path) const;

    HWND Frame() const { return frame_; }
    CSettingsStore& Store() { return settings_; }

    // FilePanelHost
    const DiffResults* Results() const override { return results_.get(); }
    int ComparisonError() const override { return comparisonError; }
    const CSettingsStore& Settings() const override { return settings_; }
    panel_input::MergeSelection& MergeSelection() override { return merge_; }
    CFilePanel* Panel(int side) const override { return panels_[side].get(); }
    CFilePanelBorder* Border(int side) const override { return borders_[side].get(); }
    HWND FileNameField(int side) const override { return nameFields_[side]; }
    HWND LineNumberField(int side) const override { return lineFields_[side]; }
    bool IsStacked() const override { return stacked; }
    void SetActiveSide(int side) override { activeSide = side; }
    void RedrawLinkingLines() override { ++linkingLinesRedraws; }
    void Compare() override { ++compareCalls; }
    void RegisterIdleHandler(IdleHandler* handler) override;
    void UnregisterIdleHandler(IdleHandler* handler) override;
    int ShowMessage(const std::string& text, UINT style) override;
    int ShowMessageWithHelp(const std::string& text, UINT style, UINT helpContext) override;
    void SetStatusMessage(const std::string& text) override { statusMessages.push_back(text); }

    // What the panels told their host.
    int comparisonError = 0;
    bool stacked = false;
    int activeSide = -1;
    int linkingLinesRedraws = 0;
    int compareCalls = 0;
    std::vector<IdleHandler*> idleHandlers;
    std::vector<std::string> messages;
    std::vector<UINT> messageHelpContexts;  // of the messages that offer help
    std::vector<std::string> statusMessages;

private:
    HWND frame_ = nullptr;
    CSettingsStore settings_;
    std::string texts_[2];
    std::unique_ptr<DiffResults> results_;
    panel_input::MergeSelection merge_;
    std::unique_ptr<CFilePanelBorder> borders_[2];
    std::unique_ptr<CFilePanel> panels_[2];
    std::unique_ptr<CNewFFRWButton> previousButtons_[2];
    std::unique_ptr<CNewFFRWButton> nextButtons_[2];
    HWND nameFields_[2] = {nullptr, nullptr};
    HWND lineFields_[2] = {nullptr, nullptr};
};
