/*
 * Writes the --chars listing. For each block that is not Unchanged it writes the block line, then
 * that block's bytes from each side as escaped quoted strings, fetched from DiffResults by side
 * and start item.
 */
#include "tools/lumaro-diff/byte_run_writer.h"

#include "engine/diff_results.h"
#include "tools/lumaro-diff/block_list_writer.h"
#include "tools/lumaro-diff/block_states.h"

void AppendEscapedBytes(OutputBuffer& out, const char* bytes, size_t size)
{
    static const char kHex[] = "0123456789abcdef";
    for (size_t i = 0; i < size; ++i) {
        const unsigned char c = static_cast<unsigned char>(bytes[i]);
        switch (c) {
        case '\n': out.Append("\\n", 2); break;
        case '\r': out.Append("\\r", 2); break;
        case '\t': out.Append("\\t", 2); break;
        case '\\': out.Append("\\\\", 2); break;
        case '"': out.Append("\\\"", 2); break;
        default:
            if (c >= 0x20 && c < 0x7F) {
                out.Append(static_cast<char>(c));
            } else {
                // Each byte outside printable ASCII becomes four characters, high nibble first:
                // byte 0xC3 gives backslash, 'x', kHex[12] and kHex[3], that is \xc3.
                const char escaped[4] = {'\\', 'x', kHex[c >> 4], kHex[c & 15]};
                out.Append(escaped, 4);
            }
        }
    }
}

namespace {
void WriteRun(OutputBuffer& out, char sign, const DiffResults& results, int side, uint32_t start, uint32_t count)
{
    // Empty runs are skipped, so an inserted block shows only its + line and a removed block only
    // its - line.
    if (count == 0)
        return;
    out.Append(sign);
    out.Append('"');
    // count is passed as a byte length from the text of item start, which holds because with
    // --chars the items are bytes.
    AppendEscapedBytes(out, results.GetLineText(side, start), count);
    out.Append("\"\n", 2);
}
}  // namespace

void WriteByteRuns(OutputBuffer& out, const DiffResults& results)
{
    const DiffBlock* blocks = results.GetBlocks();
    const uint32_t count = results.GetBlockCount();
    // Returning on zero blocks means the engine's marks are never asked for.
    if (count == 0)
        return;
    const uint8_t* firstMarks = results.GetEngine()->GetMarks(0);
    for (uint32_t i = 0; i < count; ++i) {
        const DiffBlock& block = blocks[i];
        const BlockState state = ClassifyBlock(block, firstMarks);
        if (state == BlockState::Unchanged)
            continue;
        WriteBlockLine(out, state, block);
        WriteRun(out, '-', results, 0, block.firstStart, block.firstCount);
        WriteRun(out, '+', results, 1, block.secondStart, block.secondCount);
    }
}
