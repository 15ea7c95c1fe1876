// Feeds arbitrary bytes to the comparison: the first byte picks the flags,
// the engine and whether the second text is a copy of the first, the next
// two where the input splits into the two texts.
// Every result must keep the invariants of a comparison, and small inputs
// must match the plain model item for item.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "engine/diff_results.h"
#include "tests/support/diff_invariants.h"
#include "tests/support/reference_diff.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 3 || size > 8192)
        return 0;
    const int flags = data[0] & 15;
    const int kind = (data[0] >> 4) & 1;
    const size_t rest = size - 3;
    const size_t split = rest ? ((size_t(data[1]) << 8 | data[2]) % (rest + 1)) : 0;
    const std::string a(reinterpret_cast<const char*>(data + 3), split);
    const std::string b =
        (data[0] & 32) ? a : std::string(reinterpret_cast<const char*>(data + 3 + split), rest - split);

    DiffResults results;
    try {
        results.CompareTexts(kind, flags, a.data(), uint32_t(a.size()), b.data(), uint32_t(b.size()));
    } catch (DiffErrors::Type code) {
        std::fprintf(stderr, "comparison threw code %d\n", int(code));
        std::abort();
    }
    const std::string violation = CheckDiffInvariants(results, kind, flags, a, b);
    if (!violation.empty()) {
        std::fprintf(stderr, "invariant violated: %s (kind %d, flags %d)\n", violation.c_str(), kind, flags);
        std::abort();
    }
    if (rest <= 1024) {
        const reference::Marks model = reference::ComputeMarks(kind, a, b, flags);
        for (uint32_t i = 0; i < model.first.size(); ++i) {
            if (results.GetLineState(0, i) != model.first[i]) {
                std::fprintf(stderr, "first-side item %u differs from the model\n", i);
                std::abort();
            }
        }
        for (uint32_t j = 0; j < model.second.size(); ++j) {
            if (results.GetLineState(1, j) != model.second[j]) {
                std::fprintf(stderr, "second-side item %u differs from the model\n", j);
                std::abort();
            }
        }
    }
    return 0;
}
