/*
 * Buffers output in one heap block and passes it to the stream in large fwrite calls. Every path
 * to the stream goes through WriteOut, which stops writing after the first failure, and Finish
 * flushes the stream and reports the outcome.
 */
#include "tools/lumaro-diff/output_buffer.h"

#include <cerrno>
#include <charconv>

namespace {
// Room for the longest number AppendNumber writes.
constexpr size_t kMinimumCapacity = 64;
}  // namespace

OutputBuffer::OutputBuffer(std::FILE* out, size_t capacity)
    : out_(out), capacity_(capacity < kMinimumCapacity ? kMinimumCapacity : capacity), buffer_(new char[capacity_])
{}

void OutputBuffer::AppendNumber(uint64_t value)
{
    // 20 bytes hold the longest uint64_t in decimal, so to_chars never runs out of room.
    if (capacity_ - used_ < 20)
        Drain();
    char* const start = buffer_.get() + used_;
    used_ += static_cast<size_t>(std::to_chars(start, start + 20, value).ptr - start);
}

void OutputBuffer::AppendLarge(const char* data, size_t size)
{
    Drain();
    // Draining first keeps the output in order; a block too large for the buffer goes straight
    // out.
    if (size >= capacity_) {
        WriteOut(data, size);
    } else {
        std::memcpy(buffer_.get(), data, size);
        used_ = size;
    }
}

void OutputBuffer::Drain()
{
    WriteOut(buffer_.get(), used_);
    used_ = 0;
}

void OutputBuffer::WriteOut(const char* data, size_t size)
{
    if (failed_ || size == 0)
        return;
    errno = 0;
    if (std::fwrite(data, 1, size, out_) != size) {
        failed_ = true;
        error_ = errno != 0 ? errno : EIO;
    }
}

bool OutputBuffer::Finish()
{
    Drain();
    if (!failed_) {
        errno = 0;
        if (std::fflush(out_) != 0 || std::ferror(out_)) {
            failed_ = true;
            error_ = errno != 0 ? errno : EIO;
        }
    }
    return !failed_;
}
