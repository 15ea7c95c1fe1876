/*
 * Holds the two folder names and the panel titles of a comparison document, and takes the
 * automation lock for as long as the document lives.
 */
#include "folder_compare/folder_comparison_doc.h"

#include "foundation/text_shortening.h"
#include "framework/automation_lock.h"

CFolderComparisonDoc::CFolderComparisonDoc()
{
    automation_lock::Lock();
}

CFolderComparisonDoc::~CFolderComparisonDoc()
{
    automation_lock::Unlock();
}

void CFolderComparisonDoc::SetFolders(const std::string& first, const std::string& second)
{
    first_ = first;
    second_ = second;
    SetTitle(std::string(AbbreviateMiddle(first.c_str(), 32, "...").c_str()) + " and " +
             AbbreviateMiddle(second.c_str(), 32, "...").c_str());
}

void CFolderComparisonDoc::SetPanelTitles(const std::string& first, const std::string& second)
{
    firstTitle_ = first;
    secondTitle_ = second;
    // Views get HintTitlesChanged so they can show the new titles or drop them.
    UpdateAllViews(nullptr, HintTitlesChanged);
}
