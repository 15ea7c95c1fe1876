/*
 * Implements KxString as a pointer to one malloc'd block: a Rep header followed by the bytes and a
 * NUL. Copies share the block and raise refs. A change writes in place only when refs is 1 and
 * capacity suffices. Otherwise it builds a new Rep and installs it with Replace, which releases
 * the old block last. Every block is sized through NewRep and RoundedCapacity. Concat and FormatV
 * hand finished blocks straight to a string.
 */
#include "foundation/kx_string.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <new>
#include <stdexcept>

#include "foundation/kx_exceptions.h"

namespace {
// Unused bytes a formatted buffer may keep before it is shrunk.
constexpr size_t kFormatSlack = 8;

size_t TextLength(const char* text)
{
    return text ? std::strlen(text) : 0;
}

// Only ASCII A to Z fold; bytes above 127 compare unchanged.
unsigned char FoldCase(unsigned char c)
{
    return (c >= 'A' && c <= 'Z') ? static_cast<unsigned char>(c - 'A' + 'a') : c;
}
}  // namespace

// Lengths are rounded up to 4 + a multiple of 16 so that short appends rarely
// reallocate while small strings stay small.
size_t KxString::RoundedCapacity(size_t length)
{
    if (length <= 4)
        return 4;
    if (length > static_cast<size_t>(-1) / 2)
        throw std::length_error("KxString too long");
    // Length 5 gives 4 + 16 = 20, length 20 stays 20, and 21 gives 36. The half-of-size_t limit
    // keeps this sum and later length sums from wrapping.
    return 4 + (length - 4 + 15) / 16 * 16;
}

KxString::Rep* KxString::NewRep(size_t capacity)
{
    // Keeps header, bytes and NUL from wrapping size_t in the single malloc below.
    if (capacity > static_cast<size_t>(-1) - sizeof(Rep) - 1)
        throw std::bad_alloc();
    void* block = std::malloc(sizeof(Rep) + capacity + 1);
    if (!block)
        throw std::bad_alloc();
    Rep* rep = static_cast<Rep*>(block);
    rep->refs = 1;
    rep->length = 0;
    rep->capacity = capacity;
    rep->Bytes()[0] = '\0';
    return rep;
}

KxString::Rep* KxString::NewRep(const char* bytes, size_t length)
{
    Rep* rep = NewRep(RoundedCapacity(length));
    if (length)
        std::memcpy(rep->Bytes(), bytes, length);
    rep->Bytes()[length] = '\0';
    rep->length = length;
    return rep;
}

void KxString::Release(Rep* rep)
{
    // The last sharer frees the block; Rep is plain data, so free matches the malloc in NewRep.
    if (--rep->refs == 0)
        std::free(rep);
}

// Installs a freshly built representation. The old one is released only now,
// so the new contents may have been copied out of this very string.
void KxString::Replace(Rep* rep)
{
    Release(rep_);
    rep_ = rep;
}

void KxString::MakeUnique()
{
    // Runs before any write in place, so that other strings sharing the block keep their bytes.
    if (rep_->refs > 1)
        Replace(NewRep(rep_->Bytes(), rep_->length));
}

// Even an empty string owns a block, so rep_ is never null and data() always points at a NUL.
KxString::KxString() : rep_(NewRep(RoundedCapacity(0))) {}

KxString::KxString(const char* text) : rep_(NewRep(text, TextLength(text))) {}

KxString::KxString(const char* bytes, size_t count) : rep_(NewRep(bytes, bytes ? count : 0)) {}

KxString::KxString(const KxString& other) : rep_(other.rep_)
{
    ++rep_->refs;
}

KxString& KxString::operator=(const KxString& other)
{
    ++other.rep_->refs;  // first, so that self-assignment keeps the representation alive
    Replace(other.rep_);
    return *this;
}

KxString& KxString::operator=(const char* text)
{
    Replace(NewRep(text, TextLength(text)));
    return *this;
}

KxString::~KxString()
{
    Release(rep_);
}

KxString& KxString::Assign(const KxString& source, size_t start, size_t count)
{
    const size_t length = source.Length();
    // An empty source is shared whatever start is, so start is checked only against a non-empty
    // source.
    if (length == 0)
        return *this = source;
    if (start >= length)
        throw KxExRange();
    const size_t remaining = length - start;
    if (count > remaining)
        count = remaining;
    // The whole range shares instead of copying, so Assign(s, 0) shares s.
    if (start == 0 && count == length)
        return *this = source;
    Replace(NewRep(source.data() + start, count));
    return *this;
}

KxString KxString::Mid(size_t position) const
{
    return Mid(position, npos);
}

KxString KxString::Mid(size_t position, size_t count) const
{
    if (position >= Length())
        throw KxExRange();
    KxString part;
    part.Assign(*this, position, count);
    return part;
}

void KxString::AppendBytes(const char* bytes, size_t count)
{
    if (count == 0)
        return;
    const size_t length = rep_->length;
    // The same half-of-size_t limit as RoundedCapacity, written as a subtraction so that the check
    // itself cannot wrap.
    if (count > static_cast<size_t>(-1) / 2 - length)
        throw std::length_error("KxString too long");
    const size_t newLength = length + count;
    // A shared block must not be written and a full one cannot grow, so both are copied: appending
    // 3 bytes to 20 bytes of capacity 20 builds a block of capacity 36.
    if (rep_->refs > 1 || newLength > rep_->capacity) {
        // Build the new block before releasing the old one: bytes may point into it.
        Rep* rep = NewRep(RoundedCapacity(newLength));
        std::memcpy(rep->Bytes(), rep_->Bytes(), length);
        std::memcpy(rep->Bytes() + length, bytes, count);
        rep->Bytes()[newLength] = '\0';
        rep->length = newLength;
        Replace(rep);
        return;
    }
    // bytes may lie inside this buffer, but only before the end that is written.
    std::memmove(rep_->Bytes() + length, bytes, count);
    rep_->Bytes()[newLength] = '\0';
    rep_->length = newLength;
}

KxString& KxString::Append(const KxString& other)
{
    AppendBytes(other.data(), other.Length());
    return *this;
}

KxString& KxString::Append(const char* text)
{
    AppendBytes(text, TextLength(text));
    return *this;
}

KxString& KxString::Append(char byte)
{
    AppendBytes(&byte, 1);
    return *this;
}

KxString KxString::Concat(const char* left, size_t leftCount, const char* right, size_t rightCount)
{
    if (rightCount > static_cast<size_t>(-1) / 2 - leftCount)
        throw std::length_error("KxString too long");
    // The result is built in one block of the rounded total, so "ab" + "cde" allocates once, with
    // capacity 20.
    Rep* rep = NewRep(RoundedCapacity(leftCount + rightCount));
    if (leftCount)
        std::memcpy(rep->Bytes(), left, leftCount);
    if (rightCount)
        std::memcpy(rep->Bytes() + leftCount, right, rightCount);
    rep->length = leftCount + rightCount;
    rep->Bytes()[rep->length] = '\0';
    // The Adopt constructor takes over the block's single reference without raising refs.
    return KxString(rep, Adopt());
}

KxString operator+(const KxString& left, const KxString& right)
{
    return KxString::Concat(left.data(), left.Length(), right.data(), right.Length());
}

KxString operator+(const KxString& left, const char* right)
{
    return KxString::Concat(left.data(), left.Length(), right, TextLength(right));
}

KxString operator+(const char* left, const KxString& right)
{
    return KxString::Concat(left, TextLength(left), right.data(), right.Length());
}

char KxString::At(size_t position) const
{
    if (position >= Length())
        throw KxExRange();
    return rep_->Bytes()[position];
}

void KxString::SetAt(size_t position, char byte)
{
    if (position >= Length())
        throw KxExRange();
    MakeUnique();
    rep_->Bytes()[position] = byte;
}

void KxString::RemoveTrailing(char byte)
{
    size_t length = Length();
    while (length > 0 && rep_->Bytes()[length - 1] == byte)
        --length;
    // When nothing is removed there is no copy and no write, even for a shared block.
    if (length == Length())
        return;
    // A shared block is copied at the shorter length instead of being cut in place.
    if (rep_->refs > 1) {
        Replace(NewRep(rep_->Bytes(), length));
        return;
    }
    rep_->Bytes()[length] = '\0';
    rep_->length = length;
}

int KxString::CompareBytes(const char* bytes, size_t count, int mode) const
{
    const unsigned char* left = reinterpret_cast<const unsigned char*>(data());
    const unsigned char* right = reinterpret_cast<const unsigned char*>(bytes);
    // If the common prefix matches, the shorter string sorts first, so "ab" against "abc" gives
    // -1.
    const size_t common = Length() < count ? Length() : count;
    for (size_t i = 0; i < common; ++i) {
        unsigned char a = left[i], b = right[i];
        // Any mode but CompareExact folds case, so "ABC" and "abc" compare 0 under
        // CompareIgnoreCase.
        if (mode != CompareExact) {
            a = FoldCase(a);
            b = FoldCase(b);
        }
        if (a != b)
            return a < b ? -1 : 1;
    }
    if (Length() == count)
        return 0;
    return Length() < count ? -1 : 1;
}

int KxString::Compare(const KxString& other, int mode) const
{
    return CompareBytes(other.data(), other.Length(), mode);
}

int KxString::Compare(const char* text, int mode) const
{
    return CompareBytes(text ? text : "", TextLength(text), mode);
}

bool operator==(const KxString& left, const KxString& right)
{
    // Equal data pointers mean a shared representation, which is equal without comparing bytes.
    return left.data() == right.data() ||
           (left.Length() == right.Length() && std::memcmp(left.data(), right.data(), left.Length()) == 0);
}

bool operator==(const KxString& left, const char* right)
{
    const size_t length = TextLength(right);
    // A zero length skips memcmp, so a null right is never read.
    return left.Length() == length && (length == 0 || std::memcmp(left.data(), right, length) == 0);
}

void KxString::Format(size_t capacity, const char* format, ...)
{
    va_list args;
    va_start(args, format);
    FormatV(capacity, format, args);
    va_end(args);
}

void KxString::FormatV(size_t capacity, const char* format, va_list args)
{
    // A fresh block, released into place only at the end: the arguments may
    // point into this string.
    Rep* rep = NewRep(capacity);
    size_t length = 0;
    if (format) {
        // capacity + 1 leaves room for the NUL. vsnprintf returns the untruncated length, hence
        // the clamp, and a negative result on error leaves the string empty.
        const int written = std::vsnprintf(rep->Bytes(), capacity + 1, format, args);
        if (written > 0)
            length = static_cast<size_t>(written) < capacity ? static_cast<size_t>(written) : capacity;
    }
    rep->Bytes()[length] = '\0';
    rep->length = length;
    // Capacity 160 with 40 bytes written leaves 120 unused, more than kFormatSlack, so the block
    // shrinks to RoundedCapacity(40) = 52.
    if (capacity - length > kFormatSlack) {
        const size_t rounded = RoundedCapacity(length);
        if (rounded < capacity) {
            // Shrinking in place; should realloc fail, the larger block is still valid.
            if (void* smaller = std::realloc(rep, sizeof(Rep) + rounded + 1)) {
                rep = static_cast<Rep*>(smaller);
                rep->capacity = rounded;
            }
        }
    }
    Replace(rep);
}
