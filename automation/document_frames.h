#pragma once
#include <windows.h>

class Document;
class FrameWindow;

// What the automation objects do to the frames that show a document.

// Shown if hidden, restored if minimised, then brought to the top and
// activated (an MDI child within its main frame, which comes forward too).
void BringFrameForward(FrameWindow* frame);
// True when the frame of at least one of the document's views is visible.
bool AnyViewFrameVisible(const Document* document);
// ShowWindow with command on the frame of every view.
void ShowViewFrames(const Document* document, int command);
// Posts WM_CLOSE to the frame of every view.
void PostCloseToViewFrames(const Document* document);
// Sends an MDI message (WM_MDIMAXIMIZE, WM_MDIRESTORE) about the frame of
// every view to the MDI client that holds it.
void SendMdiMessageForViewFrames(const Document* document, UINT message);
// The first view's frame, or null.
FrameWindow* FirstViewFrame(const Document* document);
