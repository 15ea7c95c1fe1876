/*
 * Keeps row selection in two maps keyed by row address. The committed map holds only selected
 * rows. The pending map holds explicit true or false values from an ongoing drag. Reads consult
 * the pending map first, so a pending false hides a committed selection until Commit or
 * ClearPending.
 */
#include "folder_compare/list_selection.h"

bool CListSelection::Lookup(const std::map<const Selectable*, bool>& layer, const Selectable* row)
{
    auto found = layer.find(row);
    return found != layer.end() && found->second;
}

bool CListSelection::IsSelected(const Selectable* row) const
{
    auto found = pending_.find(row);
    return found != pending_.end() ? found->second : Lookup(committed_, row);
}

bool CListSelection::GetPending(const Selectable* row) const
{
    return Lookup(pending_, row);
}

bool CListSelection::GetCommitted(const Selectable* row) const
{
    return Lookup(committed_, row);
}

void CListSelection::Erase(const Selectable* row)
{
    pending_.erase(row);
    committed_.erase(row);
}

void CListSelection::ClearAll()
{
    pending_.clear();
    committed_.clear();
}

void CListSelection::SetCommitted(const Selectable* row, bool selected)
{
    if (selected)
        committed_[row] = true;
    else
        committed_.erase(row);
}

void CListSelection::ClearPending()
{
    pending_.clear();
}

void CListSelection::SetPending(const Selectable* row, bool selected)
{
    pending_[row] = selected;
}

void CListSelection::ErasePending(const Selectable* row)
{
    pending_.erase(row);
}

void CListSelection::Commit()
{
    // A pending false removes the row from the committed map; a pending true adds it.
    for (const auto& entry : pending_)
        SetCommitted(entry.first, entry.second);
    pending_.clear();
}
