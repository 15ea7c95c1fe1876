#pragma once

// A node of an ordered tree of list rows. A node is "visible" when its own
// rules let it be drawn and "open" when its children may be drawn; a node is
// shown when it is visible and every ancestor is open. Rows of the list are
// derived classes that decide visibility and openness from their data.
class CListNode {
public:
    CListNode() = default;
    CListNode(const CListNode&) = delete;
    CListNode& operator=(const CListNode&) = delete;

    // Destroys the children first to last (they must live on the heap).
    virtual ~CListNode();

    virtual bool IsVisible() const;
    virtual bool IsOpen() const;

    virtual CListNode* GetPrevSibling() const { return previousSibling_; }
    virtual void SetPrevSibling(CListNode* node) { previousSibling_ = node; }
    virtual CListNode* GetNextSibling() const { return nextSibling_; }
    virtual void SetNextSibling(CListNode* node) { nextSibling_ = node; }
    virtual CListNode* GetParentNode() const { return parent_; }
    virtual void SetParentNode(CListNode* node) { parent_ = node; }
    virtual CListNode* GetFirstChild() const { return firstChild_; }
    virtual CListNode* GetFirstVisibleChild() const;
    virtual void SetFirstChild(CListNode* node) { firstChild_ = node; }
    virtual CListNode* GetLastChild() const { return lastChild_; }
    virtual CListNode* GetLastVisibleChild() const;
    virtual void SetLastChild(CListNode* node) { lastChild_ = node; }

    virtual bool HasChildren() const;
    virtual bool HasOpenChildren() const;
    virtual int GetChildCount() const;
    virtual int GetVisibleChildCount() const;
    // Rows shown below this node: 0 unless it is open, else each visible
    // child and what that child shows.
    virtual int GetShownDescendantCount() const;
    // True when the node is a strict ancestor of this one.
    virtual bool IsDescendantOf(const CListNode* node) const;

    virtual CListNode* GetNextVisibleSibling() const;
    // Successor in display order among shown nodes.
    virtual CListNode* GetNextShown() const;
    // Successor in pre-order over all nodes, shown or not.
    virtual CListNode* GetNextInOrder() const;
    virtual CListNode* GetPrevVisibleSibling() const;
    virtual CListNode* GetPrevShown() const;
    virtual CListNode* GetPrevInOrder() const;

    // The linking operations refuse (return false) a null node, this node,
    // and a node that is still linked somewhere: linking it twice would
    // break the chains it is in.
    virtual bool InsertFirstChild(CListNode* node);
    // Links the node as this node's next sibling under the same parent
    // (also between top-level nodes, whose parent is null).
    virtual bool InsertAfter(CListNode* node);
    virtual bool AppendChild(CListNode* node);
    // Unlinks a child of this node; refuses a node that is not one.
    virtual bool RemoveChild(CListNode* node);

private:
    bool CanLink(const CListNode* node) const;

    CListNode* parent_ = nullptr;
    CListNode* previousSibling_ = nullptr;
    CListNode* nextSibling_ = nullptr;
    CListNode* firstChild_ = nullptr;
    CListNode* lastChild_ = nullptr;
};
