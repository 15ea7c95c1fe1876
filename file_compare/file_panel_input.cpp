#include "file_panel.h"

#include "file_panel_host.h"

// Stubs until input is written.
void CFilePanel::SetSelection(int, int, int, int, bool, bool) {}
void CFilePanel::PlaceCaretQuietly(int) {}
void CFilePanel::GoToLine(int) {}
bool CFilePanel::MoveToBlock(int, bool, bool) { return false; }
bool CFilePanel::ToggleMergeBox(int, bool, int, int) { return false; }
void CFilePanel::ShowContextMenu(POINT) {}
bool CFilePanel::OnIdleTick() { return true; }
void CFilePanel::OnKeyDown(WPARAM) {}
void CFilePanel::OnLeftButtonDown(int, int) {}
void CFilePanel::OnMouseMove(int, int) {}
void CFilePanel::OnLeftButtonUp() {}
bool CFilePanel::OnSetCursor() { return false; }
void CFilePanel::OnSetFocus() {}
void CFilePanel::OnKillFocus() {}
void CFilePanel::PlaceCaret() {}
void CFilePanel::MakeSelectionVisible(bool) {}
void CFilePanel::HitTest(int, int, bool) {}
void CFilePanel::InvalidateSelection() {}
void CFilePanel::WriteLineNumberField() {}
