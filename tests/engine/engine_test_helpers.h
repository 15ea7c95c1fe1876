/*
 * Shared helpers for the engine tests. DescribeBlocks renders a finished comparison's blocks as
 * one line of text for EXPECT_EQ. TempFile writes the given bytes under gtest's temporary folder
 * and removes the file again in its destructor.
 */
#pragma once
#include <cstdio>
#include <sstream>
#include <string>

#include <gtest/gtest.h>

#include "engine/diff_results.h"

// "kind firstStart secondStart firstCount secondCount" per block, joined by "; ".
inline std::string DescribeBlocks(const DiffResults& results)
{
    std::ostringstream out;
    for (uint32_t k = 0; k < results.GetBlockCount(); ++k) {
        const DiffBlock& b = results.GetBlocks()[k];
        const char* kind = "changed";
        // A block counts as unchanged only when it has first-side lines and its first line is
        // marked Unchanged. Otherwise no first lines means inserted, no second lines means
        // removed, and anything else is changed.
        if (b.firstCount && results.GetLineState(0, b.firstStart) == DiffConstants::Unchanged)
            kind = "unchanged";
        else if (!b.firstCount)
            kind = "inserted";
        else if (!b.secondCount)
            kind = "removed";
        if (k)
            out << "; ";
        out << kind << ' ' << b.firstStart << ' ' << b.secondStart << ' ' << b.firstCount << ' ' << b.secondCount;
    }
    return out.str();
}

// A file in the test's temporary folder, removed again when the test ends.
class TempFile {
public:
    TempFile(const std::string& name, const std::string& bytes) : path_(testing::TempDir() + name)
    {
        FILE* f = std::fopen(path_.c_str(), "wb");
        // A failed open is only a non-fatal failure. The file stays unwritten, and the destructor
        // still tries to remove the path.
        EXPECT_NE(f, nullptr);
        if (f) {
            std::fwrite(bytes.data(), 1, bytes.size(), f);
            std::fclose(f);
        }
    }
    ~TempFile() { std::remove(path_.c_str()); }
    const char* path() const { return path_.c_str(); }

private:
    std::string path_;
};
