#pragma once
#include <cstdint>

#include "engine/diff_block.h"
#include "tools/lumaro-diff/block_states.h"
#include "tools/lumaro-diff/output_buffer.h"

// Writes "STATE START1 START2 COUNT1 COUNT2" and a line feed.
void WriteBlockLine(OutputBuffer& out, BlockState state, const DiffBlock& block);

// Writes one block line per block, in order.
void WriteBlockList(OutputBuffer& out, const DiffBlock* blocks, uint32_t count, const uint8_t* firstMarks);
