#pragma once
#include <cstdint>
#include <string>

// A line's text as a printout shows it: as the panels show it (tabs
// expanded, or dropped with no tab stops, and the line end left out), made
// into a buffer the caller keeps, since paginating makes it for every line.
struct PrintTabs {
    bool expand = true;
    int32_t width = 8;  // columns per tab stop; 0 or less drops tabs
};
void MakePrintLineText(const char* raw, uint32_t length, const PrintTabs& tabs, std::string& text);
