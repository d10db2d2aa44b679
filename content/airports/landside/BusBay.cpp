#include "content/airports/landside/BusBay.h"

#include "game/airport/navigation/VehicleControllerDelegate.h"
#include "platform/scene/SceneObject.h"

#include <algorithm>

namespace Nimbo::Content {
namespace {

// Traffic runs west. A bus is in the way until it is this far past the bay.
constexpr float kPassed = 9;
// The way out of the bay, and how far east of the bay another bus must then still be.
constexpr float kBackingOut = 14, kTailRoom = 15;
// The bay's next bus cannot wait, so the bay is cleared while that one is still this many metres beyond the gap needed.
constexpr float kLastChance = 6;

} // namespace

void BusBay::OnLeave()
{
    LetGo();
    _leaving = _waiting = _buses.vehicle();
    if (!_waiting)
        return;
    _speed = _waiting->speed();
    _waiting->SetSpeed(0);
}

void BusBay::OnLeft()
{
    // One that has not set off for the tunnel is being displaced by an express.
    if (_buses.vehicle() != nullptr && _buses.vehicle() == _leaving.get())
        _stragglers.emplace_back(_buses.ReleaseVehicle());
    _leaving = nullptr;
}

void BusBay::OnLateUpdate()
{
    if (_waiting && !MustWait())
        LetGo();
    for (Handle<VehicleMovementController>& bus : _stragglers)
    {
        if (bus && !bus->isMoving())
            std::exchange(bus, nullptr)->object().SetActive(false);
    }
    std::erase(_stragglers, nullptr);
}

bool BusBay::MustWait() const
{
    // How much nearer it is than it may be for the waiting bus to get out in front of it.
    const auto tooNearBy = [this](const VehicleMovementController& bus) {
        const float gapNeeded = kTailRoom + kBackingOut * bus.speed() / _speed;
        return gapNeeded - (bus.transform().position().x - transform().position().x);
    };
    const VehicleMovementController* next = _buses.vehicle();
    if (next != nullptr && next != _waiting.get() && tooNearBy(*next) > -kLastChance)
        return false;

    const auto isInTheWay = [&](const VehicleMovementController* bus) {
        return bus != _waiting.get() && bus->isMoving() && bus->speed() > 0 && tooNearBy(*bus) > 0 &&
               bus->transform().position().x > transform().position().x - kPassed;
    };
    return std::ranges::any_of(object().parent()->GetAllInChildren<VehicleMovementController>(), isInTheWay);
}

void BusBay::LetGo()
{
    if (_waiting)
        std::exchange(_waiting, nullptr)->SetSpeed(_speed);
}

} // namespace Nimbo::Content
