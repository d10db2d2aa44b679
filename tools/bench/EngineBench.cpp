// What one engine tick costs for a terminal section with 18 desks, and how that grows with the section.
#include "engine/core/Engine.h"
#include "platform/base/Clock.h"
#include "platform/scene/Runtime.h"
#include "tests/support/DeskNetwork.h"

#include <benchmark/benchmark.h>

namespace NimboEngine {
namespace {

// Every tick brings that many passengers, and the exit is cleared or left to block.
void EngineTick(benchmark::State& state, int arrivals, double deskRate, bool exitIsOpen,
                int desks = DeskNetwork::kDesks)
{
    const FakeClock clock;
    const Runtime runtime(clock, {});
    DeskNetwork network(deskRate, desks);
    Engine& engine = Engine::instance();

    const auto tick = [&] {
        network.entrance.Process(arrivals, DataDirection::Push);
        engine.DispatchUpdate(Engine::kTickLength);
        if (exitIsOpen)
            network.exit.ResetFill();
    };
    for (int warmUp = 0; warmUp < 170 * desks; ++warmUp)
        tick();

    for ([[maybe_unused]] auto iteration : state)
        tick();
    state.counters["inside"] = network.population() - network.entrance.fill();
}

BENCHMARK_CAPTURE(EngineTick, Empty, 0, 1.0, true)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(EngineTick, Flowing, 1, 2.5, true)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(EngineTick, Crowded, 1, 0.5, true)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(EngineTick, Jammed, 1, 1.0, false)->Unit(benchmark::kMicrosecond);

// So many times the desks, the hall and the passengers of the crowded section. Its entrance lets in only one a tick,
// so the desks are slowed down to keep it full.
void EngineTickGrowth(benchmark::State& state)
{
    const auto times = static_cast<int>(state.range());
    EngineTick(state, 1, 0.5 / times, true, times * DeskNetwork::kDesks);
    state.counters["per_desk"] = benchmark::Counter(
        times * DeskNetwork::kDesks, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(EngineTickGrowth)->RangeMultiplier(2)->Range(1, 16)->Iterations(5000)->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace NimboEngine
