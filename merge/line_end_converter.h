#pragma once
#include <cstddef>
#include <string>

// Where the converter's bytes go: an open file in the program, a string in
// tests.
class ByteSink {
public:
    virtual ~ByteSink() = default;
    // Writes up to size bytes; returns how many were written, or -1 with the
    // error number in error.
    virtual long Write(const char* data, size_t size, int& error) = 0;
};

// Turns the merge editor's text, which the control hands out in pieces with
// lines separated by CR LF, into the bytes of the saved file: each CR LF
// stays CR LF or becomes LF; every other byte, a lone CR included, is kept.
// A CR that ends a piece waits for the next one to see whether LF follows.
class LineEndConverter {
public:
    LineEndConverter(ByteSink& sink, bool useCrLf) : sink_(sink), useCrLf_(useCrLf) {}

    // Converts and writes one piece. False after a write failed; the error
    // number is then kept in Error() and nothing more is written.
    bool Take(const char* piece, size_t size);
    // Writes a CR still held back at the end of the text.
    bool Finish();

    int Error() const { return error_; }

private:
    bool WriteAll(const char* data, size_t size);

    ByteSink& sink_;
    bool useCrLf_;
    bool heldCr_ = false;
    int error_ = 0;
    std::string converted_;
};
