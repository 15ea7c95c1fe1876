#pragma once
#include <windows.h>

#include <string>

// A string resource of the program, empty when missing.
std::string LoadResourceText(UINT id);
// Field `index` of a newline-separated resource string ("prompt\ntool tip").
std::string ResourceTextField(UINT id, int index);
