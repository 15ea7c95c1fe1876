// Published rows for the folder results tests, made the way the worker
// makes them: items owned by a request, rows published in sorted order.
#pragma once
#include <string>

#include "folder_compare/folder_comparison_request.h"
#include "folder_compare/folder_item.h"

class FolderResultsTestRows {
public:
    FolderResultsTestRows() : request_(new FolderComparisonRequest("C:\\one", "C:\\two"))
    {
        request_->CreateRoots();
        // Stands in for the other side next to a one-sided row. It looks
        // unchanged, and some tests hide its name, so that reading it would show.
        anchor_ = Item("anchor.txt", FolderItemState::Unchanged);
    }
    ~FolderResultsTestRows() { request_->Release(); }
    FolderResultsTestRows(const FolderResultsTestRows&) = delete;
    FolderResultsTestRows& operator=(const FolderResultsTestRows&) = delete;

    const EntryPair& Both(const std::string& name, uint8_t state, uint16_t depth = 1)
    {
        return Both(name, state, name, state, depth);
    }
    // Same name on both sides, different states.
    const EntryPair& Differing(const std::string& name, uint8_t firstState, uint8_t secondState, uint16_t depth = 1)
    {
        return Both(name, firstState, name, secondState, depth);
    }
    const EntryPair& Both(const std::string& firstName, uint8_t firstState, const std::string& secondName,
                          uint8_t secondState, uint16_t depth = 1)
    {
        return Publish({Item(firstName, firstState), Item(secondName, secondState), PairKind::Both, depth});
    }
    const EntryPair& Folder(const std::string& name, uint16_t depth = 1)
    {
        return Both(name, FolderItemState::Folder, depth);
    }
    const EntryPair& FirstOnly(const std::string& name, uint16_t depth = 1)
    {
        return Publish({Item(name, FolderItemState::Removed), anchor_, PairKind::FirstOnly, depth});
    }
    const EntryPair& SecondOnly(const std::string& name, uint16_t depth = 1)
    {
        return Publish({anchor_, Item(name, FolderItemState::Inserted), PairKind::SecondOnly, depth});
    }
    const FolderItem& Anchor() const { return *anchor_; }

private:
    FolderItem* Item(const std::string& name, uint8_t state)
    {
        FolderItem* item = request_->NewItem();
        item->name = name;
        item->state = state;
        return item;
    }
    const EntryPair& Publish(const EntryPair& pair)
    {
        request_->Publish(pair);
        return request_->Row(request_->RowCount() - 1);
    }

    FolderComparisonRequest* request_;
    FolderItem* anchor_ = nullptr;
};
