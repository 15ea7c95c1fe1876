#include "merge/merge_rtf_stream.h"

#include <algorithm>
#include <cstring>

#include "merge/merge_stream_source.h"

MergeRtfStream::MergeRtfStream(const MergeStreamSource& source, const MergeRtfStyle (&styles)[kMergeStyleCount])
{
    state_.source = &source;
    std::copy(std::begin(styles), std::end(styles), styles_);
    header_ = FormatMergeRtfHeader(styles_);
}

bool MergeRtfStream::HandOut(const std::string& text, size_t& offset, char* buffer, size_t size, size_t& filled)
{
    const size_t count = std::min(text.size() - offset, size - filled);
    std::memcpy(buffer + filled, text.data() + offset, count);
    offset += count;
    filled += count;
    return offset == text.size();
}

void MergeRtfStream::LineRtf(int side, uint32_t line, int style, std::string& out) const
{
    const MergeRtfStyle& s = styles_[style];
    out = state_.atStart ? s.firstLinePrefix : s.nextLinePrefix;
    const char* text = state_.source->LineText(side, line);
    const uint32_t length = state_.source->LineLengthWithoutEnd(side, line);
    for (uint32_t i = 0; i < length; ++i) {
        const char c = text[i];
        if (c == '\\' || c == '{' || c == '}')
            out += '\\';
        out += c;
    }
    out += s.switchOff;
    out += "\r\n";
}

bool MergeRtfStream::FillSide(int side, uint32_t end, int style, char* buffer, size_t size, size_t& filled)
{
    uint32_t& line = side == 0 ? state_.firstLine : state_.secondLine;
    size_t& offset = side == 0 ? state_.firstOffset : state_.secondOffset;
    while (line < end) {
        if (filled == size)
            return false;
        // The line's RTF depends on the state only while it starts; a line
        // split across calls is made again the same way.
        if (offset == 0 || line_.empty())
            LineRtf(side, line, style, line_);
        if (!HandOut(line_, offset, buffer, size, filled))
            return false;
        (side == 0 ? state_.firstUsed : state_.secondUsed) = true;
        state_.atStart = false;
        offset = 0;
        line_.clear();
        ++line;
    }
    return true;
}

int MergeRtfStream::Fill(char* buffer, size_t size, size_t& filled)
{
    filled = 0;
    if (state_.finished)
        return 1;
    if (!state_.headerDone) {
        state_.headerDone = HandOut(header_, state_.headerWritten, buffer, size, filled);
        return 0;
    }
    const MergeStreamSource& source = *state_.source;
    const uint32_t blockCount = source.BlockCount();
    while (state_.block < blockCount) {
        const DiffBlock block = source.Block(state_.block);
        const uint32_t ends[2] = {block.firstStart + block.firstCount, block.secondStart + block.secondCount};
        for (int side = 0; side < 2; ++side) {
            uint32_t& line = side == 0 ? state_.firstLine : state_.secondLine;
            if (!source.IsChosen(side, state_.block))
                line = ends[side];
            const uint32_t start = side == 0 ? block.firstStart : block.secondStart;
            const uint32_t count = side == 0 ? block.firstCount : block.secondCount;
            if (line >= ends[side])
                continue;
            const int style = MergeStyleOfBlock(side, count ? source.LineState(side, start) : 0);
            if (!FillSide(side, ends[side], style, buffer, size, filled))
                return 0;
        }
        if (++state_.block < blockCount) {
            const DiffBlock next = source.Block(state_.block);
            state_.firstLine = next.firstStart;
            state_.secondLine = next.secondStart;
        }
    }
    if (filled > 0)
        return 0;
    const std::string closing = kMergeRtfClosing;
    state_.finished = HandOut(closing, closingWritten_, buffer, size, filled);
    return 0;
}
