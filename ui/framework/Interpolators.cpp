/*
 * Runs each tween as a task that moves _time on once a frame until it reaches the duration.
 * Transform stores the steps, resets the clock and starts Run, which calls Step; Step eases the
 * linear progress and hands the factor to the steps. _run changes at every start and end, which
 * tells an older task to quit. The transform variant turns target values into such steps.
 */
#include "ui/framework/Interpolators.h"

#include "platform/base/Time.h"

namespace Nimbo::UI {
namespace {

Vec3 Blend(const Vec3& from, const Vec3& to, float factor)
{
    return glm::mix(from, to, factor);
}

Quat Blend(const Quat& from, const Quat& to, float factor)
{
    return glm::slerp(from, to, factor);
}

// Moves one property of a transform, for as long as its object exists.
template <class Value>
class TransformInterpolation final : public ValueInterpolator::Interpolation
{
public:
    using Setter = void (Transform::*)(const Value&);

    TransformInterpolation(const Transform& transform, Setter set, const Value& start, const Value& target)
        : _object(&transform.object()), _set(set), _start(start), _target(target)
    {}

    void Interpolate(float factor) override
    {
        // The handle is tested at each step, since the object may be destroyed while the tween
        // runs.
        if (_object)
            (_object->transform().*_set)(Blend(_start, _target, Clamp01(factor)));
    }

private:
    Handle<SceneObject> _object;
    Setter _set;
    Value _start;
    Value _target;
};

template <class Value>
auto MakeStep(const Transform& transform, void (Transform::*set)(const Value&), const Value& start, const Value& target)
{
    return std::make_shared<TransformInterpolation<Value>>(transform, set, start, target);
}

} // namespace

void ValueInterpolator::Transform(Component& owner, Steps steps)
{
    _interpolations = std::make_shared<Steps>(std::move(steps));
    _isTransforming = true;
    _time = 0;
    OnTransformationStart();
    _task.Stop();
    _task = owner.StartTask(Run(this, ++_run));
}

void ValueInterpolator::TransformFrom(Component& owner, Steps steps, float timeOffset)
{
    const Handle<ValueInterpolator> self(this);
    Transform(owner, std::move(steps));
    // Set after Transform, which resets the clock and takes the first step. With a duration of 4,
    // an offset of 1 lets the next step go on from a quarter; a negative offset holds progress at
    // 0 until the clock passes zero.
    if (self)
        _time = timeOffset;
}

void ValueInterpolator::Stop()
{
    if (_isTransforming)
        OnTransformationEnd();
}

void ValueInterpolator::Finish()
{
    const Handle<ValueInterpolator> self(this);
    _time = _duration;
    Step();
    if (self)
        OnTransformationEnd();
}

void ValueInterpolator::OnTransformationEnd()
{
    // The state changes before the event is raised, so a listener sees the tween as over and may
    // start another. The exchanged event lives until Raise returns, even if a listener destroys
    // this object.
    _isTransforming = false;
    ++_run;
    // What a listener adds is for the next tween.
    std::exchange(_onEnd, std::make_unique<Event<>>())->Raise();
}

Task ValueInterpolator::Run(Handle<ValueInterpolator> self, int run)
{
    while (self && self->_run == run)
    {
        if (self->IsEndOfTransformation())
        {
            self->OnTransformationEnd();
            break;
        }
        self->Step();
        co_await NextFrame();
    }
}

void ValueInterpolator::Step()
{
    const Handle<ValueInterpolator> self(this);
    _time += Time::deltaTime();
    const float progress = _duration > 0 ? GetProgress() : 1;
    // With the default factor of 5, a progress of 0.5 gives 1 - 0.5^10, about 0.999.
    const float factor = _interpolator->GetInterpolation(progress);
    // A callback may restart or destroy the interpolator; this copy keeps the old list alive until
    // the loop is done.
    const std::shared_ptr<const Steps> steps = _interpolations;
    for (const std::shared_ptr<Interpolation>& step : *steps)
        step->Interpolate(factor);
    if (self)
        onTransformationStep.Raise(progress);
}

void TransformInterpolator::Transform(Component& owner, const Vec3& position, const Quat& rotation, const Vec3& scale,
                                      float timeOffset)
{
    // Start values are read now, so a tween that replaces another goes on from where the object
    // is. If nothing differs the list is empty, but the tween still lasts its duration and raises
    // its events.
    const Nimbo::Transform& now = target();
    Steps steps;
    if (position != now.position())
        steps.push_back(MakeStep(now, &Nimbo::Transform::SetPosition, now.position(), position));
    if (rotation != now.localRotation())
        steps.push_back(MakeStep(now, &Nimbo::Transform::SetLocalRotation, now.localRotation(), rotation));
    if (scale != now.localScale())
        steps.push_back(MakeStep(now, &Nimbo::Transform::SetLocalScale, now.localScale(), scale));
    TransformFrom(owner, std::move(steps), timeOffset);
}

void TransformInterpolator::Transform(Component& owner, const Vec3& position, float timeOffset)
{
    Transform(owner, position, target().localRotation(), target().localScale(), timeOffset);
}

void TransformInterpolator::TransformRotation(Component& owner, const Quat& rotation, float timeOffset)
{
    Transform(owner, target().position(), rotation, target().localScale(), timeOffset);
}

void TransformInterpolator::TransformScale(Component& owner, const Vec3& scale, float timeOffset)
{
    Transform(owner, target().position(), target().localRotation(), scale, timeOffset);
}

void TransformInterpolator::TransformLocalPosition(Component& owner, const Vec3& localPosition, float timeOffset)
{
    TransformFrom(owner,
                  {MakeStep(target(), &Nimbo::Transform::SetLocalPosition, target().localPosition(), localPosition)},
                  timeOffset);
}

} // namespace Nimbo::UI
