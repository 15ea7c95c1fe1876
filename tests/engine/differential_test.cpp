// Many random small inputs, every flag combination and both engines: the
// engine must agree item for item with the plain model and keep every
// invariant of a comparison.
#include <cstdint>
#include <string>

#include <gtest/gtest.h>

#include "engine/diff_results.h"
#include "tests/support/diff_invariants.h"
#include "tests/support/reference_diff.h"

namespace {

// Small deterministic generator so failures reproduce everywhere.
class Random {
public:
    explicit Random(uint64_t seed) : state_(seed) {}
    uint64_t Next()
    {
        uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        return z ^ (z >> 31);
    }
    uint32_t Below(uint32_t n) { return uint32_t(Next() % n); }

private:
    uint64_t state_;
};

// Lines from a tiny alphabet with blanks, capitals and random terminators,
// so that the flags matter and many lines repeat.
std::string RandomText(Random& random, uint32_t maxLines)
{
    static const char* const kPieces[] = {"a", "b", "A", " a", "\ta", "a ", "B", "", "c", "a b"};
    static const char* const kEnds[] = {"\n", "\r\n", "\r", "\n\r"};
    std::string text;
    const uint32_t lines = random.Below(maxLines + 1);
    for (uint32_t i = 0; i < lines; ++i) {
        text += kPieces[random.Below(10)];
        if (i + 1 < lines || random.Below(3))
            text += kEnds[random.Below(10) < 7 ? 0 : random.Below(4)];
    }
    return text;
}

// A derived text: the base with a few random edits, as real file pairs are.
std::string Edited(Random& random, const std::string& base, uint32_t maxLines)
{
    std::string other = RandomText(random, maxLines);
    if (base.empty() || random.Below(4) == 0)
        return other;
    const uint32_t cut = random.Below(uint32_t(base.size()));
    return base.substr(0, cut) + other.substr(0, other.size() / 2) + base.substr(cut);
}

void ExpectMatchesModel(int kind, int flags, const std::string& a, const std::string& b)
{
    DiffResults results;
    results.CompareTexts(kind, flags, a.data(), uint32_t(a.size()), b.data(), uint32_t(b.size()));
    const std::string violation = CheckDiffInvariants(results, kind, flags, a, b);
    ASSERT_EQ(violation, "") << "kind " << kind << " flags " << flags;
    const reference::Marks model = reference::ComputeMarks(kind, a, b, flags);
    for (uint32_t i = 0; i < model.first.size(); ++i) {
        ASSERT_EQ(results.GetLineState(0, i), model.first[i]) << "first side item " << i << " kind " << kind;
    }
    for (uint32_t j = 0; j < model.second.size(); ++j) {
        ASSERT_EQ(results.GetLineState(1, j), model.second[j]) << "second side item " << j << " kind " << kind;
    }
}

TEST(DifferentialTest, LineEngineMatchesTheModelForEveryFlagCombination)
{
    Random random(12345);
    for (int round = 0; round < 400; ++round) {
        const std::string a = RandomText(random, 30);
        const std::string b = Edited(random, a, 30);
        for (int flags = 0; flags < 16; ++flags) {
            ASSERT_NO_FATAL_FAILURE(ExpectMatchesModel(0, flags, a, b)) << "round " << round;
        }
    }
}

TEST(DifferentialTest, CharacterEngineMatchesTheModel)
{
    Random random(777);
    for (int round = 0; round < 600; ++round) {
        // Sizes around the window limit exercise both the exact and the windowed path.
        const uint32_t limit = round % 3 == 0 ? 200 : 40;
        const std::string a = RandomText(random, limit / 2);
        const std::string b = Edited(random, a, limit / 2);
        ASSERT_NO_FATAL_FAILURE(ExpectMatchesModel(1, int(round % 16), a, b)) << "round " << round;
    }
}

TEST(DifferentialTest, LargerInputsWithFewEdits)
{
    Random random(99);
    for (int round = 0; round < 20; ++round) {
        std::string a = RandomText(random, 400);
        std::string b = a;
        for (int edit = 0; edit < 8 && !b.empty(); ++edit) {
            const uint32_t at = random.Below(uint32_t(b.size()));
            b.insert(at, random.Below(2) ? "c\n" : "b\r\n");
            b.erase(random.Below(uint32_t(b.size())), random.Below(6));
        }
        ASSERT_NO_FATAL_FAILURE(ExpectMatchesModel(0, 0, a, b)) << "round " << round;
        ASSERT_NO_FATAL_FAILURE(
            ExpectMatchesModel(0, DiffConstants::IgnoreCase | DiffConstants::IgnoreLineEndings, a, b));
    }
}

// Equal bytes are settled without classifying a line; the outcome must be
// the full run's to the last counter. A text one byte away from its copy
// takes the full run and must agree with the model too.
TEST(DifferentialTest, IdenticalAndNearlyIdenticalTexts)
{
    Random random(4242);
    for (int round = 0; round < 200; ++round) {
        const std::string a = RandomText(random, 40);
        const std::string copy = a;
        std::string near = a;
        if (!near.empty())
            near[random.Below(uint32_t(near.size()))] ^= 1;
        for (int flags = 0; flags < 16; ++flags) {
            for (int kind = 0; kind < 2; ++kind) {
                ASSERT_NO_FATAL_FAILURE(ExpectMatchesModel(kind, flags, a, copy)) << "round " << round;
                ASSERT_NO_FATAL_FAILURE(ExpectMatchesModel(kind, flags, a, near)) << "round " << round;
            }
            // The full run splits the first text alone when the second differs.
            DiffResults same, full;
            same.CompareTexts(0, flags, a.data(), uint32_t(a.size()), a.data(), uint32_t(a.size()));
            const std::string other = a + "\nz";
            full.CompareTexts(0, flags, a.data(), uint32_t(a.size()), other.data(), uint32_t(other.size()));
            ASSERT_EQ(same.GetResult(), 0);
            const DiffLines& split = *full.GetEngine();
            for (int side = 0; side < 2; ++side) {
                const DiffLines& engine = *same.GetEngine();
                EXPECT_EQ(engine.GetTwoByteTerminatorCount(side), split.GetTwoByteTerminatorCount(0));
                EXPECT_EQ(engine.GetOneByteTerminatorCount(side), split.GetOneByteTerminatorCount(0));
                ASSERT_EQ(same.GetLineCount(side), full.GetLineCount(0));
                for (uint32_t line = 0; line < same.GetLineCount(side); ++line)
                    EXPECT_EQ(same.GetLineLength(side, line), full.GetLineLength(0, line));
            }
        }
    }
}

}  // namespace
