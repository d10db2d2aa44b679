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
    static constexpr float kOrbitTime = 5;
    static constexpr float kEnterTime = 2;
    static constexpr float kLandTime = 3;

    explicit EarthToAirportTransition(Animator& animator) : _animator(animator) {}

    // The scene replaces all that are loaded.
    void StartTransition(std::string sceneName) { StartTask(Fly(std::move(sceneName))); }

private:
    void OnWake() override;
    Task Fly(std::string sceneName);

    Animator& _animator;
};

} // namespace Nimbo::UI
