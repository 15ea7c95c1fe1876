#include "file_panel.h"

#include "file_panel_host.h"

// Stub until copying is written.
void CFilePanel::Copy() {}
