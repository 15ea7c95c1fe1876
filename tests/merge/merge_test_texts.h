/*
 * Test helper that keeps two texts alive beside their line-by-line comparison, and reads fixture
 * files.
 */
#pragma once
#include <fstream>
#include <iterator>
#include <memory>
#include <string>

#include "engine/diff_results.h"

// Two texts compared line by line, kept alive with their results.
struct ComparedTexts {
    std::string first;
    std::string second;
    // The comparison receives pointers into first and second, so both strings must stay alive and
    // unmoved as long as results is used.
    std::unique_ptr<DiffResults> results = std::make_unique<DiffResults>();

    ComparedTexts(std::string a, std::string b) : first(std::move(a)), second(std::move(b))
    {
        results->CompareTexts(DiffResults::Lines, 0, first.data(), static_cast<uint32_t>(first.size()), second.data(),
                              static_cast<uint32_t>(second.size()));
    }
};

inline std::string ReadFixture(const std::string& name)
{
    // Binary mode keeps every line end intact; a file that cannot be opened yields an empty
    // string.
    std::ifstream in(std::string(LUMARO_MERGE_FIXTURES) + "/" + name, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}
