#pragma once
#include <map>

// The selected rows of the folder list, in two layers. The pending layer
// holds what a mouse drag is changing; it overrides the committed layer
// until Commit folds it in, so a drag that moves back can restore what was
// selected before it began.
class CListSelection {
public:
    // How a row is known to the selection; the row converts back from it.
    class Selectable {
    public:
        virtual ~Selectable() = default;
    };

    // The pending value when the pending layer has the row, else the
    // committed one.
    bool IsSelected(const Selectable* row) const;
    // False when the layer does not have the row.
    bool GetPending(const Selectable* row) const;
    bool GetCommitted(const Selectable* row) const;
    // Forgets the row in both layers.
    void Erase(const Selectable* row);
    void ClearAll();
    void SetCommitted(const Selectable* row, bool selected);
    void ClearPending();
    void SetPending(const Selectable* row, bool selected);
    void ErasePending(const Selectable* row);
    // Copies every pending value into the committed layer, then empties
    // the pending layer.
    void Commit();

private:
    static bool Lookup(const std::map<const Selectable*, bool>& layer, const Selectable* row);

    std::map<const Selectable*, bool> pending_;
    // Only selected rows: an unselected row is simply absent.
    std::map<const Selectable*, bool> committed_;
};
