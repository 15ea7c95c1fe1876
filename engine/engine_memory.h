#pragma once
#include <cstddef>
#include <cstdlib>
#include <memory>

#include "engine/diff_errors.h"

// Engine arrays are plain heap blocks: an allocation failure must surface as
// DiffErrors::OutOfMemory, never as std::bad_alloc or a crash.
struct FreeDeleter {
    void operator()(void* p) const { std::free(p); }
};

template <typename T>
using EngineArray = std::unique_ptr<T[], FreeDeleter>;

template <typename T>
EngineArray<T> AllocateEngineArray(size_t count)
{
    if (count == 0)
        count = 1;
    if (count > static_cast<size_t>(-1) / sizeof(T))
        throw DiffErrors::OutOfMemory;
    void* p = std::malloc(count * sizeof(T));
    if (!p)
        throw DiffErrors::OutOfMemory;
    return EngineArray<T>(static_cast<T*>(p));
}

// Grows an array to newCount elements, keeping its contents.
template <typename T>
void GrowEngineArray(EngineArray<T>& array, size_t newCount)
{
    if (newCount > static_cast<size_t>(-1) / sizeof(T))
        throw DiffErrors::OutOfMemory;
    void* p = std::realloc(array.get(), newCount * sizeof(T));
    if (!p)
        throw DiffErrors::OutOfMemory;
    array.release();
    array.reset(static_cast<T*>(p));
}
