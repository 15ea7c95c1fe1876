/*
 * Turns comparison blocks into text, one line per block, each with the state ClassifyBlock gives
 * it from the first side's marks followed by its four numbers.
 */
#include "tools/lumaro-diff/block_list_writer.h"

#include <cstring>

void WriteBlockLine(OutputBuffer& out, BlockState state, const DiffBlock& block)
{
    const char* name = BlockStateName(state);
    out.Append(name, std::strlen(name));
    out.Append(' ');
    out.AppendNumber(block.firstStart);
    out.Append(' ');
    out.AppendNumber(block.secondStart);
    out.Append(' ');
    out.AppendNumber(block.firstCount);
    out.Append(' ');
    out.AppendNumber(block.secondCount);
    out.Append('\n');
}

// firstMarks is read only through ClassifyBlock, at each block's firstStart.
void WriteBlockList(OutputBuffer& out, const DiffBlock* blocks, uint32_t count, const uint8_t* firstMarks)
{
    for (uint32_t i = 0; i < count; ++i)
        WriteBlockLine(out, ClassifyBlock(blocks[i], firstMarks), blocks[i]);
}
