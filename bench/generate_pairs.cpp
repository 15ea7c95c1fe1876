// Writes deterministic pairs of text files for the diff benchmark.
//
// Each pair is <kind>-<lines>-<density>.a.txt / .b.txt (LF line ends):
//   code      code-like text full of repeated lines; b is a with edits drawn
//             from the same vocabulary, so edited lines are often not unique
//   unique    every line distinct, edits distinct too
//   disjoint  two unrelated code-like texts sharing only blank and brace lines
// and the density is the share of lines edited (0.1pct, 1pct, 10pct) or
// "same" for a copy of a.
// Random numbers come from our own splitmix64 and integer arithmetic only, so
// the files are identical on every platform and library version.
//
// Usage: generate_pairs [--out DIR] [--only SUBSTRING[,...]] [--force]
// Existing pairs are kept unless --force is given.

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

#include "bench/pair_selection.h"

#ifndef LUMARO_BENCH_DATA_DIR
#define LUMARO_BENCH_DATA_DIR "bench-data"
#endif

namespace {

struct Rng {
    uint64_t state;

    uint64_t next()
    {
        uint64_t z = (state += 0x9e3779b97f4a7c15ULL);
        z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
        z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
        return z ^ (z >> 31);
    }
    // Modulo bias is negligible for the small ranges used here.
    uint64_t below(uint64_t n) { return next() % n; }
    uint64_t between(uint64_t lo, uint64_t hi) { return lo + below(hi - lo + 1); }
    bool percent(unsigned p) { return below(100) < p; }
};

uint64_t fnv1a(std::string_view s)
{
    uint64_t h = 0xcbf29ce484222325ULL;
    for (unsigned char c : s)
        h = (h ^ c) * 0x100000001b3ULL;
    return h;
}

// Picks index i with weight ~ 1/(i+1): a few items are very common and most
// are rare, as with statements and identifiers in real code.
class Skewed {
public:
    explicit Skewed(size_t n)
    {
        uint64_t total = 0;
        for (size_t i = 0; i < n; ++i)
            cumulative_.push_back(total += (1u << 20) / (i + 1));
    }
    size_t pick(Rng& rng) const
    {
        uint64_t r = rng.below(cumulative_.back());
        return std::upper_bound(cumulative_.begin(), cumulative_.end(), r) - cumulative_.begin();
    }

private:
    std::vector<uint64_t> cumulative_;
};

const char* const kWords[] = {"count",   "index", "buffer", "size",   "name",   "value",  "result", "item",
                              "node",    "list",  "key",    "offset", "length", "data",   "flags",  "state",
                              "options", "path",  "file",   "line",   "text",   "error",  "status", "entry",
                              "first",   "last",  "pos",    "width",  "height", "cache",  "range",  "block",
                              "limit",   "total", "source", "target", "parent", "child",  "owner",  "handle",
                              "stream",  "token", "column", "row",    "prefix", "suffix", "delta",  "score"};
const char* const kVerbs[] = {"get",   "set",  "find", "make",  "read",  "write",  "update", "check",
                              "parse", "load", "save", "build", "reset", "append", "compute"};
const char* const kTypes[] = {"int",    "bool",     "size_t", "auto", "std::string",
                              "double", "uint32_t", "Node*",  "char", "std::vector<int>"};
const char* const kNumbers[] = {"0", "1", "2", "-1", "8", "16", "10", "100", "3", "4", "64", "1024"};

// Most frequent first: the skewed pick makes the first ones dominate.
const char* const kStatements[] = {"$i = $i;",
                                   "$f($i);",
                                   "return $i;",
                                   "$t $i = $f($i);",
                                   "$i = $f($i, $i);",
                                   "++$i;",
                                   "$i.push_back($i);",
                                   "$t $i = $n;",
                                   "$i += $i;",
                                   "$i->$i = $i;",
                                   "assert($i != nullptr);",
                                   "$f();",
                                   "if ($i == $n) return $i;",
                                   "$i = $i + $n;",
                                   "// $w $w $w $w",
                                   "std::swap($i, $i);",
                                   "$i.clear();",
                                   "log(\"$w $w\", $i);",
                                   "return $f($i, $n);",
                                   "$i[$i] = $i;"};
const char* const kOpeners[] = {"if ($i) {", "if (!$f($i)) {", "for (auto& $i : $i) {", "while ($i < $i) {",
                                "for (size_t k = 0; k < $i.size(); ++k) {"};
const char* const kKeywords[] = {"break;", "continue;", "return;", "return true;", "return false;"};
const char* const kHeaders[] = {"$t $f()", "$t $f($t $i)", "$t $f($t $i, $t $i)", "static $t $f($t $i)"};

template <size_t N>
constexpr size_t count_of(const char* const (&)[N])
{
    return N;
}

std::string capitalized(const char* word)
{
    std::string s = word;
    s[0] = static_cast<char>(s[0] - 'a' + 'A');
    return s;
}

// Code-like text. Every identifier, function name and comment word carries
// `tag`, so texts with different tags share only lines without any of them.
class CodeText {
public:
    CodeText(uint64_t seed, std::string tag, bool keyword_lines)
        : rng_{seed}, tag_(std::move(tag)), keyword_lines_(keyword_lines)
    {
        for (const char* w : kWords)
            idents_.push_back(w);
        for (const char* w : kWords)
            for (const char* v : kWords)
                idents_.push_back(w + capitalized(v));
        for (const char* v : kVerbs)
            for (const char* w : kWords)
                funcs_.push_back(v + capitalized(w));
        shuffle(idents_);  // so frequency rank does not follow the alphabet
        shuffle(funcs_);
    }

    std::vector<std::string> lines(size_t n)
    {
        std::vector<std::string> out;
        out.reserve(n + 200);
        while (out.size() < n)
            function(out);
        out.resize(n);
        return out;
    }

    // One line of the same vocabulary, for edits; indented like `near`.
    std::string line_like(const std::string& near)
    {
        int depth =
            static_cast<int>(near.find_first_not_of(' ') == std::string::npos ? 0 : near.find_first_not_of(' ') / 4);
        unsigned roll = static_cast<unsigned>(rng_.below(100));
        if (roll < 10)
            return "";
        if (roll < 18)
            return indent(depth) + (roll < 14 ? "}" : "{");
        return indent(depth) + statement();
    }

    Rng& rng() { return rng_; }

private:
    void shuffle(std::vector<std::string>& v)
    {
        for (size_t i = v.size(); i > 1; --i)
            std::swap(v[i - 1], v[rng_.below(i)]);
    }

    static std::string indent(int depth) { return std::string(4 * depth, ' '); }

    std::string expand(const char* pattern)
    {
        std::string s;
        for (const char* p = pattern; *p; ++p) {
            if (*p != '$') {
                s += *p;
                continue;
            }
            switch (*++p) {
            case 'i': s += idents_[ident_pick_.pick(rng_)] + tag_; break;
            case 'f': s += funcs_[func_pick_.pick(rng_)] + tag_; break;
            case 't': s += kTypes[type_pick_.pick(rng_)]; break;
            case 'n': s += kNumbers[number_pick_.pick(rng_)]; break;
            case 'w': s += std::string(kWords[rng_.below(count_of(kWords))]) + tag_; break;
            }
        }
        return s;
    }

    std::string statement()
    {
        if (keyword_lines_ && rng_.percent(6))
            return kKeywords[rng_.below(count_of(kKeywords))];
        return expand(kStatements[statement_pick_.pick(rng_)]);
    }

    void body(std::vector<std::string>& out, int depth, uint64_t statements)
    {
        for (uint64_t k = 0; k < statements; ++k) {
            unsigned roll = static_cast<unsigned>(rng_.below(100));
            if (roll < 8) {
                out.emplace_back();
            } else if (roll < 20 && depth < 5) {
                out.push_back(indent(depth) + expand(kOpeners[rng_.below(count_of(kOpeners))]));
                body(out, depth + 1, rng_.between(1, 6));
                if (rng_.percent(20)) {
                    out.push_back(indent(depth) + "} else {");
                    body(out, depth + 1, rng_.between(1, 4));
                }
                out.push_back(indent(depth) + "}");
            } else {
                out.push_back(indent(depth) + statement());
            }
        }
    }

    void function(std::vector<std::string>& out)
    {
        if (rng_.percent(15))
            out.push_back(expand("// $w $w $w"));
        out.push_back(expand(kHeaders[rng_.below(count_of(kHeaders))]));
        out.push_back("{");
        body(out, 1, rng_.between(3, 25));
        out.push_back("}");
        out.emplace_back();
    }

    Rng rng_;
    std::string tag_;
    bool keyword_lines_;
    std::vector<std::string> idents_, funcs_;
    Skewed ident_pick_{count_of(kWords) * (count_of(kWords) + 1)};
    Skewed func_pick_{count_of(kVerbs) * count_of(kWords)};
    Skewed type_pick_{count_of(kTypes)};
    Skewed number_pick_{count_of(kNumbers)};
    Skewed statement_pick_{count_of(kStatements)};
};

// Lines that are all distinct: a serial number makes them so, words make
// them look like text of a realistic length.
class UniqueText {
public:
    explicit UniqueText(uint64_t seed) : rng_{seed} {}

    std::string line(char prefix)
    {
        char id[32];
        std::snprintf(id, sizeof id, "%c%07llu:", prefix, static_cast<unsigned long long>(serial_++));
        std::string s = id;
        for (uint64_t n = rng_.between(3, 8); n > 0; --n)
            (s += ' ') += kWords[rng_.below(count_of(kWords))];
        return s;
    }

    Rng& rng() { return rng_; }

private:
    Rng rng_;
    uint64_t serial_ = 0;
};

struct EditStats {
    size_t runs = 0, changed = 0, inserted = 0, removed = 0;
    std::vector<std::string> new_lines;  // changed and inserted lines, for the report
};

// Copies a into b with runs of 1-5 changed, inserted or removed lines, one run
// at a random place in each equal slice so the edits spread over the file.
// make(near) returns a new line; near is the replaced line or the next line.
template <class Make>
std::vector<std::string> with_edits(const std::vector<std::string>& a, unsigned permille, Rng& rng, Make make,
                                    EditStats& stats)
{
    const size_t target = a.size() * permille / 1000;
    std::vector<size_t> run_lengths;
    for (size_t sum = 0; sum < target; sum += run_lengths.back())
        run_lengths.push_back(std::min<size_t>(rng.between(1, 5), target - sum));
    stats.runs = run_lengths.size();

    std::vector<std::string> b;
    b.reserve(a.size() + target);
    size_t next = 0;  // first line of a not yet copied
    for (size_t r = 0; r < run_lengths.size(); ++r) {
        const size_t begin = a.size() * r / run_lengths.size();
        const size_t end = a.size() * (r + 1) / run_lengths.size();
        const size_t len = std::min(run_lengths[r], end - begin);
        const size_t at = begin + rng.below(end - begin - len + 1);
        b.insert(b.end(), a.begin() + next, a.begin() + at);
        switch (rng.below(3)) {
        case 0:  // changed
            for (size_t i = at; i < at + len; ++i) {
                std::string line;
                do
                    line = make(a[i]);
                while (line == a[i]);
                stats.new_lines.push_back(line);
                b.push_back(std::move(line));
            }
            stats.changed += len;
            next = at + len;
            break;
        case 1:  // inserted before line `at`
            for (size_t i = 0; i < len; ++i) {
                stats.new_lines.push_back(make(a[at]));
                b.push_back(stats.new_lines.back());
            }
            stats.inserted += len;
            next = at;
            break;
        default:  // removed
            stats.removed += len;
            next = at + len;
        }
    }
    b.insert(b.end(), a.begin() + next, a.end());
    return b;
}

void write_lines(const std::filesystem::path& path, const std::vector<std::string>& lines)
{
    std::string text;
    size_t size = 0;
    for (const auto& l : lines)
        size += l.size() + 1;
    text.reserve(size);
    for (const auto& l : lines)
        (text += l) += '\n';
    // Write then rename, so an interrupted run never leaves a pair that looks complete.
    auto tmp = path;
    tmp += ".tmp";
    std::FILE* f = std::fopen(tmp.c_str(), "wb");
    if (!f || std::fwrite(text.data(), 1, text.size(), f) != text.size() || std::fclose(f) != 0) {
        std::fprintf(stderr, "generate_pairs: cannot write %s\n", tmp.c_str());
        std::exit(2);
    }
    std::filesystem::rename(tmp, path);
}

// How much the edits overlap with what is already there (why the kinds differ).
void report(const std::string& name, const std::vector<std::string>& a, const std::vector<std::string>& b,
            const EditStats* stats)
{
    std::unordered_set<std::string_view> in_a(a.begin(), a.end());
    size_t b_in_a = 0;
    for (const auto& l : b)
        b_in_a += in_a.count(l);
    std::printf("%-22s a %zu lines (%.1f%% distinct), b %zu lines, %.1f%% of b lines occur in a", name.c_str(),
                a.size(), 100.0 * in_a.size() / a.size(), b.size(), 100.0 * b_in_a / b.size());
    if (stats) {
        size_t new_in_a = 0;
        for (const auto& l : stats->new_lines)
            new_in_a += in_a.count(l);
        std::printf("; %zu runs: %zu changed, %zu inserted, %zu removed; %zu of %zu new lines occur in a", stats->runs,
                    stats->changed, stats->inserted, stats->removed, new_in_a, stats->new_lines.size());
    }
    std::printf("\n");
}

struct Density {
    unsigned permille;
    const char* label;
};

}  // namespace

int main(int argc, char** argv)
{
    std::filesystem::path out = LUMARO_BENCH_DATA_DIR;
    std::string only;
    bool force = false;
    for (int i = 1; i < argc; ++i) {
        std::string_view arg = argv[i];
        if (arg == "--out" && i + 1 < argc)
            out = argv[++i];
        else if (arg == "--only" && i + 1 < argc)
            only = argv[++i];
        else if (arg == "--force")
            force = true;
        else {
            std::fprintf(stderr, "usage: generate_pairs [--out DIR] [--only SUBSTRING[,...]] [--force]\n");
            return 2;
        }
    }
    std::filesystem::create_directories(out);

    const size_t sizes[] = {10000, 100000, 1000000};
    // "same": b is a byte-for-byte copy of a, the pair users compare most.
    const Density densities[] = {{1, "0.1pct"}, {10, "1pct"}, {100, "10pct"}, {0, "same"}};
    const char* const kinds[] = {"code", "unique", "disjoint"};
    for (size_t lines : sizes) {
        for (std::string kind : kinds) {
            for (const Density& d : densities) {
                const bool disjoint = kind == "disjoint";
                if (disjoint && d.permille != densities[0].permille)
                    continue;  // density does not apply
                const std::string name = kind + "-" + std::to_string(lines) + "-" + (disjoint ? "none" : d.label);
                if (!selected(name, only))
                    continue;
                const auto path_a = out / (name + ".a.txt"), path_b = out / (name + ".b.txt");
                if (!force && std::filesystem::exists(path_a) && std::filesystem::exists(path_b))
                    continue;

                // a depends only on kind and size, so the densities share one a file.
                const uint64_t base_seed = fnv1a(kind + "-" + std::to_string(lines));
                const uint64_t edit_seed = fnv1a(name);
                std::vector<std::string> a, b;
                EditStats stats;
                if (kind == "code") {
                    CodeText text(base_seed, "", true);
                    a = text.lines(lines);
                    text.rng().state = edit_seed;
                    auto make = [&](const std::string& near) { return text.line_like(near); };
                    b = with_edits(a, d.permille, text.rng(), make, stats);
                } else if (kind == "unique") {
                    UniqueText text(base_seed);
                    for (size_t i = 0; i < lines; ++i)
                        a.push_back(text.line('a'));
                    text.rng().state = edit_seed;
                    auto make = [&](const std::string&) { return text.line('e'); };
                    b = with_edits(a, d.permille, text.rng(), make, stats);
                } else {
                    a = CodeText(fnv1a(name + "/a"), "_a", false).lines(lines);
                    b = CodeText(fnv1a(name + "/b"), "_b", false).lines(lines);
                }
                write_lines(path_a, a);
                write_lines(path_b, b);
                report(name, a, b, disjoint ? nullptr : &stats);
            }
        }
    }
    return 0;
}
