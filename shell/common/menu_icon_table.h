#pragma once

// Which image of the menu-icon strip (bitmap 6004) stands beside a command's
// menu item. Index 0 is the check mark: it and kMenuIconNone mean the item
// has no picture of its own and shows the check mark only while checked;
// kMenuIconNone also leaves the image area flat when the item is selected.
constexpr int kMenuIconNone = -1;
constexpr int kMenuIconCheckMark = 0;

// The image index of `commandId`, or false for a command the table does not
// list (its item stays a plain menu item).
bool FindMenuIcon(unsigned commandId, int& imageIndex);
