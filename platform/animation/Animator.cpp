/*
 * Runs one state at a time and plays its clip through a ClipPlayback. Each frame enters the first
 * state if there is none, takes at most one transition, then advances the clip, so a state just
 * entered already moves on in that frame.
 */
#include "platform/animation/Animator.h"

#include "platform/base/Time.h"

#include <fmt/format.h>

#include <stdexcept>

namespace Nimbo {

void Animator::AddState(std::string name, AnimationClipPtr clip)
{
    _states.push_back({std::move(name), std::move(clip)});
}

void Animator::AddTransition(Transition transition)
{
    if ((!transition.from.empty() && !Find(transition.from)) || !Find(transition.to))
        throw std::invalid_argument(
            fmt::format("The animator of {} lacks a state of the transition from \"{}\" to \"{}\"", name(),
                        transition.from, transition.to));
    _transitions.push_back(std::move(transition));
}

void Animator::Play(std::string_view state)
{
    if (const State* found = Find(state))
    {
        _state = found->name;
        _playback.Start(found->clip, object());
    }
}

std::string_view Animator::state() const
{
    return _state;
}

void Animator::SetBool(std::string_view flag, bool value)
{
    if (value)
        _flags.emplace(flag);
    else
        _flags.erase(std::string(flag));
}

void Animator::OnDisable()
{
    // An empty state makes Begin start over. Flags outlast the disabling, while pending triggers
    // are dropped.
    _state.clear();
    _triggers.clear();
}

void Animator::OnUpdate()
{
    Begin();
    const auto taken = std::ranges::find_if(_transitions, [this](const Transition& t) { return Applies(t); });
    if (taken != _transitions.end())
    {
        // Uses up a trigger; a flag of that name stays set.
        _triggers.erase(taken->parameter);
        Play(taken->to);
    }
    _playback.Advance(Time::deltaTime() * _speed, object());
}

void Animator::Begin()
{
    if (_state.empty() && !_states.empty())
        Play(_states.front().name);
}

const Animator::State* Animator::Find(std::string_view name) const
{
    const auto found = std::ranges::find(_states, name, &State::name);
    return found != _states.end() ? &*found : nullptr;
}

bool Animator::Applies(const Transition& transition) const
{
    // Without the check against the target, a transition from every state would restart its own
    // target each frame.
    if (transition.from.empty() ? transition.to == _state : transition.from != _state)
        return false;
    // A state without a clip never plays, so such a transition leaves it at the next update.
    if (transition.parameter.empty())
        return !_playback.isPlaying();
    return (GetBool(transition.parameter) || _triggers.contains(transition.parameter)) == transition.value;
}

} // namespace Nimbo
