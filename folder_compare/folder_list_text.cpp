/*
 * Builds the list's text by walking the model's shown rows from the first one. Each row gives one
 * FolderRowText line, and selected rows end in the selection mark instead of a plain line end.
 */
#include "folder_compare/folder_list_text.h"

#include "folder_compare/folder_results_model.h"
#include "folder_compare/folder_row_text.h"

std::string FolderListText(const FolderResultsModel& model)
{
    std::string text;
    for (const FolderListFileNode* row = model.GetFirstShown(); row;
         row = FolderListFileNode::From(row->GetNextShown())) {
        std::string line = FolderRowText(*row->GetPair());
        if (model.IsRowSelected(row)) {
            line.pop_back();  // the line end
            line += "\tselected\n";
        }
        text += line;
    }
    return text;
}
