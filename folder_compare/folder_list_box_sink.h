#pragma once
#include "folder_compare/folder_list_file_node.h"

// What the folder list tells its owner (the folder comparison view).
class CFolderListBoxSink {
public:
    virtual ~CFolderListBoxSink() = default;
    virtual void OnListLayoutChanged(FolderListFileNode* row) = 0;  // rows expanded or collapsed
    virtual void OnOpenRequest(FolderListFileNode* row) = 0;        // double-click on a row
    virtual void OnOpenSelected() = 0;                              // Ctrl+Enter
};
