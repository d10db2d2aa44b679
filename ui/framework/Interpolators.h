// The interface's tweens: easing curves, a tween over a list of steps, and its variant for transforms.
#pragma once

#include "platform/scene/SceneObject.h"

#include <functional>
#include <memory>
#include <vector>

namespace Nimbo::UI {

class Interpolator
{
public:
    virtual ~Interpolator() = default;
    // For t from 0 to 1.
    virtual float GetInterpolation(float t) const = 0;
};

class AccelerateInterpolator final : public Interpolator
{
public:
    explicit AccelerateInterpolator(float factor) : _factor(factor) {}
    float GetInterpolation(float t) const override { return std::pow(t, 2 * _factor); }

private:
    float _factor;
};

class DecelerateInterpolator final : public Interpolator
{
public:
    explicit DecelerateInterpolator(float factor = 1) : _factor(factor) {}
    float GetInterpolation(float t) const override { return 1 - std::pow(1 - t, 2 * _factor); }

private:
    float _factor;
};

// Out and back again.
class BounceInterpolator final : public Interpolator
{
public:
    float GetInterpolation(float t) const override { return std::sin(kPi * t); }
};

// Its own callbacks may stop, restart or destroy it.
class ValueInterpolator : public Trackable
{
public:
    class Interpolation
    {
    public:
        virtual ~Interpolation() = default;
        virtual void Interpolate(float factor) = 0;
    };

    class NumberInterpolation final : public Interpolation
    {
    public:
        NumberInterpolation(float start, float end, std::function<void(float)> callback)
            : _start(start), _end(end), _callback(std::move(callback))
        {}
        void Interpolate(float factor) override { _callback(Lerp(_start, _end, factor)); }

    private:
        float _start;
        float _end;
        std::function<void(float)> _callback;
    };

    using Steps = std::vector<std::shared_ptr<Interpolation>>;

    template <std::derived_from<Interpolator> Curve>
    ValueInterpolator(Curve curve, float duration) : _duration(duration)
    {
        SetInterpolator(std::move(curve));
    }
    explicit ValueInterpolator(float smoothFactor = 5) : ValueInterpolator(DecelerateInterpolator(smoothFactor), 4) {}
    ValueInterpolator(const ValueInterpolator&) = delete;
    ValueInterpolator& operator=(const ValueInterpolator&) = delete;

    // Carries the linear progress.
    Event<float> onTransformationStep;
    // One frame after the last step. Its listeners are called once and forgotten.
    Event<>& onTransformationEnd() { return *_onEnd; }

    // Takes the first step at once, and replaces a tween under way. It goes on as a task of the owner.
    void Transform(Component& owner, Steps steps);
    // Both raise the end event. Stop leaves the values where they are, and Finish puts them at their targets.
    void Stop();
    void Finish();

    template <std::derived_from<Interpolator> Curve>
    void SetInterpolator(Curve curve)
    {
        _interpolator = std::make_unique<Curve>(std::move(curve));
    }

    bool isTransforming() const { return _isTransforming; }
    float duration() const { return _duration; }
    void SetDuration(float duration) { _duration = duration; }
    float GetProgress() const { return Clamp01(_time / _duration); }
    bool IsEndOfTransformation() const { return GetProgress() == 1; }

protected:
    virtual void OnTransformationStart() {}
    virtual void OnTransformationEnd();

    void TransformFrom(Component& owner, Steps steps, float timeOffset);

private:
    static Task Run(Handle<ValueInterpolator> self, int run);
    void Step();

    std::unique_ptr<Event<>> _onEnd = std::make_unique<Event<>>();
    std::shared_ptr<const Steps> _interpolations = std::make_shared<Steps>();
    std::unique_ptr<const Interpolator> _interpolator;
    float _duration;
    float _time = 0;
    bool _isTransforming = false;
    // Counts starts and ends. A task ends itself when this has moved on, which also works during its first step.
    int _run = 0;
    // The latest task, stopped at once when it is replaced: a counter can be restarted many times in one frame, and
    // every task still waiting for the frame makes starting the next one dearer.
    TaskHandle _task;
};

class TransformInterpolator final : public ValueInterpolator
{
public:
    explicit TransformInterpolator(Nimbo::Transform& transform, float smoothFactor = 5)
        : ValueInterpolator(smoothFactor), _target(&transform.object())
    {}
    template <std::derived_from<Interpolator> Curve>
    TransformInterpolator(Nimbo::Transform& transform, Curve curve, float duration)
        : ValueInterpolator(std::move(curve), duration), _target(&transform.object())
    {}

    // The position is in the world; rotation and scale are local. What is at its target already is left alone.
    using ValueInterpolator::Transform;
    void Transform(Component& owner, const Vec3& position, const Quat& rotation, const Vec3& scale,
                   float timeOffset = 0);
    void Transform(Component& owner, const Vec3& position, float timeOffset = 0);
    void TransformRotation(Component& owner, const Quat& rotation, float timeOffset = 0);
    void TransformScale(Component& owner, const Vec3& scale, float timeOffset = 0);
    void TransformLocalPosition(Component& owner, const Vec3& localPosition, float timeOffset = 0);

private:
    Nimbo::Transform& target() const { return _target->transform(); }

    Handle<SceneObject> _target;
};

} // namespace Nimbo::UI
