#pragma once
#include <windows.h>
#include <ole2.h>
#include <shellapi.h>

#include <string>
#include <vector>

// The files of a drop, in drop order, with every shortcut replaced by its
// target (owner parents any window the shortcut search shows). Empty when
// the data holds no file list.
std::vector<std::string> GetDroppedFiles(IDataObject* data, HWND owner = nullptr);
// The same for the handle of WM_DROPFILES; the caller still ends the drop
// (DragFinish).
std::vector<std::string> GetDroppedFiles(HDROP drop, HWND owner = nullptr);
