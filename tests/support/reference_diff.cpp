#include "tests/support/reference_diff.h"

#include <algorithm>
#include <map>
#include <set>

namespace reference {
namespace {

constexpr int kIgnoreLeading = 1, kIgnoreAll = 2, kIgnoreCase = 4, kIgnoreLineEndings = 8;

std::string Normalise(const std::string& s, int flags)
{
    std::string out;
    size_t i = 0;
    if (flags & kIgnoreLeading) {
        while (i < s.size() && (s[i] == ' ' || s[i] == '\t'))
            ++i;
    }
    for (; i < s.size(); ++i) {
        char c = s[i];
        if (!(flags & kIgnoreLeading) && (flags & kIgnoreAll) && (c == ' ' || c == '\t'))
            continue;
        if ((flags & kIgnoreCase) && c >= 'A' && c <= 'Z')
            c = static_cast<char>(c + 32);
        out += c;
    }
    return out;
}

constexpr uint32_t kSentinel = 0xFFFFFFFFu;

// The search over two item lists, recursion and all, as plainly as it can be written.
struct Search {
    const std::vector<std::string>& X;
    const std::vector<std::string>& Y;
    std::vector<uint8_t>& markX;
    std::vector<uint8_t>& markY;
    bool oddSplitAtBackwardStart;
    bool windows;
    std::map<int64_t, uint32_t> fwd, bwd;

    static int64_t F(uint32_t v) { return v == kSentinel ? int64_t(-1) : int64_t(v); }

    void Middle(uint32_t x0, uint32_t x1, uint32_t y0, uint32_t y1, uint32_t& xm, uint32_t& ym)
    {
        const int64_t dmin = int64_t(x0) - y1, dmax = int64_t(x1) - y0;
        const int64_t fmid = int64_t(x0) - y0, bmid = int64_t(x1) - y1;
        const bool odd = ((fmid - bmid) % 2) != 0;
        int64_t fmin = fmid, fmax = fmid, bmin = bmid, bmax = bmid;
        fwd[fmid] = x0;
        bwd[bmid] = x1;
        for (;;) {
            if (fmax < dmax)
                fwd[++fmax + 1] = kSentinel;
            else
                --fmax;
            if (fmin > dmin)
                fwd[--fmin - 1] = kSentinel;
            else
                ++fmin;
            for (int64_t d = fmax; d >= fmin; d -= 2) {
                uint32_t lo = fwd[d - 1], hi = fwd[d + 1];
                uint32_t x = F(lo) >= F(hi) ? lo + 1 : hi;
                uint32_t y = x - uint32_t(d);
                while (x < x1 && y < y1 && X[x] == Y[y])
                    ++x, ++y;
                fwd[d] = x;
                if (odd && bmin <= d && d <= bmax && bwd[d] <= x) {
                    if (oddSplitAtBackwardStart) {
                        xm = bwd[d];
                        ym = bwd[d] - uint32_t(d);
                    } else {
                        xm = x;
                        ym = y;
                    }
                    return;
                }
            }
            if (bmax < dmax)
                bwd[++bmax + 1] = kSentinel;
            else
                --bmax;
            if (bmin > dmin)
                bwd[--bmin - 1] = kSentinel;
            else
                ++bmin;
            for (int64_t d = bmax; d >= bmin; d -= 2) {
                uint32_t lo = bwd[d - 1], hi = bwd[d + 1];
                uint32_t x = lo < hi ? lo : hi - 1;
                uint32_t y = x - uint32_t(d);
                if (x <= x1 && y <= y1) {
                    while (x > x0 && y > y0 && X[x - 1] == Y[y - 1])
                        --x, --y;
                }
                bwd[d] = x;
                if (!odd && fmin <= d && d <= fmax && int64_t(x) <= F(fwd[d])) {
                    xm = x;
                    ym = y;
                    return;
                }
            }
        }
    }

    void Range(uint32_t x0, uint32_t x1, uint32_t y0, uint32_t y1)
    {
        while (x0 < x1 && y0 < y1 && X[x0] == Y[y0])
            ++x0, ++y0;
        while (x0 < x1 && y0 < y1 && X[x1 - 1] == Y[y1 - 1])
            --x1, --y1;
        if (x0 == x1) {
            for (uint32_t y = y0; y < y1; ++y)
                markY[y] = 1;
        } else if (y0 == y1) {
            for (uint32_t x = x0; x < x1; ++x)
                markX[x] = 1;
        } else if (windows && (x1 - x0 >= 256 || y1 - y0 >= 256)) {
            while (x0 != x1 || y0 != y1) {
                uint32_t xe = x1 - x0 < 255 ? x1 : x0 + 255;
                uint32_t ye = y1 - y0 < 255 ? y1 : y0 + 255;
                Range(x0, xe, y0, ye);
                x0 = xe;
                y0 = ye;
            }
        } else {
            uint32_t xm, ym;
            Middle(x0, x1, y0, y1, xm, ym);
            Range(x0, xm, y0, ym);
            Range(xm, x1, ym, y1);
        }
    }
};

void Classify(Marks& m)
{
    size_t i = 0, j = 0;
    auto& a = m.first;
    auto& b = m.second;
    while (i < a.size() || j < b.size()) {
        if (i < a.size() && a[i] == 1) {
            if (j < b.size() && b[j] == 1) {
                while (i < a.size() && a[i] == 1)
                    ++i;
                while (j < b.size() && b[j] == 1)
                    ++j;
            } else {
                while (i < a.size() && a[i] == 1)
                    a[i++] = 3;
            }
        } else if (j < b.size() && b[j] == 1) {
            while (j < b.size() && b[j] == 1)
                b[j++] = 2;
        } else {
            while (i < a.size() && j < b.size() && a[i] == 0 && b[j] == 0)
                ++i, ++j;
        }
    }
}

}  // namespace

std::vector<Line> SplitLines(const std::string& text, int flags)
{
    std::vector<Line> lines;
    size_t p = 0;
    while (p < text.size()) {
        size_t e = p;
        while (e < text.size() && text[e] != '\r' && text[e] != '\n')
            ++e;
        int term = 0;
        if (e < text.size()) {
            term = 1;
            if (e + 1 < text.size() && text[e] != text[e + 1] && (text[e + 1] == '\r' || text[e + 1] == '\n'))
                term = 2;
        }
        Line line;
        line.full = text.substr(p, e - p + term);
        line.terminator = term;
        line.compared = Normalise((flags & kIgnoreLineEndings) ? text.substr(p, e - p) : line.full, flags);
        lines.push_back(line);
        p = e + term;
    }
    return lines;
}

Items TextItems(const std::string& a, const std::string& b, int flags)
{
    Items items;
    for (const Line& l : SplitLines(a, flags))
        items.first.push_back(l.compared);
    for (const Line& l : SplitLines(b, flags))
        items.second.push_back(l.compared);
    return items;
}

Items CharItems(const std::string& a, const std::string& b)
{
    Items items;
    for (char c : a)
        items.first.push_back(std::string(1, c));
    for (char c : b)
        items.second.push_back(std::string(1, c));
    return items;
}

Marks ComputeMarks(int kind, const std::string& a, const std::string& b, int flags)
{
    Items items = kind == 0 ? TextItems(a, b, flags) : CharItems(a, b);
    Marks marks;
    marks.first.assign(items.first.size(), 0);
    marks.second.assign(items.second.size(), 0);
    // Lines without a partner on the other side never enter the search.
    std::vector<std::string> X, Y;
    std::vector<size_t> xIndex, yIndex;
    std::set<std::string> inFirst(items.first.begin(), items.first.end());
    std::set<std::string> inSecond(items.second.begin(), items.second.end());
    for (size_t i = 0; i < items.first.size(); ++i) {
        if (kind == 1 || inSecond.count(items.first[i])) {
            X.push_back(items.first[i]);
            xIndex.push_back(i);
        } else {
            marks.first[i] = 1;
        }
    }
    for (size_t j = 0; j < items.second.size(); ++j) {
        if (kind == 1 || inFirst.count(items.second[j])) {
            Y.push_back(items.second[j]);
            yIndex.push_back(j);
        } else {
            marks.second[j] = 1;
        }
    }
    std::vector<uint8_t> mx(X.size(), 0), my(Y.size(), 0);
    Search search{X, Y, mx, my, kind == 1, kind == 1, {}, {}};
    search.Range(0, uint32_t(X.size()), 0, uint32_t(Y.size()));
    for (size_t i = 0; i < X.size(); ++i)
        if (mx[i])
            marks.first[xIndex[i]] = 1;
    for (size_t j = 0; j < Y.size(); ++j)
        if (my[j])
            marks.second[yIndex[j]] = 1;
    Classify(marks);
    return marks;
}

size_t LcsLength(const std::vector<std::string>& x, const std::vector<std::string>& y)
{
    std::vector<size_t> row(y.size() + 1, 0), prev(y.size() + 1, 0);
    for (size_t i = 1; i <= x.size(); ++i) {
        std::swap(row, prev);
        for (size_t j = 1; j <= y.size(); ++j) {
            row[j] = x[i - 1] == y[j - 1] ? prev[j - 1] + 1 : std::max(prev[j], row[j - 1]);
        }
    }
    return row[y.size()];
}

}  // namespace reference
