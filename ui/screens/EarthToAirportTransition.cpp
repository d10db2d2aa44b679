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
    co_await Seconds(_timing.orbit);
    _animator.SetTrigger("Enter");
    co_await Seconds(_timing.enter);
    co_await Runtime::current().scenes().LoadAsync(sceneName, LoadMode::Single);
    _animator.SetTrigger("Land");
    co_await Seconds(_timing.land);
    object().Destroy();
}

} // namespace Nimbo::UI
