#pragma once
#include <windows.h>

#include <string>

#include "file_compare/merge_boxes.h"

class CFilePanel;
class CFilePanelBorder;
class CSettingsStore;
class DiffResults;
class IdleHandler;

// What the panels, their borders and the linking-lines window need of the
// file comparison view that owns them. The view implements it; tests give
// the windows a small stand-in.
class FilePanelHost {
public:
    virtual ~FilePanelHost() = default;

    // The current comparison results, or null while there are none.
    virtual const DiffResults* Results() const = 0;
    // The comparison error of the last comparison (DiffErrors::Type).
    virtual int ComparisonError() const = 0;
    virtual const CSettingsStore& Settings() const = 0;

    // The two merge selection vectors, one byte per block and side.
    virtual panel_input::MergeSelection& MergeSelection() = 0;

    // Children of the view by side (0 first file, 1 second file); null until
    // created.
    virtual CFilePanel* Panel(int side) const = 0;
    virtual CFilePanelBorder* Border(int side) const = 0;
    virtual HWND FileNameField(int side) const = 0;
    virtual HWND LineNumberField(int side) const = 0;

    // Panels stacked one above the other rather than side by side.
    virtual bool IsStacked() const = 0;
    // Records the side whose panel or field had the focus last.
    virtual void SetActiveSide(int side) = 0;
    // Invalidates the linking-lines window and repaints it at once.
    virtual void RedrawLinkingLines() = 0;
    // Compares the files named in the two file-name fields.
    virtual void Compare() = 0;

    // The application's idle ticker (drag-selection keeps growing while the
    // pointer is held outside a panel).
    virtual void RegisterIdleHandler(IdleHandler* handler) = 0;
    virtual void UnregisterIdleHandler(IdleHandler* handler) = 0;

    // A message box in the application's style; returns the button chosen.
    virtual int ShowMessage(const std::string& text, UINT style) = 0;
    // The same, whose Help shows the topic of `helpContext` (a string's number).
    virtual int ShowMessageWithHelp(const std::string& text, UINT style, UINT helpContext);
    // The main frame's status bar message (search results).
    virtual void SetStatusMessage(const std::string& text);
};
