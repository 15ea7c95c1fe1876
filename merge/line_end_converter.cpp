/*
 * Converts the pieces as they arrive and writes them through sink_: Take converts and writes,
 * Finish flushes a CR held back, and WriteAll repeats partial writes. The first write error sticks
 * in error_ and makes every later call return false without writing.
 */
#include "merge/line_end_converter.h"

#include <cerrno>

bool LineEndConverter::WriteAll(const char* data, size_t size)
{
    while (size > 0) {
        int error = 0;
        const long written = sink_.Write(data, size, error);
        if (written < 0) {
            // A failure without an error number still counts, as EIO.
            error_ = error ? error : EIO;
            return false;
        }
        // A write that takes nothing will not take more when asked again:
        // the disk is full.
        if (written == 0) {
            error_ = ENOSPC;
            return false;
        }
        data += written;
        size -= static_cast<size_t>(written);
    }
    return true;
}

bool LineEndConverter::Take(const char* piece, size_t size)
{
    if (error_)
        return false;
    if (useCrLf_)
        return WriteAll(piece, size);
    if (size == 0)
        return true;
    converted_.clear();
    size_t i = 0;
    if (heldCr_) {
        heldCr_ = false;
        if (size > 0 && piece[0] == '\n') {
            converted_ += '\n';
            i = 1;
        } else {
            converted_ += '\r';
        }
    }
    // Example: the pieces "a CR" and "LF b" write a, hold the CR, then write LF b. Had the second
    // piece been x, CR x would be written.
    for (; i < size; ++i) {
        const char c = piece[i];
        if (c != '\r') {
            converted_ += c;
        } else if (i + 1 == size) {
            heldCr_ = true;
        } else if (piece[i + 1] == '\n') {
            converted_ += '\n';
            ++i;
        } else {
            converted_ += '\r';
        }
    }
    return WriteAll(converted_.data(), converted_.size());
}

bool LineEndConverter::Finish()
{
    if (error_)
        return false;
    if (!heldCr_)
        return true;
    heldCr_ = false;
    return WriteAll("\r", 1);
}
