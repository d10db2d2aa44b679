#include "tools/fuzz/Coverage.h"

#include <array>
#include <bit>
#include <cstdint>

namespace Nimbo::Fuzz::Coverage {
namespace {

constexpr std::size_t kMapSize = std::size_t{1} << 16;

// As in other fuzzers: an edge is the hash of its two ends, and a count is kept only as the power of two below it.
std::array<std::uint8_t, kMapSize> run{};
std::array<std::uint8_t, kMapSize> seen{};
std::uint64_t previous = 0;
std::size_t edges = 0;

std::uint8_t CountClass(std::uint8_t count)
{
    return count == 0 ? 0 : static_cast<std::uint8_t>(1U << (std::bit_width(count) - 1));
}

} // namespace

void Reset()
{
    run.fill(0);
    previous = 0;
}

std::size_t Merge()
{
    std::size_t found = 0;
    for (std::size_t i = 0; i < kMapSize; ++i)
    {
        const std::uint8_t count = CountClass(run[i]);
        if ((count & ~seen[i]) == 0)
            continue;
        edges += seen[i] == 0 ? 1 : 0;
        seen[i] |= count;
        ++found;
    }
    return found;
}

std::size_t edgesSeen()
{
    return edges;
}

} // namespace Nimbo::Fuzz::Coverage

// Called by the compiler at the start of every basic block of instrumented code. The readers run on one thread.
extern "C" void __sanitizer_cov_trace_pc() // NOLINT(bugprone-reserved-identifier)
{
    using namespace Nimbo::Fuzz::Coverage;
    const auto pc = reinterpret_cast<std::uintptr_t>(__builtin_return_address(0));
    const std::uint64_t here = (pc * 0x9E3779B97F4A7C15ULL) >> 48;
    std::uint8_t& count = run[(here ^ previous) & (kMapSize - 1)];
    count = static_cast<std::uint8_t>(count + (count < 255 ? 1 : 0));
    previous = here >> 1;
}
