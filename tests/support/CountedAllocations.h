// Replaces the global operator new with one that counts, so only one file of a program may include it.
#pragma once

#include <cstdint>
#include <cstdlib>
#include <new>

namespace Nimbo {
// By this thread, so far.
inline thread_local std::int64_t allocations = 0;
} // namespace Nimbo

// NOLINTBEGIN(misc-definitions-in-headers)
// Kept out of line, or g++ sees free() meet operator new.
[[gnu::noinline]] void* operator new(std::size_t size)
{
    ++Nimbo::allocations;
    if (void* memory = std::malloc(size == 0 ? 1 : size))
        return memory;
    throw std::bad_alloc();
}

[[gnu::noinline]] void* operator new(std::size_t size, const std::nothrow_t&) noexcept
{
    ++Nimbo::allocations;
    return std::malloc(size == 0 ? 1 : size);
}

[[gnu::noinline]] void operator delete(void* memory) noexcept
{
    std::free(memory);
}

[[gnu::noinline]] void operator delete(void* memory, std::size_t) noexcept
{
    std::free(memory);
}
// NOLINTEND(misc-definitions-in-headers)
