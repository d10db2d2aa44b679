/*
 * Keeps the figures of a line in order and matches each index to a waypoint. AddToQueue appends
 * and sends the newcomer to its place; RemoveFromQueue pops the head, sends the rest one place up
 * and then raises the events, so handlers see the line already moved. A figure's handle can be
 * empty while its entry still counts as a taken position.
 */
#include "game/airport/navigation/TerminalAgentQueue.h"

#include "game/airport/navigation/TerminalAgent.h"

namespace Nimbo {

TerminalAgentQueue::TerminalAgentQueue(std::vector<Vec3> waypoints, std::optional<Vec3> headFacing)
    : _waypoints(std::move(waypoints))
{
    // Checked before any lookup, because PlaceOf subtracts 1 from the unsigned size, which would
    // wrap round at zero.
    if (_waypoints.empty())
        throw std::invalid_argument("A queue needs at least one waypoint");
    _headFacing = headFacing.value_or(GetWaypointAt(0) - GetWaypointAt(1));
}

void TerminalAgentQueue::AddToQueue(TerminalAgent& agent, std::int64_t unitId)
{
    _agentQueue.push_back({&agent, unitId});
    SendToPlace(TakenPositionsCount() - 1);
}

void TerminalAgentQueue::OnInQueue(std::int64_t unitId)
{
    TerminalAgent* agent = GetAgentById(unitId);
    if (agent == nullptr)
        return;
    // A figure that was promoted while still walking is announced twice: in RemoveFromQueue and
    // again here.
    if (agent == AgentAt(0))
        onQueueHead.Raise(*agent);
    agent->OnDestinationReach();
}

TerminalAgent* TerminalAgentQueue::RemoveFromQueue()
{
    if (_agentQueue.empty())
        return nullptr;
    TerminalAgent* removed = AgentAt(0);
    _agentQueue.pop_front();
    for (int i = 0; i < TakenPositionsCount(); ++i)
        SendToPlace(i);

    onQueueMoved.Raise();
    if (removed != nullptr)
        onQueueExit.Raise(*removed);
    if (TerminalAgent* head = AgentAt(0))
        onQueueHead.Raise(*head);
    return removed;
}

TerminalAgent* TerminalAgentQueue::GetAgentById(std::int64_t unitId) const
{
    // Searches from the tail, so of two entries with the same id the later one is found.
    const auto found = std::ranges::find(_agentQueue.rbegin(), _agentQueue.rend(), unitId, &QueuedAgent::unitId);
    return found != _agentQueue.rend() ? found->passenger.get() : nullptr;
}

TerminalAgent* TerminalAgentQueue::GetRandomAgent() const
{
    return AgentAt(GameRandom().Range(0, TakenPositionsCount()));
}

std::size_t TerminalAgentQueue::PlaceOf(int index) const
{
    // With three waypoints, index 1 gives place 1 and index 5 gives place 2.
    return std::min(static_cast<std::size_t>(index), _waypoints.size() - 1);
}

TerminalAgent* TerminalAgentQueue::AgentAt(int index) const
{
    return index >= 0 && index < TakenPositionsCount() ? _agentQueue[index].passenger.get() : nullptr;
}

void TerminalAgentQueue::SendToPlace(int index)
{
    TerminalAgent* agent = AgentAt(index);
    if (agent == nullptr)
        return;
    const std::size_t place = PlaceOf(index);
    agent->GoTo(_waypoints[place]);
    // With places at z = 0, -1 and -2, the figure at place 2 faces -1 - (-2) = +1, towards the
    // head.
    agent->FaceOnArrival(place == 0 ? _headFacing : _waypoints[place - 1] - _waypoints[place]);
}

} // namespace Nimbo
