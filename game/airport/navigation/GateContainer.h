// The figures on their way into and out of the aircraft at one gate.
#pragma once

#include "game/airport/navigation/AgentContainerBase.h"

namespace Nimbo {

class BoardingHandlerController;
template <class T>
class SpawnerConnector;

class GateContainer final : public AgentContainerBase
{
public:
    explicit GateContainer(SpawnerConnector<TerminalAgent>& passengerSpawner) : _passengerSpawner(passengerSpawner) {}

    // An arriving passenger has reached the terminal. BoardingContainer::AddGate listens to it.
    Event<TerminalAgent&> onAgentExitContainer;

    // Handlers of the events of each of the gate's boarding means.
    void OnGoToAircraft(const BoardingHandlerController& handler, std::int64_t unitId);
    void OnEnteredAircraft(const BoardingHandlerController& handler, std::int64_t unitId);
    void OnGoToArrivals(const BoardingHandlerController& handler, std::int64_t unitId);
    void OnEnteredArrivals(const BoardingHandlerController& handler, std::int64_t unitId);

    TerminalAgent* GetRandomAgent() const override { return _passengers.last(); }
    TerminalAgent* GetLastAgent() const override { return _passengers.last(); }

private:
    SpawnerConnector<TerminalAgent>& _passengerSpawner;
    AgentsByUnit _passengers;
};

} // namespace Nimbo
