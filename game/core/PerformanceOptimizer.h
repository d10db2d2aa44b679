// Adapts the drawing to a slow device, giving up one thing at a time until the frame rate is good enough.
#pragma once

#include "game/core/MonoInvoker.h"

namespace Nimbo {

class Camera;

class PerformanceOptimizer final : public MonoInvoker
{
public:
    static constexpr float kDefaultTriggerFps = 55;

    explicit PerformanceOptimizer(float triggerFps = kDefaultTriggerFps) : _triggerFps(triggerFps) {}

    // Without one, the main camera is the one that is reduced.
    void SetCamera(Camera& camera);
    // Starts over when it is already at work.
    void Optimize();

    Event<> onOptimizationDone;

private:
    void OnWake() override;
    Task ReduceUntilFastEnough();

    Handle<Camera> _camera;
    float _triggerFps;
};

} // namespace Nimbo
