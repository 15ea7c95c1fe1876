#include "engine/file_text_reader.h"

#include <cstring>

#include "engine/io_error.h"
#include "engine/runtime_file_io.h"

namespace {

constexpr uint32_t kPieceSize = 16384;

// Texts are indexed by 32 bits; the reason names the limit rather than
// blaming memory that was never asked for.
const char* const kTooLarge = "File too large (4 GiB or more)";

[[noreturn]] void ThrowReadError(DiffErrors::Type code)
{
    throw FileReadError{code, IoErrorText(LastIoError())};
}

// Closes the descriptor on every way out.
class OpenFile {
public:
    explicit OpenFile(int fd) : fd_(fd) {}
    ~OpenFile() { runtime_io::Close(fd_); }
    OpenFile(const OpenFile&) = delete;
    OpenFile& operator=(const OpenFile&) = delete;
    int fd() const { return fd_; }

private:
    int fd_;
};

// Reads exactly count bytes. A file that fails, or ends early because it
// shrank while being read, throws: half a file must never pass for the file.
void ReadFully(int fd, char* buffer, uint32_t count, DiffErrors::Type unreadable)
{
    uint32_t done = 0;
    while (done < count) {
        const uint32_t chunk = count - done > 0x40000000u ? 0x40000000u : count - done;
        ClearIoError();
        const int got = runtime_io::Read(fd, buffer + done, chunk);
        if (got < 0)
            ThrowReadError(unreadable);
        if (got == 0)
            throw FileReadError{unreadable, "The file shrank while it was read"};
        done += static_cast<uint32_t>(got);
    }
}

// Tracks the output column while tabs are expanded.
struct TabExpander {
    uint32_t width;
    uint32_t column = 0;

    // Output bytes for one input byte.
    uint32_t Width(unsigned char c)
    {
        if (c == '\r' || c == '\n' || c == '\0') {
            column = 0;
            return 1;
        }
        if (c == '\t') {
            const uint32_t spaces = width == 0 ? 0 : width - column % width;
            column += spaces;
            return spaces;
        }
        ++column;
        return 1;
    }
};

// size: below 4 GiB, as the caller checked.
void ReadPlain(OpenFile& file, uint64_t size, FileText& text, DiffErrors::Type unreadable)
{
    text.bytes = AllocateEngineArray<char>(static_cast<uint32_t>(size));
    text.size = static_cast<uint32_t>(size);
    ReadFully(file.fd(), text.bytes.get(), text.size, unreadable);
}

void ReadExpandingTabs(OpenFile& file, uint64_t size, uint32_t tabWidth, FileText& text, DiffErrors::Type unreadable)
{
    EngineArray<char> piece = AllocateEngineArray<char>(kPieceSize);
    // First pass: measure the expanded length.
    TabExpander measure{tabWidth};
    uint64_t expanded = 0;
    for (uint64_t left = size; left > 0;) {
        const uint32_t want = left < kPieceSize ? static_cast<uint32_t>(left) : kPieceSize;
        ReadFully(file.fd(), piece.get(), want, unreadable);
        for (uint32_t i = 0; i < want; ++i)
            expanded += measure.Width(static_cast<unsigned char>(piece[i]));
        left -= want;
    }
    if (expanded > 0xFFFFFFFFu)
        throw DiffErrors::OutOfMemory;
    ClearIoError();
    if (!runtime_io::SeekToStart(file.fd()))
        ThrowReadError(unreadable);
    text.bytes = AllocateEngineArray<char>(static_cast<uint32_t>(expanded));
    // Second pass: copy. The output never exceeds what the first pass
    // measured, even if the file changed in between.
    TabExpander copy{tabWidth};
    const uint32_t limit = static_cast<uint32_t>(expanded);
    uint32_t out = 0;
    for (uint64_t left = size; left > 0 && out < limit;) {
        const uint32_t want = left < kPieceSize ? static_cast<uint32_t>(left) : kPieceSize;
        ReadFully(file.fd(), piece.get(), want, unreadable);
        for (uint32_t i = 0; i < want && out < limit; ++i) {
            const unsigned char c = static_cast<unsigned char>(piece[i]);
            if (c == '\t') {
                for (uint32_t n = copy.Width(c); n > 0 && out < limit; --n)
                    text.bytes[out++] = ' ';
            } else {
                copy.Width(c);
                text.bytes[out++] = static_cast<char>(c);
            }
        }
        left -= want;
    }
    text.size = out;
}

// A size of 0 may only mean that the system does not know it (the files of
// /proc): such a file is read once, to its end, into a buffer that grows.
FileText ReadToEnd(OpenFile& file, DiffErrors::Type unreadable)
{
    FileText text;
    uint64_t capacity = kPieceSize;
    text.bytes = AllocateEngineArray<char>(kPieceSize);
    for (;;) {
        if (text.size == capacity) {
            if (capacity >= 0x80000000u)
                throw FileReadError{unreadable, kTooLarge};
            capacity *= 2;
            GrowEngineArray(text.bytes, capacity);
        }
        ClearIoError();
        const int got =
            runtime_io::Read(file.fd(), text.bytes.get() + text.size, static_cast<uint32_t>(capacity - text.size));
        if (got < 0)
            ThrowReadError(unreadable);
        if (got == 0)
            return text;
        text.size += static_cast<uint32_t>(got);
    }
}

}  // namespace

FileText ExpandTabs(const FileText& raw, uint32_t tabWidth)
{
    FileText text;
    TabExpander measure{tabWidth};
    uint64_t expanded = 0;
    const char* const bytes = raw.data();
    for (uint32_t i = 0; i < raw.size; ++i)
        expanded += measure.Width(static_cast<unsigned char>(bytes[i]));
    if (expanded > 0xFFFFFFFFu)
        throw DiffErrors::OutOfMemory;
    text.bytes = AllocateEngineArray<char>(static_cast<uint32_t>(expanded));
    TabExpander copy{tabWidth};
    uint32_t out = 0;
    for (uint32_t i = 0; i < raw.size; ++i) {
        const unsigned char c = static_cast<unsigned char>(bytes[i]);
        const uint32_t width = copy.Width(c);
        if (c == '\t') {
            for (uint32_t n = width; n > 0; --n)
                text.bytes[out++] = ' ';
        } else {
            text.bytes[out++] = static_cast<char>(c);
        }
    }
    text.size = out;
    return text;
}

FileText ReadFileText(const char* path, int tabWidth, int side, bool mayMap)
{
    const DiffErrors::Type unreadable = side == 0 ? DiffErrors::FirstFileUnreadable : DiffErrors::SecondFileUnreadable;
    const DiffErrors::Type noInfo = side == 0 ? DiffErrors::FirstFileNoInfo : DiffErrors::SecondFileNoInfo;
    FileText text;
    ClearIoError();
    const int fd = runtime_io::OpenForReading(path);
    if (fd < 0) {
        const IoError error = OpenFailureOf(path, LastIoError());
        // Only a file that is not there is compared as missing; one that is
        // there but denied, locked or unnamable is an error, never empty.
        if (!MeansNotFound(error))
            throw FileReadError{unreadable, IoErrorText(error)};
        text.missing = true;
        text.whyMissing = IoErrorText(error);
        return text;
    }
    OpenFile file(fd);
    uint64_t size = 0;
    ClearIoError();
    if (!runtime_io::GetSize(fd, &size))
        ThrowReadError(noInfo);
    if (size == 0) {
        FileText raw = ReadToEnd(file, unreadable);
        if (tabWidth < 0)
            return raw;
        return ExpandTabs(raw, static_cast<uint32_t>(tabWidth));
    }
    // Expanding tabs only makes a text longer: refuse before reading.
    if (size > 0xFFFFFFFFu)
        throw FileReadError{unreadable, kTooLarge};
    if (tabWidth < 0 && mayMap && text.mapped.Map(fd, size)) {
        text.size = static_cast<uint32_t>(size);
        return text;
    }
    if (tabWidth < 0) {
        // Copied out of the file mapped for that moment: under Wine that
        // takes a quarter of the time of reading, and the file is free to
        // change again at once.
        MappedBytes view;
        if (view.Map(fd, size)) {
            text.bytes = AllocateEngineArray<char>(static_cast<size_t>(size));
            std::memcpy(text.bytes.get(), view.data(), static_cast<size_t>(size));
            text.size = static_cast<uint32_t>(size);
            return text;
        }
        ReadPlain(file, size, text, unreadable);
        return text;
    }
    // Tabs are expanded from the file mapped for that moment alone: one
    // pass, no copy of the raw bytes, and the file is free again at once.
    FileText raw;
    if (raw.mapped.Map(fd, size)) {
        raw.size = static_cast<uint32_t>(size);
        return ExpandTabs(raw, static_cast<uint32_t>(tabWidth));
    }
    ReadExpandingTabs(file, size, static_cast<uint32_t>(tabWidth), text, unreadable);
    return text;
}
