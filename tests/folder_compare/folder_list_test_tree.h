// A folder comparison's rows made as the worker makes them (items linked
// into both trees, anchors standing in for missing entries), for the folder
// list's tests. Entries are given in sorted order, one per row: a name on
// each side that has the entry ("" for none) and the states.
#pragma once
#include <string>
#include <vector>

#include "folder_compare/folder_comparison_request.h"
#include "folder_compare/folder_item.h"
#include "folder_compare/folder_matching.h"
#include "folder_compare/folder_results_model.h"

struct FolderListTestEntry {
    std::string first;
    std::string second;
    uint8_t firstState;
    uint8_t secondState;
};

class FolderListTestTree {
public:
    explicit FolderListTestTree(const std::vector<FolderListTestEntry>& entries)
        : request_(new FolderComparisonRequest("C:\\one", "C:\\two"))
    {
        request_->CreateRoots();
        ParentStacks stacks = StartParentStacks(*request_);
        EntryInfo info;
        info.found = true;
        info.time = 133000000000000000ull;  // 2022
        for (const FolderListTestEntry& e : entries)
            AddEntry(*request_, stacks, e.firstState, e.secondState, e.first, e.second, info, info);
    }
    ~FolderListTestTree() { request_->Release(); }
    FolderListTestTree(const FolderListTestTree&) = delete;
    FolderListTestTree& operator=(const FolderListTestTree&) = delete;

    size_t Count() const { return request_->RowCount(); }
    const EntryPair& Pair(size_t index) const { return request_->Row(index); }

    // Adds every row to the model and returns them in published order.
    std::vector<FolderResultsModel::FileNode*> AddAll(FolderResultsModel& model,
                                                      const FolderRowRules& rules = FolderRowRules()) const
    {
        std::vector<FolderResultsModel::FileNode*> rows;
        for (size_t i = 0; i < Count(); ++i)
            rows.push_back(model.AddRow(Pair(i), rules));
        return rows;
    }

    // n files "f00.txt" ... at the top level, changed on both sides.
    static std::vector<FolderListTestEntry> FlatFiles(int n)
    {
        std::vector<FolderListTestEntry> entries;
        for (int i = 0; i < n; ++i) {
            std::string name = "f" + std::string(i < 10 ? "0" : "") + std::to_string(i) + ".txt";
            entries.push_back({name, name, FolderItemState::Changed, FolderItemState::Changed});
        }
        return entries;
    }

private:
    FolderComparisonRequest* request_;
};
