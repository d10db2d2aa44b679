// The flight from the globe down to the airport, which hides a change of scene.
#pragma once

#include "platform/scene/Component.h"

#include <string>

namespace Nimbo {
class Animator;
}

namespace Nimbo::UI {

// Its object outlasts the scene, and is destroyed when the flight is over.
class EarthToAirportTransition final : public Component
{
public:
    // Seconds: before the trigger "Enter", from there to the load, and after the trigger "Land".
    struct Timing
    {
        float orbit = 5;
        float enter = 2;
        float land = 3;
    };

    EarthToAirportTransition(Animator& animator, const Timing& timing) : _animator(animator), _timing(timing) {}

    // The scene replaces all that are loaded.
    void StartTransition(std::string sceneName) { StartTask(Fly(std::move(sceneName))); }

private:
    void OnWake() override;
    Task Fly(std::string sceneName);

    Animator& _animator;
    Timing _timing;
};

} // namespace Nimbo::UI
