// Whole frames of the showcase at 540 by 960: the game's step, the drawing, and the wait for the last pixel.
#include "platform/base/Clock.h"
#include "platform/host/HeadlessHost.h"
#include "platform/render/Camera.h"
#include "platform/render/MeshRenderer.h"
#include "platform/scene/Runtime.h"
#include "platform/scene/SceneManager.h"
#include "tests/support/Showcase.h"

#include <benchmark/benchmark.h>

#include <ctime>

namespace Nimbo {
namespace {

struct Conditions
{
    bool panning = false;
    bool postProcessing = true;
    float renderScale = 1;
    bool shadows = true;
};

double ThreadMilliseconds()
{
    timespec time{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &time);
    return static_cast<double>(time.tv_sec) * 1e3 + static_cast<double>(time.tv_nsec) / 1e6;
}

// Whichever way they face, and without the figures.
int CountSceneryTrianglesInView(const Camera& camera)
{
    int count = 0;
    for (const MeshRenderer* renderer : Runtime::Service<RenderScene>().renderers)
    {
        const Mesh& mesh = *renderer->mesh();
        for (std::size_t i = 0; renderer->isStatic() && i < mesh.indices().size(); i += 3)
        {
            const Vec3 corner = renderer->transform().ToWorld(mesh.vertices()[mesh.indices()[i]].position);
            count += Rect{{0, 0}, {1, 1}}.Contains(camera.WorldToViewportPoint(corner)) ? 1 : 0;
        }
    }
    return count;
}

void DrawShowcase(benchmark::State& state, Conditions conditions)
{
    FakeClock clock;
    Runtime runtime(clock, {});
    HeadlessHost host(runtime, clock);
    Camera& camera = BuildShowcase(runtime.scenes().active().AddObject("Showcase")).camera;
    camera.SetPostProcessing(conditions.postProcessing);
    camera.SetShadows(conditions.shadows);
    Runtime::Service<Screen>().SetRenderScale(conditions.renderScale);
    host.Step(30);
    DrawStats stats = host.Draw();

    const Vec3 home = camera.transform().position();
    const SystemClock wall;
    float turn = 0;
    std::vector<double> frames;
    const double start = ThreadMilliseconds();
    for ([[maybe_unused]] auto frame : state)
    {
        const double frameStart = wall.realTime();
        if (conditions.panning)
            camera.transform().SetPosition(home + kForward * (20 * std::sin(turn += 0.05f)));
        host.Step();
        stats = host.Draw();
        frames.push_back((wall.realTime() - frameStart) * 1e3);
    }
    state.counters["fps"] = benchmark::Counter(1, benchmark::Counter::kIsIterationInvariantRate);
    // A software rasteriser shares the pixels between all cores, but leaves the vertices to this thread.
    state.counters["thread_ms"] = benchmark::Counter(ThreadMilliseconds() - start, benchmark::Counter::kAvgIterations);
    // On a busy machine, the quickest tenth of the frames shows what an idle one would do.
    std::ranges::sort(frames);
    state.counters["quick_ms"] = frames[frames.size() / 10];
    state.counters["draw_calls"] = stats.drawCalls;
    state.counters["scenery_in_view"] = CountSceneryTrianglesInView(camera);
    state.counters["triangles_sent"] = stats.triangles;
}

void Configure(benchmark::internal::Benchmark* bench)
{
    bench->Unit(benchmark::kMillisecond)->UseRealTime()->MeasureProcessCPUTime()->Iterations(200);
}

BENCHMARK_CAPTURE(DrawShowcase, Still, {})->Apply(Configure);
BENCHMARK_CAPTURE(DrawShowcase, Panning, {.panning = true})->Apply(Configure);
// The optimizer's steps, each on top of the one before.
BENCHMARK_CAPTURE(DrawShowcase, NoPostProcessing, {.postProcessing = false})->Apply(Configure);
BENCHMARK_CAPTURE(DrawShowcase, Smaller, {false, false, 1 / 1.25f})->Apply(Configure);
BENCHMARK_CAPTURE(DrawShowcase, NoShadows, {false, false, 1 / 1.25f, false})->Apply(Configure);
BENCHMARK_CAPTURE(DrawShowcase, Smallest, {false, false, 1 / 1.5f, false})->Apply(Configure);

} // namespace
} // namespace Nimbo
