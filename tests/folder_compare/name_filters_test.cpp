// Wildcard patterns, pattern lists and the include/ignore rule of folder
// listings. Names are an entry's own name; a folder's ends in a backslash.
#include <gtest/gtest.h>

#include <chrono>
#include <string>

#include "folder_compare/name_filters.h"

namespace {

struct WildcardCase {
    const char* name;
    const char* pattern;
    bool matches;
};

// '*' matches any run of characters, including none, and '?' matches exactly one; an empty pattern
// matches only an empty name. A folder's trailing backslash must be matched, though '*' may take
// it in; '*abd' on "abcabd" needs a retry after the first "ab".
const WildcardCase kWildcardCases[] = {
    {"ab", "a*b*", true},
    {"a", "a?", false},
    {"ab", "a?", true},
    {"anything.txt", "**", true},
    {"", "**", true},
    {"", "", true},
    {"x", "", false},
    {"", "?", false},
    {"README.TXT", "readme.txt", true},
    {"x.obj", "*.OBJ", true},
    {"main.c", "*.c", true},
    {"main.cpp", "*.c", false},
    {"Debug\\", "debug\\", true},
    {"debug", "Debug\\", false},
    {"obj\\", "*.obj", false},
    {"Debug\\", "Deb*", true},
    {"Debug\\", "*", true},
    {"abcabd", "*abd", true},
    {"abcabc", "*abd", false},
    {"aXbXc", "a*b*c", true},
    {"ac", "a*?c", false},
    {"abc", "a*?c", true},
    {"\xC4x", "\xE4x", false},  // only A-Z fold
};

TEST(WildcardMatch, Cases)
{
    for (const WildcardCase& c : kWildcardCases)
        EXPECT_EQ(WildcardMatch(c.name, c.pattern), c.matches)
            << "name '" << c.name << "' pattern '" << c.pattern << "'";
}

// The matching rule written out literally, recursion over every split of a
// "*": the reference the fast matcher must agree with.
char FoldAZ(char c)
{
    // Adding 32 lowers only A to Z and leaves every other byte unchanged.
    return (c >= 'A' && c <= 'Z') ? static_cast<char>(c + 32) : c;
}

// A '*' that ends the pattern matches the rest of the name; otherwise each non-empty remainder of
// the name is tried against what follows the star, which grows steeply with the number of stars.
// Stars left over once the name runs out match nothing, so "a*" matches "a".
bool LiteralMatch(const char* name, const char* pattern)
{
    while (*pattern && *name) {
        if (*pattern == '*') {
            ++pattern;
            if (!*pattern)
                return true;
            for (; *name; ++name)
                if (LiteralMatch(name, pattern))
                    return true;
            return false;
        }
        if (*pattern != '?' && FoldAZ(*pattern) != FoldAZ(*name))
            return false;
        ++pattern;
        ++name;
    }
    while (*pattern == '*')
        ++pattern;
    return !*name && !*pattern;
}

// Every string of up to maxLength characters from alphabet, in turn.
template <typename Visit>
void ForEachString(const std::string& alphabet, size_t maxLength, std::string& s, Visit visit)
{
    // Visits s before extending it, so the empty string comes first and every string comes before
    // its extensions; push_back and pop_back leave s as it was on return.
    visit(s);
    if (s.size() == maxLength)
        return;
    for (char c : alphabet) {
        s.push_back(c);
        ForEachString(alphabet, maxLength, s, visit);
        s.pop_back();
    }
}

TEST(WildcardMatch, AgreesWithTheLiteralRuleOnAllShortNamesAndPatterns)
{
    std::string pattern, name;
    int disagreements = 0;
    // Patterns of up to 5 characters from "aB*?" number 1 + 4 + 16 + 64 + 256 + 1024 = 1365 and
    // names of up to 4 from "abA" number 121, so 165165 pairs are checked; 'B' and 'A' exercise
    // the case folding.
    ForEachString("aB*?", 5, pattern, [&](const std::string& p) {
        ForEachString("abA", 4, name, [&](const std::string& n) {
            // Only the first five disagreements are printed, but every disagreement is counted.
            if (WildcardMatch(n.c_str(), p.c_str()) != LiteralMatch(n.c_str(), p.c_str()) && ++disagreements <= 5)
                ADD_FAILURE() << "name '" << n << "' pattern '" << p << "'";
        });
    });
    EXPECT_EQ(disagreements, 0);
}

TEST(WildcardMatch, ManyStarsStayQuick)
{
    // Forty "*a" followed by "b" cannot match 200 a's, and a matcher that retried every split
    // would not finish; the two-second bound catches that, and 100000 stars test a pattern far
    // longer than the name.
    std::string pattern;
    for (int i = 0; i < 40; ++i)
        pattern += "*a";
    const std::string name(200, 'a');
    const auto start = std::chrono::steady_clock::now();
    EXPECT_FALSE(WildcardMatch(name.c_str(), (pattern + "b").c_str()));
    EXPECT_TRUE(WildcardMatch(name.c_str(), (pattern + "*").c_str()));
    EXPECT_TRUE(WildcardMatch(name.c_str(), (std::string(100000, '*') + "a").c_str()));
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(2));
}

struct FilterMatchCase {
    const char* list;
    const char* name;
    bool matches;
};

// Patterns are split at ';' or ',' and their spaces are kept, so " *.o" needs a name that starts
// with a space; an empty pattern after a separator matches only the empty name.
const FilterMatchCase kFilterMatchCases[] = {
    {"*.obj; *.o", "x.obj", true},
    {"*.obj; *.o", "x.o", false},  // the second pattern begins with a space
    {"*.obj; *.o", "y. o", false},
    {"*.obj; *.o", " x.o", true},
    {"*.obj,*.o", "x.o", true},
    {"a;;b", "b", true},
    {"a;", "", true},  // an empty pattern matches only an empty name
    {"a;", "b", false},
    {",", "a", false},
    {"*\\;*.c", "src\\", true},
    {"*\\;*.c", "x.txt", false},
};

TEST(FilterMatch, Cases)
{
    for (const FilterMatchCase& c : kFilterMatchCases)
        EXPECT_EQ(FilterMatch(c.list, c.name), c.matches) << "list '" << c.list << "' name '" << c.name << "'";
}

struct PassCase {
    const char* name;
    const char* ignore;
    const char* include;
    bool passes;
};

// A match in the include list lets a name through even when the ignore list also matches it; with
// no include list a name passes unless it is ignored, and a folder passes an include list only
// through a pattern ending in a backslash.
const PassCase kPassCases[] = {
    {"x.c", "", "", true},
    {"x.obj", "*.obj; *.o", "", false},
    {"x.o", "*.obj; *.o", "", true},
    {"cvs\\", "CVS\\", "", false},
    {"CVS", "CVS\\", "", true},
    {"x.txt", "*", "", false},
    {"sub\\", "*", "", false},
    {"x.c", "", "*.c", true},
    {"x.txt", "", "*.c", false},
    {"sub\\", "", "*.c", false},
    {"Debug\\", "Debug\\", "*\\;*.c", true},  // included through the folder pattern
    {"x.txt", "Debug\\", "*\\;*.c", true},    // not ignored
    {"x.c", "*.c", "*.c", true},              // the include filter wins
    {"x.txt", "*.txt", "*.c", false},
};

TEST(PassesFilters, Cases)
{
    for (const PassCase& c : kPassCases)
        EXPECT_EQ(PassesFilters(c.name, c.ignore, c.include), c.passes)
            << "name '" << c.name << "' ignore '" << c.ignore << "' include '" << c.include << "'";
}

}  // namespace
