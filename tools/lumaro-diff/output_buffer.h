#pragma once
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <memory>
#include <string>

// Collects output in one large block and hands it to a stream in big
// writes. The first failed write is remembered and later output dropped;
// Finish reports it.
class OutputBuffer {
public:
    static constexpr size_t kDefaultCapacity = size_t{1} << 20;

    explicit OutputBuffer(std::FILE* out, size_t capacity = kDefaultCapacity);
    OutputBuffer(const OutputBuffer&) = delete;
    OutputBuffer& operator=(const OutputBuffer&) = delete;

    void Append(char c)
    {
        if (used_ == capacity_)
            Drain();
        buffer_[used_++] = c;
    }
    void Append(const char* data, size_t size)
    {
        if (size <= capacity_ - used_) {
            std::memcpy(buffer_.get() + used_, data, size);
            used_ += size;
        } else {
            AppendLarge(data, size);
        }
    }
    void Append(const std::string& text) { Append(text.data(), text.size()); }
    void AppendNumber(uint64_t value);

    // Writes what is pending and flushes the stream. False when any write
    // failed; ErrorNumber then holds the errno of the first failure.
    bool Finish();
    int ErrorNumber() const { return error_; }

private:
    void AppendLarge(const char* data, size_t size);
    void Drain();
    void WriteOut(const char* data, size_t size);

    std::FILE* out_;
    size_t capacity_;
    std::unique_ptr<char[]> buffer_;
    size_t used_ = 0;
    bool failed_ = false;
    int error_ = 0;
};
