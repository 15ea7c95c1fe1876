#include "file_panel_drop_target.h"

// Stub until dropping is written.
