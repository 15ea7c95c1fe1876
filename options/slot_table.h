#pragma once
#include <cstdint>
#include <string>

// The fixed table of option slots: kind, number, option name and default.
// The store takes its defaults from here, and the registry value names follow
// from kind and number.

enum class SlotKind { String, Integer, Real };

struct SlotInfo {
    SlotKind kind;
    int number;
    const char* name;  // option name; every entry of a multi-slot option shares it
    const char* text;  // default of a string slot
    std::int32_t integer;
    double real;
};

// Placeholder texts of the entry fields; never added to a history list.
extern const char kFilePlaceholder[];
extern const char kFirstFolderPlaceholder[];
extern const char kSecondFolderPlaceholder[];

// All slots: strings S0-S75, then integers L0-L67, then reals D0-D7, each in
// slot order.
const SlotInfo* SlotTable();
int SlotTableSize();

// "S0" ... "S75", "L0" ... "L67", "D0" ... "D7".
std::string RegistryValueName(SlotKind kind, int number);
