#pragma once
#include <cstddef>
#include <cstdint>

// A file's bytes mapped read-only into memory, unmapped with the object.
// Only for comparisons that end at once: while mapped, Windows lets nobody
// shorten, replace or delete the file, and elsewhere a file shortened
// meanwhile faults on the lost pages.
class MappedBytes {
public:
    MappedBytes() = default;
    ~MappedBytes();
    MappedBytes(MappedBytes&& other) noexcept;
    MappedBytes& operator=(MappedBytes&& other) noexcept;
    MappedBytes(const MappedBytes&) = delete;
    MappedBytes& operator=(const MappedBytes&) = delete;

    // Maps the first `size` bytes (at least 1) of the file open as `fd`.
    // False when the system cannot map it; the caller reads it instead.
    bool Map(int fd, uint64_t size);
    const char* data() const { return static_cast<const char*>(view_); }
    explicit operator bool() const { return view_ != nullptr; }

private:
    void Unmap();

    void* view_ = nullptr;
    size_t size_ = 0;
};
