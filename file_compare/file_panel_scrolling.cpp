#include "file_panel.h"

#include "file_panel_host.h"

// Stubs until scrolling is written.
void CFilePanel::UpdateScrollBars() {}
void CFilePanel::OnVerticalScroll(int, int) {}
void CFilePanel::OnHorizontalScroll(int, int) {}
void CFilePanel::ScrollToLinked(int, int) {}
void CFilePanel::LinkOtherPanel() {}
void CFilePanel::OnMouseWheel(int) {}
void CFilePanel::ScrollContents(int, int) {}
void CFilePanel::SetVerticalBarPosition() {}
void CFilePanel::SetHorizontalBarPosition() {}
void CFilePanel::InvalidateMergeBoxColumn() {}
