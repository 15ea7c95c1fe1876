#pragma once
#include "framework/document_dispatch.h"

class CFileComparisonDoc;

// The FileComparison object: what other programs hold of a file comparison
// document. Comparisons run at once on the caller's thread; every query
// answers -1 or an empty string when there are no results.
class CFileComparisonAutomation : public DocumentDispatch {
public:
    explicit CFileComparisonAutomation(CFileComparisonDoc* document);

    // A document without windows, as the class factory makes it, with its
    // reference passed to the caller.
    static IDispatch* NewWindowlessDocument();

private:
    CFileComparisonDoc* Doc() const;
};
