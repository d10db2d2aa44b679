// Keeps a departing bus in its bay until there is a gap in the street. The simulation lets nothing wait, but nobody is
// on board any more, so the bus may reach the tunnel after the simulation has done with it.
#pragma once

#include "platform/scene/Component.h"

#include <vector>

namespace Nimbo {
class VehicleControllerDelegate;
class VehicleMovementController;
} // namespace Nimbo

namespace Nimbo::Content {

// Belongs on a spot's object, which stands where the bus stops, beside the other spots.
class BusBay final : public Component
{
public:
    explicit BusBay(VehicleControllerDelegate& buses) : _buses(buses) {}

    // After the delegate's handler.
    void OnLeave();
    // Before the delegate's handler.
    void OnLeft();

private:
    void OnLateUpdate() override;

    bool MustWait() const;
    void LetGo();

    VehicleControllerDelegate& _buses;
    // The simulation's departing bus, and the bus that has yet to back out.
    Handle<VehicleMovementController> _leaving, _waiting;
    float _speed = 0;
    // Those that the simulation has done with.
    std::vector<Handle<VehicleMovementController>> _stragglers;
};

} // namespace Nimbo::Content
