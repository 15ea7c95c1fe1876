#pragma once
#include <windows.h>

#include <string>

// A string resource of the program, empty when missing.
std::string LoadResourceText(UINT id);
// Field `index` of a newline-separated text ("prompt\ntool tip"); empty
// when the text has fewer fields.
std::string TextField(const std::string& text, int index);
// The same of a string resource.
std::string ResourceTextField(UINT id, int index);
