// Baking a terminal, finding paths in it, and a crowd that never stands still.
#include "platform/base/Clock.h"
#include "platform/base/RandomSource.h"
#include "platform/navigation/NavMeshAgent.h"
#include "platform/navigation/NavMeshBuilder.h"
#include "platform/navigation/Navigation.h"
#include "platform/scene/Runtime.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/SceneObject.h"

#include <benchmark/benchmark.h>

namespace Nimbo {
namespace {

// 120 by 60 m, with five rows of desks.
NavMeshBuilder Terminal()
{
    NavMeshBuilder builder;
    builder.AddFloor({0, 0, 0}, {120, 60});
    // Five values of x and ten of z give 50 desks.
    for (int x = -48; x <= 48; x += 24)
    {
        for (int z = -27; z <= 27; z += 6)
            builder.AddObstacle({x, 0.5f, z}, {2, 1, 3});
    }
    return builder;
}

// Stays 2 m inside the edges of the floor, but may land on a desk. A braced list is evaluated from
// left to right, so a seed gives the same points everywhere.
Vec3 Anywhere(RandomSource& random)
{
    return {random.Range(-58.0f, 58.0f), 0, random.Range(-28.0f, 28.0f)};
}

void BakeTerminal(benchmark::State& state)
{
    const NavMeshBuilder builder = Terminal();
    for ([[maybe_unused]] auto _ : state)
        benchmark::DoNotOptimize(builder.Bake());
}
BENCHMARK(BakeTerminal)->Unit(benchmark::kMillisecond);

void FindPath(benchmark::State& state)
{
    const auto mesh = Terminal().Bake();
    RandomSource random(1);
    for ([[maybe_unused]] auto _ : state)
    {
        // Drawn in a statement of its own, because the order in which a call's arguments are
        // evaluated is not fixed. With both draws in the call, start and end could swap between
        // compilers.
        const Vec3 from = Anywhere(random);
        benchmark::DoNotOptimize(mesh->CalculatePath(from, Anywhere(random)));
    }
}
BENCHMARK(FindPath)->Unit(benchmark::kMicrosecond);

void WalkCrowd(benchmark::State& state)
{
    const FakeClock clock;
    Runtime runtime(clock, {});
    runtime.scenes().Register("Terminal", [](Scene&) {});
    runtime.scenes().LoadAsync("Terminal", LoadMode::Single);
    // The load is asynchronous, so the active scene is asked for only after a step, here one that
    // takes no time.
    runtime.Step(0);
    Scene& scene = runtime.scenes().active();
    scene.AddObject("Floor").Add<NavMeshSurface>(Terminal().Bake());

    // All in one half of the terminal, so that they meet.
    RandomSource random(1);
    // Halves x alone, which leaves -29 to 29 across and the full depth.
    const Vec3 half(0.5f, 1, 1);
    std::vector<NavMeshAgent*> agents;
    while (std::ssize(agents) < state.range())
    {
        agents.push_back(&scene.AddObject("Figure").Add<NavMeshAgent>(NavMeshAgent::Settings{.speed = 3}));
        agents.back()->Warp(Anywhere(random) * half);
    }
    for ([[maybe_unused]] auto _ : state)
    {
        for (NavMeshAgent* agent : agents)
        {
            // Agents without a path get a new goal within the measured loop, so those requests are
            // part of the figure.
            if (!agent->hasPath())
                agent->SetDestination(Anywhere(random) * half);
        }
        runtime.Step(1.0f / 60);
    }
}
BENCHMARK(WalkCrowd)->Arg(300)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace Nimbo
