#pragma once
#include "folder_compare/folder_item.h"
#include "folder_compare/folder_retest_info.h"
#include "folder_compare/list_node.h"
#include "folder_compare/list_selection.h"

// One row of the folder list: the pair of items it shows, placed in the row
// tree. The row's hidden and expanded state lives in its real items (never
// in an anchor), so it belongs to one comparison. The list window names this
// class CFolderListBox::FileNode (an alias, so that the rows stay free of
// window code).
class FolderListFileNode : public CListNode, public CListSelection::Selectable, public CFolderRetestInfo::Retestable {
public:
    explicit FolderListFileNode(const EntryPair* pair) : pair_(pair) {}

    // False when a real item is hidden.
    bool IsVisible() const override;
    // A real item is expanded and the row is visible.
    bool IsOpen() const override;

    virtual bool IsExpanded() const;
    // Sets or clears the expanded flag of both real items.
    virtual void SetExpanded(bool expanded);
    // Drawn faintly: the rules would hide it, a show mode keeps it.
    virtual bool IsRevealed() const { return revealed_; }
    virtual void SetRevealed(bool revealed) { revealed_ = revealed; }
    // Visible, and every ancestor open.
    virtual bool IsShown() const;
    virtual const EntryPair* GetPair() const { return pair_; }
    virtual void SetPair(const EntryPair* pair) { pair_ = pair; }

    // Sets or clears the hidden flag of both real items.
    void SetItemsHidden(bool hidden);

    // The real items of the pair (null for an anchor side).
    FolderItem* FirstReal() const;
    FolderItem* SecondReal() const;

    static FolderListFileNode* From(CListNode* node) { return static_cast<FolderListFileNode*>(node); }
    static FolderListFileNode* From(CListSelection::Selectable* row) { return static_cast<FolderListFileNode*>(row); }
    static FolderListFileNode* From(CFolderRetestInfo::Retestable* row)
    {
        return static_cast<FolderListFileNode*>(row);
    }

private:
    const EntryPair* pair_;
    bool revealed_ = false;
};
