/*
 * Manages the reference-counted lifetime of a comparison request and the items and rows it owns.
 */
#include "folder_compare/folder_comparison_request.h"

#include <utility>

FolderComparisonRequest::FolderComparisonRequest(std::string firstFolder, std::string secondFolder)
    : firstFolder(std::move(firstFolder)), secondFolder(std::move(secondFolder))
{}

FolderComparisonRequest::~FolderComparisonRequest() = default;

void FolderComparisonRequest::AddRef()
{
    references_.fetch_add(1);
}

void FolderComparisonRequest::Release()
{
    // fetch_sub returns the prior count, so the holder that takes it from 1 to 0 deletes. The
    // private destructor leaves Release as the only way to free the request.
    if (references_.fetch_sub(1) == 1)
        delete this;
}

void FolderComparisonRequest::CreateRoots()
{
    for (FolderItem*& root : roots_) {
        root = NewItem();
        root->SetFlag(FolderItem::kExpanded, true);
    }
}

FolderItem* FolderComparisonRequest::NewItem()
{
    return &items_.emplace_back();
}

void FolderComparisonRequest::Publish(const EntryPair& row)
{
    rows_.push_back(row);
}
