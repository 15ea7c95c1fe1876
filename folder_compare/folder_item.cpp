/*
 * Links a child at the end of its parent's list of children, and tests whether a relative path
 * names a folder.
 */
#include "folder_compare/folder_item.h"

void FolderItem::AppendChild(FolderItem* child)
{
    child->parent = this;
    child->previousSibling = lastChild;
    child->nextSibling = nullptr;
    if (lastChild)
        lastChild->nextSibling = child;
    else
        firstChild = child;
    lastChild = child;
}

bool IsFolderPath(const std::string& path)
{
    return !path.empty() && (path.back() == '\\' || path.back() == '/');
}
