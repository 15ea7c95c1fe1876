#pragma once
#include <string>

class FolderResultsModel;

// The rows the folder list shows, as text: one line per shown row in display
// order, as lumaro-diff -r prints it (DEPTH, FIRST STATE, SECOND STATE,
// PATH, tab-separated), with a further "\tselected" on selected rows. The
// list answers WM_GETTEXT with it, for screen readers and tests.
std::string FolderListText(const FolderResultsModel& model);
