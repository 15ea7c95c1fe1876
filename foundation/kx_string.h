#pragma once
#include <cstdarg>
#include <cstddef>
#include <cstdio>  // MinGW defines its printf flavour here

// printf-style checking for Format(). MinGW picks between the Microsoft and the
// GNU printf flavour, and the attribute must follow that choice.
#if defined(__MINGW32__)
#define KX_PRINTF_FORMAT(fmt, first) __attribute__((format(__MINGW_PRINTF_FORMAT, fmt, first)))
#elif defined(__GNUC__)
#define KX_PRINTF_FORMAT(fmt, first) __attribute__((format(printf, fmt, first)))
#else
#define KX_PRINTF_FORMAT(fmt, first)
#endif

// A byte string with value semantics. Copies share one representation until
// one of them is changed (copy on write), so passing and storing strings is
// cheap. The reference count is not atomic: a string must not be shared with
// another thread while either side changes it.
//
// The bytes are always followed by a NUL, so c_str() can go straight to C APIs;
// a string built from a pointer and a count may hold NULs of its own.
class KxString {
public:
    // "Everything to the end" for Assign() counts.
    static constexpr size_t npos = static_cast<size_t>(-1);
    // Compare() modes: CompareExact compares byte for byte, any other mode
    // ignores the case of ASCII letters.
    static constexpr int CompareIgnoreCase = 0;
    static constexpr int CompareExact = 1;

    KxString();
    KxString(const char* text);  // a null pointer gives an empty string
    KxString(const char* bytes, size_t count);
    KxString(const KxString& other);
    KxString& operator=(const KxString& other);
    KxString& operator=(const char* text);
    ~KxString();

    size_t Length() const { return rep_->length; }
    bool IsEmpty() const { return rep_->length == 0; }
    // Bytes the current representation holds without reallocating (NUL excluded).
    size_t Capacity() const { return rep_->capacity; }
    const char* c_str() const { return rep_->Bytes(); }
    const char* data() const { return rep_->Bytes(); }

    // Becomes source[start, start + count). The whole source is shared, a part
    // is copied. count is cut to what remains; npos (-1) takes everything.
    // Throws KxExRange when start is at or beyond the end of a non-empty source.
    KxString& Assign(const KxString& source, size_t start, size_t count = npos);

    // Part from position to the end, or of at most count bytes.
    // Throws KxExRange when position is at or beyond the end (so always for an
    // empty string).
    KxString Mid(size_t position) const;
    KxString Mid(size_t position, size_t count) const;

    KxString& Append(const KxString& other);
    KxString& Append(const char* text);  // a null pointer appends nothing
    KxString& Append(char byte);
    KxString& operator+=(const KxString& other) { return Append(other); }
    KxString& operator+=(const char* text) { return Append(text); }
    KxString& operator+=(char byte) { return Append(byte); }

    // Throw KxExRange when position is at or beyond the end.
    char At(size_t position) const;
    void SetAt(size_t position, char byte);

    // Removes every copy of byte at the end of the string.
    void RemoveTrailing(char byte);

    // Negative, 0 or positive as this string sorts before, with or after the
    // other; bytes compare unsigned. A null text counts as empty.
    int Compare(const KxString& other, int mode) const;
    int Compare(const char* text, int mode) const;

    // printf into a fresh buffer of capacity bytes (plus the NUL). Output beyond
    // capacity is cut off, never written past the buffer. Afterwards the buffer
    // is shrunk when much of it stayed unused.
    void Format(size_t capacity, const char* format, ...) KX_PRINTF_FORMAT(3, 4);
    void FormatV(size_t capacity, const char* format, va_list args);

#ifdef _WIN32
    // As Format(), with the format text taken from string resource
    // resourceId of the program's module (at most capacity bytes of it).
    // A missing resource gives an empty string.
    void FormatResource(size_t capacity, unsigned resourceId, ...);
#endif

private:
    // Header of a heap block; the bytes and their NUL follow it directly.
    struct Rep {
        size_t refs;      // strings sharing this representation
        size_t length;    // bytes in use, NUL excluded
        size_t capacity;  // bytes available, NUL excluded
        char* Bytes() { return reinterpret_cast<char*>(this + 1); }
        const char* Bytes() const { return reinterpret_cast<const char*>(this + 1); }
    };

    // Takes over a freshly built representation; the tag keeps this out of the
    // way of KxString(nullptr).
    struct Adopt {};
    KxString(Rep* rep, Adopt) : rep_(rep) {}

    static size_t RoundedCapacity(size_t length);
    static Rep* NewRep(size_t capacity);
    static Rep* NewRep(const char* bytes, size_t length);
    static void Release(Rep* rep);
    void Replace(Rep* rep);
    void MakeUnique();
    void AppendBytes(const char* bytes, size_t count);
    int CompareBytes(const char* bytes, size_t count, int mode) const;

    friend KxString operator+(const KxString& left, const KxString& right);
    friend KxString operator+(const KxString& left, const char* right);
    friend KxString operator+(const char* left, const KxString& right);
    static KxString Concat(const char* left, size_t leftCount, const char* right, size_t rightCount);

    Rep* rep_;
};

KxString operator+(const KxString& left, const KxString& right);
KxString operator+(const KxString& left, const char* right);
KxString operator+(const char* left, const KxString& right);

// Equality is byte for byte; a null text counts as empty.
bool operator==(const KxString& left, const KxString& right);
bool operator==(const KxString& left, const char* right);
inline bool operator==(const char* left, const KxString& right)
{
    return right == left;
}
inline bool operator!=(const KxString& left, const KxString& right)
{
    return !(left == right);
}
inline bool operator!=(const KxString& left, const char* right)
{
    return !(left == right);
}
inline bool operator!=(const char* left, const KxString& right)
{
    return !(right == left);
}
