/*
 * Gives the runtime's unbuffered open, read, close, seek and stat calls one set of names. The
 * Windows underscore functions or the POSIX calls are chosen at compile time, and both return
 * plain integer descriptors.
 */
#pragma once
// The runtime library's unbuffered file functions, under one set of names on
// Windows and on the host (where they map to their POSIX twins).
#include <cstdint>

#ifdef _WIN32
#include <fcntl.h>
#include <io.h>
#include <stdio.h>
#include <sys/stat.h>
#include <sys/types.h>
#else
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/types.h>
#include <unistd.h>
#endif

namespace runtime_io {

#ifdef _WIN32
inline int OpenForReading(const char* path)
{
    // _O_BINARY stops Windows from translating CR LF, so the bytes read match the file and line
    // endings are counted as they are stored.
    return _open(path, _O_RDONLY | _O_BINARY);
}
inline int Read(int fd, void* buffer, uint32_t count)
{
    return _read(fd, buffer, count);
}
inline int Close(int fd)
{
    return _close(fd);
}
inline bool SeekToStart(int fd)
{
    return _lseek(fd, 0, SEEK_SET) == 0;
}
inline bool GetSize(int fd, uint64_t* size)
{
    // _stati64 carries a 64-bit size, so files past 2 GiB report their true length.
    struct _stati64 info;
    if (_fstati64(fd, &info) != 0)
        return false;
    *size = static_cast<uint64_t>(info.st_size);
    return true;
}
#else
inline int OpenForReading(const char* path)
{
    return open(path, O_RDONLY);
}
// The count is 32-bit; the result is the bytes read, 0 at end of file or -1 on error.
inline int Read(int fd, void* buffer, uint32_t count)
{
    return static_cast<int>(read(fd, buffer, count));
}
inline int Close(int fd)
{
    return close(fd);
}
inline bool SeekToStart(int fd)
{
    return lseek(fd, 0, SEEK_SET) == 0;
}
inline bool GetSize(int fd, uint64_t* size)
{
    struct stat info;
    if (fstat(fd, &info) != 0)
        return false;
    *size = static_cast<uint64_t>(info.st_size);
    return true;
}
#endif

}  // namespace runtime_io
