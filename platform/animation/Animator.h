// A state machine of clips, steered by named flags and triggers.
#pragma once

#include "platform/animation/AnimationClip.h"
#include "platform/scene/Component.h"

#include <set>
#include <string_view>

namespace Nimbo {

//   animator.AddState("Parked");
//   animator.AddState("Driving", rumble);
//   animator.AddTransition({.from = "Parked", .to = "Driving", .parameter = "isMoving"});
//   animator.AddTransition({.from = "Driving", .to = "Parked", .parameter = "isMoving", .value = false});
class Animator final : public Component
{
public:
    struct Transition
    {
        std::string from; // Empty: from every other state.
        std::string to;
        // A flag that must have the value, or a trigger, which is used up. Empty: when the clip has ended.
        std::string parameter;
        bool value = true;
    };

    // The animator begins in its first state, and again after it was disabled. Without a clip a state holds the pose.
    void AddState(std::string name, AnimationClipPtr clip = nullptr);
    // Throws std::invalid_argument for an unknown state. The first that applies is taken, one a frame.
    void AddTransition(Transition transition);

    // Enters the state at once and plays it from its beginning. An unknown name does nothing: not every model has a
    // part for every cue.
    void Play(std::string_view state);
    // Empty before the first has been entered.
    std::string_view state() const;

    bool GetBool(std::string_view flag) const { return _flags.contains(flag); }
    void SetBool(std::string_view flag, bool value);
    void SetTrigger(std::string_view trigger) { _triggers.emplace(trigger); }

    // A factor on the passing of time.
    void SetSpeed(float speed) { _speed = speed; }

private:
    struct State
    {
        std::string name;
        AnimationClipPtr clip;
    };

    void OnEnable() override { Begin(); }
    void OnDisable() override;
    void OnUpdate() override;

    void Begin();
    const State* Find(std::string_view name) const;
    bool Applies(const Transition& transition) const;

    std::vector<State> _states;
    std::vector<Transition> _transitions;
    std::set<std::string, std::less<>> _flags;
    std::set<std::string, std::less<>> _triggers;
    std::string _state;
    ClipPlayback _playback;
    float _speed = 1;
};

} // namespace Nimbo
