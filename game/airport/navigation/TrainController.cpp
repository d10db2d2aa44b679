/*
 * Shows the first kActiveWagonsCount wagons before each move and lets passengers out at a random
 * door of one of them.
 */
#include "game/airport/navigation/TrainController.h"

#include "game/airport/navigation/TerminalAgent.h"
#include "game/airport/navigation/TerminalAgentContainer.h"

namespace Nimbo {

void TrainController::Move(float speed, const PathChain& paths)
{
    RefreshWagonsCount();
    SplineMovementController::Move(speed, paths);
}

TerminalAgent* TrainController::SpawnPassenger()
{
    if (_parts.wagons.empty())
        return nullptr;
    // Drawn from the same count, so no figure steps out of a hidden wagon.
    const std::vector<SceneObject*>& doors = _parts.wagons[GameRandom().Range(0, kActiveWagonsCount)].doorPoints;
    if (doors.empty())
        return nullptr;
    const Vec3 door = doors[GameRandom().Range(0, static_cast<int>(doors.size()))]->transform().position();
    // The door gives x and z, the container's entrance the height.
    return _parts.passengerSpawner.GetInstance(Vec3(door.x, _parts.container.entranceCenter().y, door.z));
}

void TrainController::RefreshWagonsCount()
{
    for (int i = 0; i < std::ssize(_parts.wagons); ++i)
        _parts.wagons[i].model->SetActive(i < kActiveWagonsCount);
}

} // namespace Nimbo
