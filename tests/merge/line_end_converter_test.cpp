#include "merge/line_end_converter.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <string>
#include <vector>

namespace {

// Takes at most `room` bytes in all, then fails as a full disk does.
class StringSink : public ByteSink {
public:
    std::string bytes;
    size_t room = std::string::npos;
    int failWith = 0;  // fail every write with this error number
    int writes = 0;

    long Write(const char* data, size_t size, int& error) override
    {
        ++writes;
        if (failWith) {
            error = failWith;
            return -1;
        }
        const size_t count = std::min(size, room - bytes.size());
        bytes.append(data, count);
        return static_cast<long>(count);
    }
};

struct ConverterCase {
    std::vector<std::string> pieces;
    bool useCrLf;
    std::string written;
};

class LineEndConverterTest : public ::testing::TestWithParam<ConverterCase> {};

TEST_P(LineEndConverterTest, ConvertsAcrossPieces)
{
    const ConverterCase& c = GetParam();
    StringSink sink;
    LineEndConverter converter(sink, c.useCrLf);
    for (const std::string& piece : c.pieces)
        EXPECT_TRUE(converter.Take(piece.data(), piece.size()));
    EXPECT_TRUE(converter.Finish());
    EXPECT_EQ(sink.bytes, c.written);
    EXPECT_EQ(converter.Error(), 0);
}

INSTANTIATE_TEST_SUITE_P(Pieces, LineEndConverterTest,
                         ::testing::Values(ConverterCase{{"a\r\nb\r\n"}, false, "a\nb\n"},
                                           ConverterCase{{"a\r\nb\r\n"}, true, "a\r\nb\r\n"},
                                           // a CR LF split between two pieces is still one line end
                                           ConverterCase{{"a\r", "\nb"}, false, "a\nb"},
                                           // a lone CR typed by the user stays, also at a piece's end
                                           ConverterCase{{"a\rb\r", "c"}, false, "a\rb\rc"},
                                           ConverterCase{{"a\r", "\r\n"}, false, "a\r\n"},
                                           // an empty piece does not decide about a held CR
                                           ConverterCase{{"a\r", "", "\n"}, false, "a\n"},
                                           // a CR that ends the whole text is written, not lost
                                           ConverterCase{{"a\r"}, false, "a\r"},
                                           ConverterCase{{"\n\r\n\n"}, false, "\n\n\n"}, ConverterCase{{}, false, ""}));

TEST(LineEndConverter, FullDiskStopsWithNoSpaceAndWritesNothingMore)
{
    StringSink sink;
    sink.room = 5;
    LineEndConverter converter(sink, false);
    EXPECT_TRUE(converter.Take("abc\r\n", 5));
    EXPECT_FALSE(converter.Take("defgh\r\n", 7));
    EXPECT_EQ(converter.Error(), ENOSPC);
    const int writes = sink.writes;
    EXPECT_FALSE(converter.Take("x", 1));
    EXPECT_FALSE(converter.Finish());
    EXPECT_EQ(sink.writes, writes);
    EXPECT_EQ(sink.bytes, "abc\nd");
}

TEST(LineEndConverter, FailingWriteKeepsItsErrorNumber)
{
    StringSink sink;
    sink.failWith = EBADF;
    LineEndConverter converter(sink, true);
    EXPECT_FALSE(converter.Take("a", 1));
    EXPECT_EQ(converter.Error(), EBADF);
}

}  // namespace
