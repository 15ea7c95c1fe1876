/*
 * Returns a document's existing automation object, or makes one that matches its concrete class,
 * trying file comparison before folder comparison; null for null input and for documents of any
 * other kind.
 */
#include "automation/document_automation.h"

#include "automation/file_comparison_automation.h"
#include "automation/folder_comparison_automation.h"
#include "engine/jobs/file_comparison_doc.h"
#include "folder_compare/folder_comparison_doc.h"

DocumentDispatch* AutomationObjectOf(Document* document)
{
    if (!document)
        return nullptr;
    if (DocumentDispatch* existing = document->AutomationObject())
        return existing;
    if (auto* file = dynamic_cast<CFileComparisonDoc*>(document))
        return new CFileComparisonAutomation(file);
    if (auto* folder = dynamic_cast<CFolderComparisonDoc*>(document))
        return new CFolderComparisonAutomation(folder);
    return nullptr;
}
