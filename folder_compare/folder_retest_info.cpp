/*
 * Re-test info shared by reference count: it starts with one reference, AddRef and Release change
 * it atomically, and the last Release deletes it.
 */
#include "folder_compare/folder_retest_info.h"

#include <utility>

CFolderRetestInfo::CFolderRetestInfo(std::string firstFolder, std::string secondFolder)
    : firstFolder(std::move(firstFolder)), secondFolder(std::move(secondFolder))
{}

CFolderRetestInfo::~CFolderRetestInfo() = default;

void CFolderRetestInfo::AddRef()
{
    references_.fetch_add(1);
}

void CFolderRetestInfo::Release()
{
    if (references_.fetch_sub(1) == 1)
        delete this;
}
