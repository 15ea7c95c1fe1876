#pragma once
#include "framework/document_dispatch.h"

class CFolderComparisonDoc;
class CFolderComparisonView;

// The FolderComparisonDoc object: what other programs hold of a folder
// comparison document. Its members act on the document's first view and
// answer 0, -1, false or an empty string when there is none.
class CFolderComparisonAutomation : public DocumentDispatch {
public:
    explicit CFolderComparisonAutomation(CFolderComparisonDoc* document);

    // A document without windows, as the class factory makes it, with its
    // reference passed to the caller.
    static IDispatch* NewWindowlessDocument();

private:
    CFolderComparisonDoc* Doc() const;
    CFolderComparisonView* FirstView() const;
};
