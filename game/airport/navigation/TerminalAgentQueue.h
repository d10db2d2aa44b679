// The line of figures at one desk.
#pragma once

#include "game/airport/navigation/AgentContainerBase.h"
#include "platform/base/Math.h"

#include <optional>

namespace Nimbo {

// It belongs on the desk's object. The figure being served keeps the head place.
class TerminalAgentQueue final : public AgentContainerBase
{
public:
    // The places, in the world, the head first; there must be one at least. Each figure faces the place ahead of it,
    // and the head faces `headFacing`, or on along the line.
    explicit TerminalAgentQueue(std::vector<Vec3> waypoints, std::optional<Vec3> headFacing = std::nullopt);

    Event<> onQueueMoved;
    Event<TerminalAgent&> onQueueHead;
    Event<TerminalAgent&> onQueueExit;

    // Those beyond the last place share it.
    Vec3 GetWaypointAt(int index) const { return _waypoints[PlaceOf(index)]; }
    Vec3 queueHead() const { return GetWaypointAt(0); }
    Vec3 queueTail() const { return GetWaypointAt(TakenPositionsCount()); }
    int TakenPositionsCount() const { return static_cast<int>(_agentQueue.size()); }

    void AddToQueue(TerminalAgent& agent, std::int64_t unitId);
    void OnInQueue(std::int64_t unitId);
    // Takes the head away and moves the others up. Null when nobody is there.
    TerminalAgent* RemoveFromQueue();

    TerminalAgent* GetAgentById(std::int64_t unitId) const;
    TerminalAgent* GetHeadAgent() const { return AgentAt(0); }
    TerminalAgent* GetRandomAgent() const override;
    TerminalAgent* GetLastAgent() const override { return AgentAt(TakenPositionsCount() - 1); }

private:
    struct QueuedAgent
    {
        Handle<TerminalAgent> passenger;
        std::int64_t unitId;
    };

    std::size_t PlaceOf(int index) const;
    TerminalAgent* AgentAt(int index) const;
    void SendToPlace(int index);

    std::vector<Vec3> _waypoints;
    Vec3 _headFacing{0};
    std::deque<QueuedAgent> _agentQueue;
};

using CheckInQueue = TerminalAgentQueue;
using SecurityControlQueue = TerminalAgentQueue;
using BoardingQueue = TerminalAgentQueue;

} // namespace Nimbo
