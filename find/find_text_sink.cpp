/*
 * The default operations report nothing found or replaced, so a sink overrides only the ones it
 * supports.
 */
#include "find/find_text_sink.h"

bool CFindTextSink::Find(CFindTextDialog&)
{
    return false;
}

bool CFindTextSink::Replace(CFindTextDialog&)
{
    return false;
}

bool CFindTextSink::ReplaceAll(CFindTextDialog&)
{
    return false;
}
