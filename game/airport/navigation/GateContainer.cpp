/*
 * Ties a figure to a simulation unit when its walk between terminal and aircraft begins, and
 * unties it when the simulation reports the end. Boarding units take the next registered figure,
 * which is disposed of at the aircraft; arriving units get one from the spawner, which is passed
 * on through onAgentExitContainer.
 */
#include "game/airport/navigation/GateContainer.h"

#include "game/airport/airside/BoardingHandlerController.h"
#include "game/airport/navigation/TerminalAgent.h"

namespace Nimbo {

void GateContainer::OnGoToAircraft(const BoardingHandlerController& handler, std::int64_t unitId)
{
    TerminalAgent* agent = Next();
    if (agent == nullptr)
    {
        Log::Error("Container instructed to move passenger to aircraft, but no passenger is registered");
        return;
    }
    agent->WalkAlong(handler.boardingPath());
    _passengers.Add(unitId, *agent);
}

void GateContainer::OnEnteredAircraft(const BoardingHandlerController& /*handler*/, std::int64_t unitId)
{
    // A unit that never got a figure finds null here, so its arrival passes without effect.
    if (TerminalAgent* agent = _passengers.Remove(unitId))
        agent->Dispose();
}

void GateContainer::OnGoToArrivals(const BoardingHandlerController& handler, std::int64_t unitId)
{
    const PathPtr& path = handler.unboardingPath();
    // The unboarding path starts at the aircraft's door, so its first point gives both the place
    // and the heading.
    const SplinePath::Point door = path->PointAt(0);
    TerminalAgent* agent = _passengerSpawner.GetInstance(door.position);
    if (agent == nullptr)
        return;
    // A new figure has looked for the mesh, and a pooled one faces wherever it last went.
    agent->transform().SetPosition(door.position);
    agent->transform().SetRotation(LookRotation(door.direction));
    agent->WalkAlong(path);
    _passengers.Add(unitId, *agent);
}

void GateContainer::OnEnteredArrivals(const BoardingHandlerController& /*handler*/, std::int64_t unitId)
{
    if (TerminalAgent* agent = _passengers.Remove(unitId))
    {
        // The simulation may report the arrival before the figure has finished its walk, so that
        // is completed before the listeners take the figure over.
        agent->CompleteCurrentMovement();
        onAgentExitContainer.Raise(*agent);
    }
}

} // namespace Nimbo
