// What other programs ask of a folder window: its rows by their index among
// the shown rows, its folders, its titles and its errors.
#include "folder_compare/folder_comparison_doc.h"
#include "folder_compare/folder_comparison_view.h"
#include "folder_compare/folder_list_box.h"
#include "framework/window.h"

namespace {

// Null for a side other than 0 or 1, for a null row, or when that side of the row's pair is not
// real. Callers turn null into an empty name or a type of -1.
const FolderItem* SideItem(const FolderListFileNode* row, int side)
{
    if (!row || (side != 0 && side != 1))
        return nullptr;
    const EntryPair& pair = *row->GetPair();
    if (side == 0)
        return pair.FirstIsReal() ? pair.first : nullptr;
    return pair.SecondIsReal() ? pair.second : nullptr;
}

}  // namespace

int CFolderComparisonView::NumberOfEntries() const
{
    return list_ ? list_->GetShownCount() : 0;
}

int CFolderComparisonView::ItemsSelected() const
{
    return list_ ? static_cast<int>(list_->Model().GetSelectedShownRows().size()) : 0;
}

bool CFolderComparisonView::IsEntrySelected(int index) const
{
    // An index outside the shown rows gives no row, so the answer is false.
    const FolderListFileNode* row = list_ ? list_->Model().GetRowAtIndex(index) : nullptr;
    return row && list_->Model().IsRowSelected(row);
}

void CFolderComparisonView::SetEntrySelected(int index, bool selected)
{
    if (FolderListFileNode* row = list_ ? list_->Model().GetRowAtIndex(index) : nullptr)
        list_->SetSelected(row, selected);
}

std::string CFolderComparisonView::FileEntryName(int index, int side) const
{
    const FolderItem* item = SideItem(list_ ? list_->Model().GetRowAtIndex(index) : nullptr, side);
    return item ? item->name : std::string();
}

int CFolderComparisonView::FileEntryType(int index, int side) const
{
    const FolderItem* item = SideItem(list_ ? list_->Model().GetRowAtIndex(index) : nullptr, side);
    // The item's state goes out as an int; -1 means no item on that side.
    return item ? item->state : -1;
}

std::string CFolderComparisonView::FolderName(int side) const
{
    return (side == 0 || side == 1) && fields_[side] ? WindowText(fields_[side]) : std::string();
}

// The field and the document both change. The other side keeps the document's folder, not its
// field's text, and no comparison is started.
void CFolderComparisonView::SetFolderName(int side, const std::string& name)
{
    CFolderComparisonDoc* document = GetFolderDocument();
    if ((side != 0 && side != 1) || !fields_[side] || !document)
        return;
    SetWindowTextA(fields_[side], name.c_str());
    document->SetFolders(side == 0 ? name : document->GetFolder(0), side == 1 ? name : document->GetFolder(1));
}

void CFolderComparisonView::SetPanelTitles(const std::string& first, const std::string& second)
{
    if (CFolderComparisonDoc* document = GetFolderDocument())
        document->SetPanelTitles(first, second);
}

int CFolderComparisonView::ComparisonError() const
{
    const CFolderComparisonDoc* document = GetFolderDocument();
    // The document's error flags; without a document, 0.
    return document ? document->GetErrorFlags() : 0;
}
