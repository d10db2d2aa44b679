/*
 * Turns queued changes into a state that holds still for a whole frame. BeginFrame clears what
 * belonged to the last frame, then applies changes from the front of the queue until one has to
 * wait.
 */
#include "platform/input/Input.h"

#include "platform/scene/Runtime.h"

#include <algorithm>

namespace Nimbo {

Input::Input()
{
    // Bound listeners run first, so those that read the input find it up to date.
    Runtime::current().onInput.Bind(*this, &Input::BeginFrame);
}

// The pointer leads into the list of touches, so do not keep it beyond this frame.
const Touch* Input::FindTouch(int fingerId) const
{
    const auto touch = std::ranges::find(_touches, fingerId, &Touch::fingerId);
    return touch == _touches.end() ? nullptr : &*touch;
}

void Input::QueueTouch(int fingerId, TouchPhase phase, glm::vec2 position, float pressure)
{
    _queue.emplace_back(Touch{.fingerId = fingerId, .phase = phase, .position = position, .pressure = pressure});
}

void Input::BeginFrame()
{
    _scroll = {0, 0};
    for (Switch& button : _buttons)
        button.changed = false;
    for (Switch& key : _keys)
        key.changed = false;
    std::erase_if(_touches, [](const Touch& touch) { return touch.isOver(); });
    for (Touch& touch : _touches)
    {
        touch.phase = TouchPhase::Stationary;
        touch.deltaPosition = {0, 0};
    }

    // Stops at the first refusal, so later changes cannot overtake it. A press and release queued
    // together take two frames: the release is refused in the first, because the button has
    // already changed.
    while (!_queue.empty() && std::visit([this](const auto& change) { return TryApply(change); }, _queue.front()))
        _queue.pop_front();
}

bool Input::Switch::TrySet(bool down)
{
    // A repeat, such as a held key sends, is used up without effect.
    if (down == held)
        return true;
    if (changed)
        return false;
    held = down;
    changed = true;
    return true;
}

bool Input::TryApply(const MouseMove& move)
{
    // Once a button has changed, the mouse stays put until the next frame, so the click is read
    // where it happened.
    if (std::ranges::any_of(_buttons, &Switch::changed))
        return false;
    _mousePosition = move.position;
    return true;
}

bool Input::TryApply(const ButtonChange& change)
{
    return _buttons.at(static_cast<int>(change.button)).TrySet(change.down);
}

bool Input::TryApply(const Scroll& scroll)
{
    _scroll += scroll.notches;
    return true;
}

bool Input::TryApply(const KeyChange& change)
{
    return _keys.at(static_cast<int>(change.key)).TrySet(change.down);
}

bool Input::TryApply(const Touch& change)
{
    const auto touch = std::ranges::find(_touches, change.fingerId, &Touch::fingerId);
    if (touch == _touches.end())
    {
        // Moves and ends of an unknown finger are dropped.
        if (change.phase == TouchPhase::Began)
            _touches.push_back(change);
        return true;
    }
    // A new touch shows as Began for a full frame, and a finished one must leave the list before
    // its number can begin again.
    if (touch->phase == TouchPhase::Began || touch->isOver())
        return false;

    // Several moves in one frame add up: from 10 to 14 and then to 20 gives a delta of 10.
    touch->deltaPosition += change.position - touch->position;
    touch->position = change.position;
    touch->pressure = change.pressure;
    touch->phase = change.isOver() ? change.phase : TouchPhase::Moved;
    return true;
}

} // namespace Nimbo
