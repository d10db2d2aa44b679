/*
 * Plays a timed flight around a scene load, keeping its own object alive across the change.
 */
#include "ui/screens/EarthToAirportTransition.h"

#include "platform/animation/Animator.h"
#include "platform/scene/Runtime.h"
#include "platform/scene/SceneManager.h"

namespace Nimbo::UI {

void EarthToAirportTransition::OnWake()
{
    Runtime::current().scenes().KeepAlive(object());
}

Task EarthToAirportTransition::Fly(std::string sceneName)
{
    co_await Seconds(kOrbitTime);
    _animator.SetTrigger("Enter");
    co_await Seconds(kEnterTime);
    // Landing waits for the load, so the flight takes at least 5 + 2 + 3 seconds.
    co_await Runtime::current().scenes().LoadAsync(sceneName, LoadMode::Single);
    _animator.SetTrigger("Land");
    co_await Seconds(kLandTime);
    object().Destroy();
}

} // namespace Nimbo::UI
