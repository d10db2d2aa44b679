// Measures whole frames: the game's step, the wait for the previous frame's last pixel, and the drawing. The first
// frame waits for the unmeasured one before it, so the period is that of frames one after another.
#pragma once

#include "platform/host/HeadlessHost.h"
#include "tools/bench/Timings.h"

namespace Nimbo {

inline void ConfigureDrawnFrames(benchmark::internal::Benchmark* bench)
{
    bench->Unit(benchmark::kMillisecond)->UseRealTime()->MeasureProcessCPUTime()->Iterations(200);
}

inline void MeasureDrawnFrames(
    benchmark::State& state, HeadlessHost& host, const std::function<void()>& beforeEach = [] {})
{
    // The first frame compiles the shaders.
    DrawStats stats = host.Draw();
    int mostDrawCalls = 0;
    Timings wall(Timings::kWall);
    Timings thread(Timings::kThisThread);
    const auto frame = [&] {
        host.Step();
        stats = host.Draw();
    };
    for ([[maybe_unused]] auto iteration : state)
    {
        beforeEach();
        wall.Time([&] { thread.Time(frame); });
        mostDrawCalls = std::max(mostDrawCalls, stats.drawCalls);
    }
    state.counters["fps"] = 1 / wall.mean();
    // A software rasteriser shares the pixels between all cores, but leaves the vertices to this thread.
    state.counters["main_thread"] = thread.mean();
    // On a busy machine, the quickest tenth of the frames hints at what an idle one would do.
    state.counters["p10"] = wall.Percentile(10);
    state.counters["draw_calls"] = mostDrawCalls;
    state.counters["triangles"] = stats.triangles;
}

} // namespace Nimbo
