#include "file_panel.h"

#include "file_panel_host.h"

// Stubs until creation, fonts and painting are written.
bool CFilePanel::LineSettings::ExpandTabs() const { return false; }
int32_t CFilePanel::LineSettings::ExpandTabsTo() const { return 4; }
bool CFilePanel::LineSettings::HideCRLF() const { return true; }
bool CFilePanel::HasLines() const { return false; }
int CFilePanel::LineCount() const { return 0; }
void CFilePanel::ResetView(bool) {}
int CFilePanel::OnCreate() { return 0; }
void CFilePanel::OnDestroy() {}
void CFilePanel::OnSize(int width, int height) { clientWidth_ = width; clientHeight_ = height; }
void CFilePanel::OnPaint() { PAINTSTRUCT paint; BeginPaint(Handle(), &paint); EndPaint(Handle(), &paint); }
void CFilePanel::CreateStyleFonts() {}
void CFilePanel::DeleteStyleFonts() {}
void CFilePanel::MeasureLineHeight() {}
void CFilePanel::PaintLines(HDC) {}
void CFilePanel::DrawMergeOverlay(HDC) {}
void CFilePanel::RedrawMergeOverlay() {}
bool CFilePanel::OptionOn(int) const { return false; }
bool CFilePanel::PrepareLine(int) { return false; }
int CFilePanel::WidthTo(int, int, HDC) { return 0; }
