#pragma once

// The selection of the folder list. For now only the interface through which
// it knows a row; the selection's own layers come with the list window.
class CListSelection {
public:
    // How a row is known to the selection; the row converts back from it.
    class Selectable {
    public:
        virtual ~Selectable() = default;
    };
};
