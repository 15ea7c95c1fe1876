#pragma once
#include <cstddef>
#include <cstdint>
#include <string>

#include "merge/merge_rtf_styles.h"

class MergeStreamSource;

// Where one fill of the merge editor stands between two calls of the
// control's stream callback.
struct MergeStreamState {
    bool headerDone = false;
    size_t headerWritten = 0;
    const MergeStreamSource* source = nullptr;
    uint32_t block = 0;
    uint32_t firstLine = 0;
    uint32_t secondLine = 0;
    size_t firstOffset = 0;  // bytes of the current line's RTF already handed out
    size_t secondOffset = 0;
    bool atStart = true;
    bool finished = false;
    bool firstUsed = false;
    bool secondUsed = false;
    int tabWidth = 0;    // twips; above 0 the first paragraph sets the tab stops
    int lastStyle = -1;  // the style of the line handed out last
    // Lines this stream still hands out before its closing; unlimited by
    // default.
    uint32_t sliceLinesLeft = UINT32_MAX;
    // Whether the stream goes into the selection at the end of the text
    // already there, rather than replacing the whole text.
    bool intoSelection = false;
};

// The merge editor's text as RTF, made on the fly for the control's stream
// callback: the header, one paragraph per chosen line in the style of its
// side and block, and the closing text. A line may be split across calls.
// Only the first line of a run of lines in one style sets the style, and
// only its last switches the effects off: the rich-edit control of Wine
// takes time that grows with the square of the paragraphs when every
// paragraph sets its format again, while the text looks the same either way.
class MergeRtfStream {
public:
    MergeRtfStream(const MergeStreamSource& source, const MergeRtfStyle (&styles)[kMergeStyleCount]);

    // Fills up to size bytes and stores how many in filled. Returns non-zero
    // once everything was handed out, which ends the stream.
    int Fill(char* buffer, size_t size, size_t& filled);

    // Starts another stream that goes on where the last one stopped, with
    // the same header and styles: at most lineCount lines, then the closing
    // of a text that goes into the selection at the end of the control's
    // text. The first line sets its style (and the tab stops) again, so the
    // pieces together give the control exactly the text and formats of one
    // whole stream.
    void BeginSlice(uint32_t lineCount);
    // Limits the current stream to lineCount lines, after which it closes
    // as a whole text does.
    void LimitLines(uint32_t lineCount) { state_.sliceLinesLeft = lineCount; }

    const MergeStreamState& State() const { return state_; }
    MergeStreamState& State() { return state_; }

private:
    // Copies what fits of text from offset; true when all of it went.
    static bool HandOut(const std::string& text, size_t& offset, char* buffer, size_t size, size_t& filled);
    enum class SideFill { Done, BufferFull, SliceFull };
    // Hands out the lines of one side of the current block.
    SideFill FillSide(int side, uint32_t end, int style, char* buffer, size_t size, size_t& filled);
    void LineRtf(int side, uint32_t line, int style, std::string& out) const;
    // Whether the line handed out after this one has the same style.
    bool RunContinuesAfter(int side, uint32_t line, int style) const;
    int SideStyle(uint32_t block, int side) const;

    MergeStreamState state_;
    MergeRtfStyle styles_[kMergeStyleCount];
    std::string header_;
    std::string line_;  // the RTF of the line being handed out
    size_t closingWritten_ = 0;
};

// The first paragraph's tab stops are 1, 2, ... this many times the tab width.
constexpr int kMergeTabStopCount = 32;

// What starts a line that continues a run of lines in one style.
constexpr char kMergeRtfRunLinePrefix[] = "\\par ";

// The text that ends the stream.
constexpr char kMergeRtfClosing[] = "\\par\r\n\\par\\plain}";

// The text that ends a slice streamed into the selection: the control keeps
// that stream's last paragraph mark, which ends the slice's last line.
constexpr char kMergeRtfSliceClosing[] = "\\par}";
