// Whole frames of the showcase at 540 by 960, a scene of a known size that needs none of the game.
#include "platform/base/Clock.h"
#include "platform/host/HeadlessHost.h"
#include "platform/render/Camera.h"
#include "platform/render/MeshRenderer.h"
#include "platform/scene/Runtime.h"
#include "platform/scene/SceneManager.h"
#include "tests/support/Showcase.h"
#include "tools/bench/DrawnFrames.h"

namespace Nimbo {
namespace {

// Some of the captures below fill these by position, so the order of the fields matters: {false,
// false, 1 / 1.25f, false} means no panning, no post-processing, a scale of 0.8 and no shadows.
struct Conditions
{
    bool panning = false;
    bool postProcessing = true;
    float renderScale = 1;
    bool shadows = true;
};

// Whichever way they face, and without the figures.
int CountSceneryTrianglesInView(const Camera& camera)
{
    int count = 0;
    for (const MeshRenderer* renderer : Runtime::Service<RenderScene>().renderers)
    {
        const Mesh& mesh = *renderer->mesh();
        for (std::size_t i = 0; renderer->isStatic() && i < mesh.indices().size(); i += 3)
        {
            // The first corner stands for the whole triangle, so one that straddles the edge of
            // the view counts only if that corner is inside.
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

    const Vec3 home = camera.transform().position();
    // Grows by 0.05 a frame, so 200 frames reach 10 radians, about one and a half swings of 20
    // units to either side. Each position is worked out from home, so the swings do not add up to
    // a drift.
    float turn = 0;
    MeasureDrawnFrames(state, host, [&] {
        if (conditions.panning)
            camera.transform().SetPosition(home + kForward * (20 * std::sin(turn += 0.05f)));
    });
    // Counted once, after the last frame. When panning, that is the view from where the camera
    // stopped, not a mean over the swing.
    state.counters["scenery_in_view"] = CountSceneryTrianglesInView(camera);
}

BENCHMARK_CAPTURE(DrawShowcase, Still, {})->Apply(ConfigureDrawnFrames);
BENCHMARK_CAPTURE(DrawShowcase, Panning, {.panning = true})->Apply(ConfigureDrawnFrames);
// The optimizer's steps, each on top of the one before.
BENCHMARK_CAPTURE(DrawShowcase, NoPostProcessing, {.postProcessing = false})->Apply(ConfigureDrawnFrames);
BENCHMARK_CAPTURE(DrawShowcase, Smaller, {false, false, 1 / 1.25f})->Apply(ConfigureDrawnFrames);
BENCHMARK_CAPTURE(DrawShowcase, NoShadows, {false, false, 1 / 1.25f, false})->Apply(ConfigureDrawnFrames);
BENCHMARK_CAPTURE(DrawShowcase, Smallest, {false, false, 1 / 1.5f, false})->Apply(ConfigureDrawnFrames);

} // namespace
} // namespace Nimbo
