/*
 * Maps a file read-only into memory, through a file-mapping view on Windows and mmap elsewhere,
 * and releases it on destruction, reassignment or the next Map. Map always unmaps first, so an
 * object holds at most one view. A move hands the view over and leaves the source empty, so only
 * one object unmaps it.
 */
#include "engine/mapped_bytes.h"

#include <utility>

#ifdef _WIN32
#include <windows.h>

#include <io.h>
#else
#include <sys/mman.h>
#endif

MappedBytes::~MappedBytes()
{
    Unmap();
}

MappedBytes::MappedBytes(MappedBytes&& other) noexcept
    : view_(std::exchange(other.view_, nullptr)), size_(std::exchange(other.size_, 0))
{}

MappedBytes& MappedBytes::operator=(MappedBytes&& other) noexcept
{
    if (this != &other) {
        Unmap();
        view_ = std::exchange(other.view_, nullptr);
        size_ = std::exchange(other.size_, 0);
    }
    return *this;
}

bool MappedBytes::Map(int fd, uint64_t size)
{
    Unmap();
    // Rejects an empty file and any size that size_t cannot hold, such as anything above 4 GiB
    // where size_t is 32 bits.
    if (size == 0 || size > static_cast<uint64_t>(static_cast<size_t>(-1)))
        return false;
#ifdef _WIN32
    HANDLE file = reinterpret_cast<HANDLE>(_get_osfhandle(fd));
    if (file == INVALID_HANDLE_VALUE)
        return false;
    HANDLE mapping = CreateFileMappingA(file, nullptr, PAGE_READONLY, 0, 0, nullptr);
    if (!mapping)
        return false;
    // The view keeps the mapping alive.
    view_ = MapViewOfFile(mapping, FILE_MAP_READ, 0, 0, static_cast<SIZE_T>(size));
    CloseHandle(mapping);
#else
    int flags = MAP_PRIVATE;
#ifdef MAP_POPULATE
    flags |= MAP_POPULATE;  // one batch of page-ins rather than a fault per page
#endif
    void* view = mmap(nullptr, static_cast<size_t>(size), PROT_READ, flags, fd, 0);
    view_ = view == MAP_FAILED ? nullptr : view;
#endif
    // A failed map leaves size_ at 0, so a later Unmap finds nothing to release.
    size_ = view_ ? static_cast<size_t>(size) : 0;
    return view_ != nullptr;
}

void MappedBytes::Unmap()
{
    if (!view_)
        return;
#ifdef _WIN32
    UnmapViewOfFile(view_);
#else
    munmap(view_, size_);
#endif
    view_ = nullptr;
    size_ = 0;
}
