/*
 * Tests KxString, a counted byte string that may hold NULs and keeps a NUL after its text. Copies
 * share one representation until a change unshares the copy being changed. The tests pin down how
 * capacity is chosen: four plus steps of sixteen for new text, while Format allocates exactly what
 * it is given and shrinks. They also check that operations reading the string's own buffer still
 * work, that out-of-range positions throw KxExRange, and how Compare, Mid, Assign and
 * RemoveTrailing treat edge cases.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "foundation/kx_exceptions.h"
#include "foundation/kx_string.h"

namespace {
KxString Repeat(char byte, size_t count)
{
    return KxString(std::string(count, byte).c_str());
}

// Folds any result to -1, 0 or 1, so the tests check only the sign that Compare returns.
int Sign(int value)
{
    return (value > 0) - (value < 0);
}
}  // namespace

TEST(KxStringConstruct, TextsPointersAndNulls)
{
    EXPECT_EQ(KxString(), "");
    EXPECT_EQ(KxString(nullptr), "");
    // A null pointer gives an empty string whatever count comes with it.
    EXPECT_EQ(KxString(nullptr, 5), "");
    EXPECT_EQ(KxString("abc"), "abc");
    EXPECT_EQ(KxString("abcdef", 3), "abc");

    // A counted string keeps embedded NULs and stays NUL-terminated.
    const KxString embedded("a\0b", 3);
    EXPECT_EQ(3u, embedded.Length());
    EXPECT_EQ('b', embedded.At(2));
    EXPECT_EQ('\0', embedded.c_str()[3]);
    // Equality goes by length as well as bytes, so "a\0b" differs from "a" even though both read
    // as "a" up to the first NUL.
    EXPECT_NE(embedded, "a");
    EXPECT_EQ(embedded, KxString("a\0b", 3));
}

TEST(KxStringCopyOnWrite, CopiesShareOneRepresentation)
{
    const KxString original("shared text");
    KxString copy(original);
    KxString assigned;
    assigned = original;
    // Equal pointers show that copying and assignment share the buffer instead of duplicating it.
    EXPECT_EQ(original.c_str(), copy.c_str());
    EXPECT_EQ(original.c_str(), assigned.c_str());

    // Self-assignment of an unshared string must keep its only representation.
    KxString alone("alone");
    const KxString& same = alone;
    alone = same;
    EXPECT_EQ(alone, "alone");
}

// Every change to one copy unshares it first; the other copies keep both their
// text and their buffer.
TEST(KxStringCopyOnWrite, ChangesNeverShowInOtherCopies)
{
    struct Case {
        const char* name;
        std::function<void(KxString&)> change;
        const char* expected;
    };
    // "assign part" takes its text from the very string it changes, so the source has to stay
    // readable while the copy is unshared.
    const std::vector<Case> cases = {
        {"append string", [](KxString& s) { s.Append(KxString("++")); }, "a/b//++"},
        {"append text", [](KxString& s) { s += "++"; }, "a/b//++"},
        {"append byte", [](KxString& s) { s += '+'; }, "a/b//+"},
        {"set byte", [](KxString& s) { s.SetAt(0, 'z'); }, "z/b//"},
        {"remove trailing", [](KxString& s) { s.RemoveTrailing('/'); }, "a/b"},
        {"assign part", [](KxString& s) { s.Assign(s, 2); }, "b//"},
        {"assign text", [](KxString& s) { s = "new"; }, "new"},
        {"format", [](KxString& s) { s.Format(16, "%d", 7); }, "7"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const KxString original("a/b//");
        const char* const originalBuffer = original.c_str();
        KxString copy(original);
        KxString secondCopy(original);
        c.change(copy);
        EXPECT_EQ(copy, c.expected);
        EXPECT_EQ(original, "a/b//");
        EXPECT_EQ(original.c_str(), originalBuffer);
        EXPECT_EQ(secondCopy.c_str(), originalBuffer);
        EXPECT_NE(copy.c_str(), originalBuffer);
    }
}

TEST(KxStringCopyOnWrite, ChangesThatChangeNothingKeepSharing)
{
    const KxString original("abc");
    KxString copy(original);
    // Appending nothing, or trying to remove a byte that is not at the end, leaves the copy still
    // sharing.
    copy.Append("");
    copy.Append(nullptr);
    copy.Append(KxString());
    copy += "";
    copy.RemoveTrailing('x');
    EXPECT_EQ(original.c_str(), copy.c_str());
}

TEST(KxStringCapacity, NewRepresentationsRoundToFourPlusSixteens)
{
    // The capacity is the smallest 4 + 16k that holds the length: 5 becomes 20, 21 becomes 36, 100
    // is already of that form, and 101 becomes 116.
    const std::vector<std::pair<size_t, size_t>> lengthToCapacity = {
        {0, 4}, {1, 4}, {4, 4}, {5, 20}, {20, 20}, {21, 36}, {36, 36}, {37, 52}, {100, 100}, {101, 116},
    };
    for (const auto& [length, capacity] : lengthToCapacity) {
        SCOPED_TRACE(length);
        EXPECT_EQ(capacity, Repeat('x', length).Capacity());
        // Joining two halves rounds the total length the same way as building the text in one
        // piece.
        EXPECT_EQ(capacity, (Repeat('x', length / 2) + Repeat('y', length - length / 2)).Capacity());
        // Unsharing copies into a freshly rounded representation too, even
        // from an exactly sized formatted one.
        if (length > 0) {
            KxString formatted;
            // Format with a capacity equal to the length gives exactly that capacity, for example
            // 5; the copy made on the change below then rounds up to 20.
            formatted.Format(length, "%s", Repeat('x', length).c_str());
            KxString copy(formatted);
            copy.SetAt(0, 'y');
            EXPECT_EQ(capacity, copy.Capacity());
        }
    }
}

TEST(KxStringCapacity, AppendReallocatesOnlyWhenFull)
{
    KxString s("12345");
    ASSERT_EQ(20u, s.Capacity());
    const char* const buffer = s.c_str();
    // Bytes added up to a length of 20 fit in capacity 20, since the buffer still has room for the
    // NUL after them, so the buffer never moves.
    while (s.Length() < 20)
        s += 'x';
    EXPECT_EQ(buffer, s.c_str());
    EXPECT_EQ(20u, s.Capacity());

    // The 21st byte needs the next step, 36.
    s += "y";
    EXPECT_EQ(36u, s.Capacity());
    EXPECT_EQ(s, "12345xxxxxxxxxxxxxxxy");

    // A long append jumps straight to the rounding of the new length.
    s.Append(Repeat('z', 40));
    EXPECT_EQ(61u, s.Length());
    // A length of 61 rounds straight to 68, which is 4 + 4 × 16, with no stop at 52 on the way.
    EXPECT_EQ(68u, s.Capacity());
}

// Appending a string to itself must not read a buffer that the append freed.
TEST(KxStringAppend, FromItsOwnBuffer)
{
    KxString s("abc");  // capacity 4: the first append reallocates
    // A length of 6 exceeds capacity 4, so the append reallocates while its argument is the same
    // string.
    s.Append(s);
    EXPECT_EQ(s, "abcabc");
    s.Append(s.c_str() + 3);  // in place: capacity 20
    EXPECT_EQ(s, "abcabcabc");
    // The assigned pointer lies inside the string's own buffer.
    s = s.c_str() + 6;
    EXPECT_EQ(s, "abc");
}

TEST(KxStringConcatenate, AllOperandKindsLeaveOperandsAlone)
{
    const KxString left("left"), right("Right");
    EXPECT_EQ(left + right, "leftRight");
    EXPECT_EQ(left + "-text", "left-text");
    EXPECT_EQ("text-" + right, "text-Right");
    EXPECT_EQ(left + static_cast<const char*>(nullptr), "left");
    // Concatenation carries embedded NULs from both operands.
    EXPECT_EQ(KxString("a\0b", 3) + KxString("\0c", 2), KxString("a\0b\0c", 5));
    EXPECT_EQ(left, "left");
    EXPECT_EQ(right, "Right");
}

TEST(KxStringRange, EveryCheckedPositionThrows)
{
    const KxString text("abc");
    const KxString empty;
    // A start equal to the length is already outside, and so is position 0 of an empty string, for
    // At, SetAt, Mid and Assign alike.
    const std::vector<std::pair<const char*, std::function<void()>>> cases = {
        {"At end", [&] { text.At(3); }},
        {"At far", [&] { text.At(1000); }},
        {"At empty", [&] { empty.At(0); }},
        {"SetAt end", [&] { KxString(text).SetAt(3, 'x'); }},
        {"SetAt empty", [&] { KxString().SetAt(0, 'x'); }},
        {"Mid end", [&] { text.Mid(3); }},
        {"Mid count end", [&] { text.Mid(3, 1); }},
        {"Mid empty", [&] { empty.Mid(0); }},
        {"Mid count empty", [&] { empty.Mid(0, 0); }},
        {"Assign start end", [&] { KxString().Assign(text, 3); }},
        {"Assign start far", [&] { KxString().Assign(text, 50, 1); }},
    };
    for (const auto& [name, action] : cases) {
        SCOPED_TRACE(name);
        EXPECT_THROW(action(), KxExRange);
    }
    // The last position is still inside; range errors are container errors.
    EXPECT_EQ('c', text.At(2));
    EXPECT_EQ(text.Mid(2), "c");
    // A KxExRange can be caught as a KxExContainer.
    EXPECT_THROW(text.At(3), KxExContainer);
}

TEST(KxStringRange, FailedSetAtLeavesCopiesAlone)
{
    const KxString original("abc");
    KxString copy(original);
    // The position is checked before unsharing, so after the throw the copy still shares the
    // original buffer.
    EXPECT_THROW(copy.SetAt(5, 'x'), KxExRange);
    EXPECT_EQ(copy, "abc");
    EXPECT_EQ(original.c_str(), copy.c_str());
}

TEST(KxStringPart, AssignAndMid)
{
    struct Case {
        size_t start;
        size_t count;
        const char* expected;
    };
    const KxString source("abcdef");
    // A count of -1 turned into size_t reads to the end, a count past the end is cut short ({5,
    // 10} gives "f"), and a count of 0 gives an empty string.
    const std::vector<Case> cases = {
        {0, static_cast<size_t>(-1), "abcdef"},
        {2, static_cast<size_t>(-1), "cdef"},
        {2, 2, "cd"},
        {5, 10, "f"},
        {0, 6, "abcdef"},
        {1, 0, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.start * 100 + c.count);
        KxString part("old");
        part.Assign(source, c.start, c.count);
        EXPECT_EQ(part, c.expected);
        EXPECT_EQ(source.Mid(c.start, c.count), c.expected);
    }
    EXPECT_EQ(source.Mid(3), "def");

    // The whole source is shared rather than copied.
    KxString whole;
    // The -1 here also becomes the largest size_t, so the whole source is taken.
    whole.Assign(source, 0, -1);
    EXPECT_EQ(source.c_str(), whole.c_str());
    EXPECT_EQ(source.c_str(), source.Mid(0).c_str());

    // An empty source gives an empty result wherever it starts.
    KxString fromEmpty("old");
    // An empty source gives an empty result without a throw even at start 7, although Assign from
    // "abc" at start 3 throws.
    fromEmpty.Assign(KxString(), 7, 3);
    EXPECT_TRUE(fromEmpty.IsEmpty());
}

TEST(KxStringRemoveTrailing, RemovesEveryTrailingCopy)
{
    // Every trailing copy goes, so "///" becomes empty; a separator at the front stays.
    const std::vector<std::pair<const char*, const char*>> cases = {
        {"a//", "a"}, {"///", ""}, {"", ""}, {"a/b/", "a/b"}, {"/a", "/a"}, {"abc", "abc"},
    };
    for (const auto& [input, expected] : cases) {
        SCOPED_TRACE(input);
        KxString s(input);
        s.RemoveTrailing('/');
        EXPECT_EQ(s, expected);
        // The NUL moves down to the new length after the bytes are removed.
        EXPECT_EQ('\0', s.c_str()[s.Length()]);
    }
}

TEST(KxStringCompare, ExactAndCaseIgnoringModes)
{
    struct Case {
        const char* left;
        const char* right;
        int mode;
        int sign;
    };
    const int exact = KxString::CompareExact, ignore = KxString::CompareIgnoreCase;
    // Exact mode compares bytes as unsigned values: 'a' (97) is above 'B' (66), and 0xE9 is above
    // 'a'. Ignoring case puts "a" before "B". Mode 2 ignores case as well in these cases. A
    // shorter prefix sorts first in both modes.
    const std::vector<Case> cases = {
        {"abc", "abc", exact, 0},      {"abc", "abd", exact, -1},     {"abd", "abc", exact, 1},
        {"ab", "abc", exact, -1},      {"abc", "ab", exact, 1},       {"", "", exact, 0},
        {"Hello", "hELLO", exact, -1}, {"Hello", "hELLO", ignore, 0}, {"Hello", "hELLO", 2, 0},
        {"a", "B", exact, 1},          {"a", "B", ignore, -1},        {"abc", "ABD", ignore, -1},
        {"\xe9", "a", exact, 1},       {"\xe9", "a", ignore, 1},      {"ab", "ABC", ignore, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.left) + " vs " + c.right + " mode " + std::to_string(c.mode));
        EXPECT_EQ(c.sign, Sign(KxString(c.left).Compare(c.right, c.mode)));
        EXPECT_EQ(c.sign, Sign(KxString(c.left).Compare(KxString(c.right), c.mode)));
    }
    // An empty string equals a null pointer.
    EXPECT_EQ(0, KxString().Compare(static_cast<const char*>(nullptr), KxString::CompareExact));
    // The embedded NUL and the byte after it make the longer string compare greater.
    EXPECT_EQ(1, Sign(KxString("a\0b", 3).Compare("a", KxString::CompareExact)));
}

TEST(KxStringFormat, PrintfIntoBoundedBuffer)
{
    KxString s;
    s.Format(64, "%s:%d:%04x:%.2f", "name", -12, 0xbeef, 1.5);
    EXPECT_EQ(s, "name:-12:beef:1.50");

    // Output beyond the capacity is cut off rather than written past the buffer.
    s.Format(5, "%s", "abcdefghij");
    EXPECT_EQ(s, "abcde");
    // The capacity is exactly the 5 that was asked for, with no rounding.
    EXPECT_EQ(5u, s.Capacity());

    // A null format gives an empty string.
    s.Format(10, nullptr);
    EXPECT_TRUE(s.IsEmpty());

    // Arguments may point into the string being formatted.
    s = "abc";
    // The arguments must be read before the string's buffer is replaced.
    s.Format(32, "%s-%s", s.c_str(), s.c_str());
    EXPECT_EQ(s, "abc-abc");
}

TEST(KxStringFormat, ShrinksWhenMoreThanEightBytesStayUnused)
{
    struct Case {
        size_t capacity;
        size_t length;
        size_t expectedCapacity;
    };
    // The string shrinks to the rounded size only when capacity minus length exceeds 8. 100 with 2
    // bytes becomes 4, and 29 with 20 leaves 9 unused, so it becomes 20. 28 with 20 leaves exactly
    // 8 unused and stays 28, while 300 with 37 becomes 52.
    const std::vector<Case> cases = {
        {100, 2, 4}, {29, 20, 20}, {28, 20, 28}, {12, 8, 12}, {6, 6, 6}, {0, 0, 0}, {300, 37, 52},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.capacity);
        KxString s;
        s.Format(c.capacity, "%s", std::string(c.length, 'f').c_str());
        EXPECT_EQ(c.length, s.Length());
        EXPECT_EQ(c.expectedCapacity, s.Capacity());
    }
}
