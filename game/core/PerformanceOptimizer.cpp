/*
 * Measures the frame rate over short runs of frames and, while it stays under the trigger, applies
 * one more reduction from a lazily produced list. ReduceUntilFastEnough drives this: it takes the
 * next reduction, measures, and then either stops or applies it. The original resolution is held
 * as a runtime service, so that separate optimizers share it.
 */
#include "game/core/PerformanceOptimizer.h"

#include "platform/base/Generator.h"
#include "platform/base/Log.h"
#include "platform/base/Time.h"
#include "platform/render/Camera.h"
#include "platform/render/Screen.h"
#include "platform/scene/Runtime.h"

namespace Nimbo {
namespace {

using Optimization = std::function<void()>;

// What the game started with, which every later airport's reductions are computed from too.
struct OriginalResolution
{
    glm::ivec2 size = Runtime::Service<Screen>().size();
};

// Where the host times its frames, that is the better measure: it leaves out the wait for the next frame.
class Measurement
{
public:
    static constexpr int kFrames = 15;

    explicit Measurement(bool useFrameTimings) : _useFrameTimings(useFrameTimings) {}

    void Update()
    {
        ++_frames;
        _totalSeconds +=
            _useFrameTimings ? Runtime::Service<Screen>().frameMilliseconds().value_or(0) / 1000 : Time::deltaTime();
    }
    bool hasResult() const { return _frames >= kFrames; }
    // 15 frames that took 0.3 seconds in total give 50, which is under the default trigger of 55.
    float averageFps() const { return static_cast<float>(_frames / _totalSeconds); }

private:
    bool _useFrameTimings;
    int _frames = 0;
    double _totalSeconds = 0;
};

void PostProcessingOff(const Handle<Camera>& camera)
{
    if (camera)
        camera->SetPostProcessing(false);
    Log::Info("Optimization applied: post processing off");
}

void ShadowsOff(const Handle<Camera>& camera)
{
    if (camera)
        camera->SetShadows(false);
    Log::Info("Optimization applied: no shadows");
}

void ResolutionDownScale(float scale, bool scalableBuffers)
{
    Screen& screen = Runtime::Service<Screen>();
    glm::ivec2 size;
    if (scalableBuffers)
    {
        screen.SetRenderScale(1 / scale);
        size = glm::round(Vec2(screen.size()) * screen.renderScale());
    }
    else
    {
        // Dividing the original size keeps two steps from multiplying: from 1920x1080, a scale of
        // 1.25 gives 1536x864 and a later 1.5 gives 1280x720.
        size = glm::ceil(Vec2(Runtime::Service<OriginalResolution>().size) / scale);
        screen.SetResolution(size.x, size.y);
    }
    Log::Info("Optimization applied: resolution down to {0}x{1}", size.x, size.y);
}

// The body runs on only when the next reduction is asked for, so its later tests see the screen as
// the earlier reductions left it.
Generator<Optimization> Reductions(Handle<Camera> camera, bool scalableBuffers)
{
    const Screen& screen = Runtime::Service<Screen>();
    const int originalHeight = Runtime::Service<OriginalResolution>().size.y;

    co_yield Optimization([&] { PostProcessingOff(camera); });
    // The render scale counts too, or a second airport would undo the deeper reduction of the first.
    if (screen.height() == originalHeight && screen.renderScale() == 1)
        co_yield Optimization([&] { ResolutionDownScale(1.25f, scalableBuffers); });
    co_yield Optimization([&] { ShadowsOff(camera); });
    // With an original height of 1080 the limit is 720: a screen at 864 is still reduced, one
    // already at 720 is not.
    if (originalHeight / 1.5 < screen.height())
        co_yield Optimization([&] { ResolutionDownScale(1.5f, scalableBuffers); });
}

} // namespace

void PerformanceOptimizer::SetCamera(Camera& camera)
{
    _camera = &camera;
}

void PerformanceOptimizer::Optimize()
{
    Run({*this, &PerformanceOptimizer::ReduceUntilFastEnough});
}

void PerformanceOptimizer::OnWake()
{
    // Asking for it is what notes it.
    Runtime::Service<OriginalResolution>();
}

Task PerformanceOptimizer::ReduceUntilFastEnough()
{
    co_await Seconds(0.5);
    if (!_camera)
        _camera = Camera::Main();
    const bool hasFrameTimings = Runtime::Service<Screen>().frameMilliseconds().has_value();

    // The one flag decides both how frames are measured and whether the resolution drops through
    // the render scale or the screen size.
    Generator<Optimization> reductions = Reductions(_camera, hasFrameTimings);
    for (auto reduction = reductions.Next(); reduction; reduction = reductions.Next())
    {
        // A new measurement for each step keeps frames from before the last reduction out of the
        // average.
        Measurement measurement(hasFrameTimings);
        while (!measurement.hasResult())
        {
            co_await NextFrame();
            measurement.Update();
        }
        if (measurement.averageFps() >= _triggerFps)
        {
            Log::Info("PerformanceOptimizer: FPS is {0}, no need to optimize", measurement.averageFps());
            break;
        }
        Log::Info("PerformanceOptimizer: FPS was {0}, optimizing", measurement.averageFps());
        (*reduction)();
    }
    // Reached both when the rate suffices and when the reductions run out, in which case the last
    // one is not measured again.
    onOptimizationDone.Raise();
}

} // namespace Nimbo
