/*
 * Keeps the tree links of list rows: parent, both siblings, and first and last child. Every insert
 * and remove updates these links on both ends. Walks come in two kinds: the "shown" walks skip
 * invisible nodes and the children of closed nodes, while the "in order" walks visit every node in
 * pre-order. Counting and navigation go through the virtual getters, so a derived row that
 * overrides them changes every walk.
 */
#include "folder_compare/list_node.h"

// Each deleted child deletes its own subtree in turn. The next sibling is read before the delete
// because the child's memory is gone afterwards.
CListNode::~CListNode()
{
    CListNode* child = firstChild_;
    while (child) {
        CListNode* next = child->nextSibling_;
        delete child;
        child = next;
    }
}

bool CListNode::IsVisible() const
{
    // The base node is always visible and always open; derived rows decide this from their data.
    return true;
}

bool CListNode::IsOpen() const
{
    return true;
}

CListNode* CListNode::GetFirstVisibleChild() const
{
    CListNode* child = GetFirstChild();
    if (!child || child->IsVisible())
        return child;
    // When the first child is hidden, the search goes on forward from it; a null result means no
    // child is visible.
    return child->GetNextVisibleSibling();
}

CListNode* CListNode::GetLastVisibleChild() const
{
    CListNode* child = GetLastChild();
    if (!child || child->IsVisible())
        return child;
    return child->GetPrevVisibleSibling();
}

bool CListNode::HasChildren() const
{
    return GetFirstChild() != nullptr;
}

bool CListNode::HasOpenChildren() const
{
    // A closed node reports no open children even when it has visible children.
    return IsOpen() && GetFirstVisibleChild() != nullptr;
}

int CListNode::GetChildCount() const
{
    int count = 0;
    for (CListNode* child = GetFirstChild(); child; child = child->GetNextSibling())
        ++count;
    return count;
}

int CListNode::GetVisibleChildCount() const
{
    if (!IsOpen())
        return 0;
    int count = 0;
    for (CListNode* child = GetFirstVisibleChild(); child; child = child->GetNextVisibleSibling())
        ++count;
    return count;
}

int CListNode::GetShownDescendantCount() const
{
    if (!IsOpen())
        return 0;
    int count = 0;
    // Example: an open node with two visible children, the first of them open with three visible
    // leaves, counts 1+3 + 1+0 = 5.
    for (CListNode* child = GetFirstVisibleChild(); child; child = child->GetNextVisibleSibling())
        count += 1 + child->GetShownDescendantCount();
    return count;
}

bool CListNode::IsDescendantOf(const CListNode* node) const
{
    for (CListNode* ancestor = GetParentNode(); ancestor; ancestor = ancestor->GetParentNode()) {
        if (ancestor == node)
            return true;
    }
    return false;
}

CListNode* CListNode::GetNextVisibleSibling() const
{
    CListNode* sibling = GetNextSibling();
    while (sibling && !sibling->IsVisible())
        sibling = sibling->GetNextSibling();
    return sibling;
}

CListNode* CListNode::GetNextShown() const
{
    if (IsOpen()) {
        if (CListNode* child = GetFirstVisibleChild())
            return child;
    }
    // A node with no visible next sibling hands off to its parent's next visible sibling, and so
    // on upward. Past the top, the walk ends with null.
    for (const CListNode* node = this; node; node = node->GetParentNode()) {
        if (CListNode* sibling = node->GetNextVisibleSibling())
            return sibling;
    }
    return nullptr;
}

CListNode* CListNode::GetNextInOrder() const
{
    // Unlike GetNextShown, this enters children whether or not this node is open or they are
    // visible.
    if (CListNode* child = GetFirstChild())
        return child;
    for (const CListNode* node = this; node; node = node->GetParentNode()) {
        if (CListNode* sibling = node->GetNextSibling())
            return sibling;
    }
    return nullptr;
}

CListNode* CListNode::GetPrevVisibleSibling() const
{
    CListNode* sibling = GetPrevSibling();
    while (sibling && !sibling->IsVisible())
        sibling = sibling->GetPrevSibling();
    return sibling;
}

CListNode* CListNode::GetPrevShown() const
{
    CListNode* node = GetPrevVisibleSibling();
    if (!node)
        return GetParentNode();
    // The predecessor is the deepest last shown descendant of the previous visible sibling. The
    // walk descends while each node is open and has a visible last child.
    while (node->IsOpen()) {
        CListNode* last = node->GetLastVisibleChild();
        if (!last)
            break;
        node = last;
    }
    return node;
}

CListNode* CListNode::GetPrevInOrder() const
{
    CListNode* node = GetPrevSibling();
    // With no previous sibling, the parent comes directly before this node in pre-order.
    if (!node)
        return GetParentNode();
    while (CListNode* last = node->GetLastChild())
        node = last;
    return node;
}

bool CListNode::CanLink(const CListNode* node) const
{
    // Having no parent and no siblings means the node is unlinked. A node that is an ancestor of
    // this one is refused, because linking it below this one would make a cycle.
    return node && node != this && !node->GetParentNode() && !node->GetPrevSibling() && !node->GetNextSibling() &&
           !IsDescendantOf(node);
}

bool CListNode::InsertFirstChild(CListNode* node)
{
    if (!CanLink(node))
        return false;
    CListNode* first = GetFirstChild();
    node->SetParentNode(this);
    node->SetNextSibling(first);
    // When there was no first child, the list was empty, so the new node is also the last child.
    if (first)
        first->SetPrevSibling(node);
    else
        SetLastChild(node);
    SetFirstChild(node);
    return true;
}

bool CListNode::InsertAfter(CListNode* node)
{
    if (!CanLink(node))
        return false;
    CListNode* parent = GetParentNode();
    CListNode* next = GetNextSibling();
    node->SetParentNode(parent);
    node->SetPrevSibling(this);
    node->SetNextSibling(next);
    SetNextSibling(node);
    // A top-level node has no parent whose last-child link needs updating.
    if (next)
        next->SetPrevSibling(node);
    else if (parent)
        parent->SetLastChild(node);
    return true;
}

bool CListNode::AppendChild(CListNode* node)
{
    if (!CanLink(node))
        return false;
    CListNode* last = GetLastChild();
    node->SetParentNode(this);
    node->SetPrevSibling(last);
    if (last)
        last->SetNextSibling(node);
    else
        SetFirstChild(node);
    SetLastChild(node);
    return true;
}

bool CListNode::RemoveChild(CListNode* node)
{
    // Only the node's own parent can unlink it.
    if (!node || node->GetParentNode() != this)
        return false;
    CListNode* previous = node->GetPrevSibling();
    CListNode* next = node->GetNextSibling();
    if (previous)
        previous->SetNextSibling(next);
    else
        SetFirstChild(next);
    if (next)
        next->SetPrevSibling(previous);
    else
        SetLastChild(previous);
    // Clearing all three links lets CanLink accept the node again; its own children stay attached
    // to it.
    node->SetParentNode(nullptr);
    node->SetPrevSibling(nullptr);
    node->SetNextSibling(nullptr);
    return true;
}
