#include "file_list.h"

// Stubs until the walk is written.
FileList::FileList(void* stopEvent) : stopEvent_(stopEvent) {}
void FileList::Scan(const std::string&, bool, bool, const std::string&, const std::string&) { entries_.clear(); }
void FileList::Walk(std::string, const std::string&) {}
