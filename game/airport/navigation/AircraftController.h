// The mover of an aircraft's model, which also opens and shuts its door.
#pragma once

#include "game/airport/navigation/SplineMovementController.h"
#include "platform/scene/SceneObject.h"

namespace Nimbo {

struct AircraftInfo;

class AircraftController final : public SplineMovementController
{
public:
    // `door` shows the open doorway; a model may have none.
    explicit AircraftController(SceneObject* door = nullptr, MoverSettings settings = {.mergeMultiplePaths = true})
        : SplineMovementController(settings), _door(door)
    {}

    // Null once the tower has forgotten the aircraft.
    std::shared_ptr<AircraftInfo> aircraftInfo() const { return _aircraftInfo.lock(); }
    void SetAircraftInfo(const std::shared_ptr<AircraftInfo>& info) { _aircraftInfo = info; }

    void SetDoorVisibility(bool visible)
    {
        if (_door != nullptr)
            _door->SetActive(visible);
    }

private:
    void OnEnable() override
    {
        SplineMovementController::OnEnable();
        SetDoorVisibility(false);
    }

    SceneObject* _door;
    std::weak_ptr<AircraftInfo> _aircraftInfo;
};

} // namespace Nimbo
