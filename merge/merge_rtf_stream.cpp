/*
 * Produces the merge editor's RTF piece by piece for the control's stream callback. Fill sends the
 * header, then walks the blocks and their chosen sides in order through FillSide, which builds
 * each paragraph with LineRtf and copies it with HandOut. All progress sits in state_, line_ and
 * closingWritten_, so any piece can stop where the buffer fills and resume on the next call.
 */
#include "merge/merge_rtf_stream.h"

#include <algorithm>
#include <cstring>

#include "merge/merge_stream_source.h"

// The styles are copied, and the header is built once from the copy and reused by every slice.
MergeRtfStream::MergeRtfStream(const MergeStreamSource& source, const MergeRtfStyle (&styles)[kMergeStyleCount])
{
    state_.source = &source;
    std::copy(std::begin(styles), std::end(styles), styles_);
    header_ = FormatMergeRtfHeader(styles_);
}

// Copies the smaller of what is left and what is free: a 10-byte text at offset 6 with 8 bytes
// free copies 4 and returns true; with 2 free it copies 2, leaves offset at 8 and returns false.
bool MergeRtfStream::HandOut(const std::string& text, size_t& offset, char* buffer, size_t size, size_t& filled)
{
    const size_t count = std::min(text.size() - offset, size - filled);
    std::memcpy(buffer + filled, text.data() + offset, count);
    offset += count;
    filled += count;
    return offset == text.size();
}

// A side with no lines in the block takes state 0, which gives that side's unchanged style.
int MergeRtfStream::SideStyle(uint32_t block, int side) const
{
    const MergeStreamSource& source = *state_.source;
    const DiffBlock b = source.Block(block);
    const uint32_t start = side == 0 ? b.firstStart : b.secondStart;
    const uint32_t count = side == 0 ? b.firstCount : b.secondCount;
    return MergeStyleOfBlock(side, count ? source.LineState(side, start) : 0);
}

bool MergeRtfStream::RunContinuesAfter(int side, uint32_t line, int style) const
{
    const MergeStreamSource& source = *state_.source;
    const DiffBlock block = source.Block(state_.block);
    const uint32_t end = side == 0 ? block.firstStart + block.firstCount : block.secondStart + block.secondCount;
    if (line + 1 < end)
        return true;
    // The next line written is the first of the next chosen, non-empty side;
    // the scan starts where the last one ended, so a fill scans each block
    // about once.
    if (side == 0 && source.IsChosen(1, state_.block) && block.secondCount > 0)
        return SideStyle(state_.block, 1) == style;
    const uint32_t blockCount = source.BlockCount();
    for (uint32_t next = state_.block + 1; next < blockCount; ++next) {
        const DiffBlock b = source.Block(next);
        if (source.IsChosen(0, next) && b.firstCount > 0)
            return SideStyle(next, 0) == style;
        if (source.IsChosen(1, next) && b.secondCount > 0)
            return SideStyle(next, 1) == style;
    }
    return false;
}

void MergeRtfStream::LineRtf(int side, uint32_t line, int style, std::string& out) const
{
    const MergeRtfStyle& s = styles_[style];
    if (state_.atStart && state_.tabWidth > 0) {
        // Every later paragraph keeps the first one's tab stops: setting
        // them afterwards on the whole text costs Wine's control time that
        // grows with the square of the paragraphs.
        out = "\\pard";
        // With a tab width of 300 twips this adds \tx300, \tx600 and so on up to \tx9600.
        for (int stop = 1; stop <= kMergeTabStopCount; ++stop)
            out += "\\tx" + std::to_string(stop * state_.tabWidth);
        out += s.characterFormat;
    } else if (state_.atStart) {
        out = s.firstLinePrefix;
    } else
        out = state_.lastStyle == style ? kMergeRtfRunLinePrefix : s.nextLinePrefix;
    const char* text = state_.source->LineText(side, line);
    const uint32_t length = state_.source->LineLengthWithoutEnd(side, line);
    // Backslashes and braces get a backslash before them so the control takes them as text rather
    // than RTF syntax; every other byte goes out as it is.
    for (uint32_t i = 0; i < length; ++i) {
        const char c = text[i];
        if (c == '\\' || c == '{' || c == '}')
            out += '\\';
        out += c;
    }
    // Only the last line of a run turns the style's effects off; lines inside a run leave them on
    // for the next paragraph.
    if (!RunContinuesAfter(side, line, style))
        out += s.switchOff;
    out += "\r\n";
}

void MergeRtfStream::BeginSlice(uint32_t lineCount)
{
    // The header and the first line's style and tab stops are sent again and the closing restarts,
    // while the block and line positions are kept.
    state_.headerDone = false;
    state_.headerWritten = 0;
    state_.atStart = true;
    state_.finished = false;
    state_.sliceLinesLeft = lineCount;
    state_.intoSelection = true;
    closingWritten_ = 0;
}

MergeRtfStream::SideFill MergeRtfStream::FillSide(int side, uint32_t end, int style, char* buffer, size_t size,
                                                  size_t& filled)
{
    uint32_t& line = side == 0 ? state_.firstLine : state_.secondLine;
    size_t& offset = side == 0 ? state_.firstOffset : state_.secondOffset;
    while (line < end) {
        // The limit is checked only before a line starts, so a line already partly handed out is
        // finished first.
        if (offset == 0 && state_.sliceLinesLeft == 0)
            return SideFill::SliceFull;
        if (filled == size)
            return SideFill::BufferFull;
        // The line's RTF depends on the state only while it starts; a line
        // split across calls is made again the same way.
        if (offset == 0 || line_.empty())
            LineRtf(side, line, style, line_);
        if (!HandOut(line_, offset, buffer, size, filled))
            return SideFill::BufferFull;
        // The line counts against the slice, and the state moves on, only once all of its bytes
        // went out.
        --state_.sliceLinesLeft;
        (side == 0 ? state_.firstUsed : state_.secondUsed) = true;
        state_.atStart = false;
        state_.lastStyle = style;
        offset = 0;
        line_.clear();
        ++line;
    }
    return SideFill::Done;
}

int MergeRtfStream::Fill(char* buffer, size_t size, size_t& filled)
{
    filled = 0;
    // Once the closing is fully out, the next call returns 1 with nothing filled, which ends the
    // stream.
    if (state_.finished)
        return 1;
    if (!state_.headerDone) {
        // A call that hands out header bytes hands out nothing else, even with room left in the
        // buffer.
        state_.headerDone = HandOut(header_, state_.headerWritten, buffer, size, filled);
        return 0;
    }
    const MergeStreamSource& source = *state_.source;
    const uint32_t blockCount = source.BlockCount();
    bool sliceFull = false;
    while (state_.block < blockCount && !sliceFull) {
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
            const SideFill fill = FillSide(side, ends[side], style, buffer, size, filled);
            if (fill == SideFill::BufferFull)
                return 0;
            // At the slice limit the block index stays, so the next slice resumes inside this
            // block.
            if (fill == SideFill::SliceFull) {
                sliceFull = true;
                break;
            }
        }
        if (sliceFull)
            break;
        if (++state_.block < blockCount) {
            const DiffBlock next = source.Block(state_.block);
            state_.firstLine = next.firstStart;
            state_.secondLine = next.secondStart;
        }
    }
    // The closing goes out only in a call that handed out no line bytes, so it never shares a
    // buffer with them.
    if (filled > 0)
        return 0;
    const std::string closing = state_.intoSelection ? kMergeRtfSliceClosing : kMergeRtfClosing;
    state_.finished = HandOut(closing, closingWritten_, buffer, size, filled);
    return 0;
}
