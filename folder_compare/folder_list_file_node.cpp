/*
 * Reads and writes a row's hidden and expanded state through the real items of its entry pair and
 * skips any side that is not real. A row is visible unless one of its real items is hidden, open
 * when it is visible and either item is expanded, and shown when it is visible and every ancestor
 * is open.
 */
#include "folder_compare/folder_list_file_node.h"

FolderItem* FolderListFileNode::FirstReal() const
{
    // A side counts only when the pair exists and that side is real.
    return pair_ && pair_->FirstIsReal() ? pair_->first : nullptr;
}

FolderItem* FolderListFileNode::SecondReal() const
{
    return pair_ && pair_->SecondIsReal() ? pair_->second : nullptr;
}

bool FolderListFileNode::IsVisible() const
{
    const FolderItem* first = FirstReal();
    const FolderItem* second = SecondReal();
    // A hidden item on either side hides the row; a row with no real item is visible.
    return !(first && first->IsHidden()) && !(second && second->IsHidden());
}

bool FolderListFileNode::IsOpen() const
{
    const FolderItem* first = FirstReal();
    const FolderItem* second = SecondReal();
    // Either side being expanded opens the row, whereas IsExpanded below looks only at the first
    // real item when there is one.
    bool expanded = (first && first->IsExpanded()) || (second && second->IsExpanded());
    return expanded && IsVisible();
}

bool FolderListFileNode::IsExpanded() const
{
    // The second item is consulted only when there is no first real item.
    if (const FolderItem* first = FirstReal())
        return first->IsExpanded();
    const FolderItem* second = SecondReal();
    return second && second->IsExpanded();
}

void FolderListFileNode::SetExpanded(bool expanded)
{
    if (FolderItem* first = FirstReal())
        first->SetFlag(FolderItem::kExpanded, expanded);
    if (FolderItem* second = SecondReal())
        second->SetFlag(FolderItem::kExpanded, expanded);
}

void FolderListFileNode::SetItemsHidden(bool hidden)
{
    if (FolderItem* first = FirstReal())
        first->SetFlag(FolderItem::kHidden, hidden);
    if (FolderItem* second = SecondReal())
        second->SetFlag(FolderItem::kHidden, hidden);
}

bool FolderListFileNode::IsShown() const
{
    if (!IsVisible())
        return false;
    // One closed ancestor anywhere up the chain keeps the row off screen.
    for (const CListNode* ancestor = GetParentNode(); ancestor; ancestor = ancestor->GetParentNode()) {
        if (!ancestor->IsOpen())
            return false;
    }
    return true;
}
