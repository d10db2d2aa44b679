// The figures of a section with desks: from its hall they go through one desk's queue.
#pragma once

#include "game/airport/navigation/TerminalAgentContainer.h"

namespace Nimbo {

class GateContainer;
class ISectionChild;
class TerminalAgentQueue;

class QueuedAgentContainer : public TerminalAgentContainer
{
public:
    explicit QueuedAgentContainer(const Bounds& entranceBounds) : TerminalAgentContainer(entranceBounds) {}

    // The queue of each desk, locked ones too, in the order of the desks.
    void AddStand(TerminalAgentQueue& queue);
    // Without one, figures pass straight through the section.
    bool HasAnyActiveStand() const;

    // What is left of the unit's way to its place in the queue; 0 for a unit without a figure.
    float GetDistanceToGate(const ISectionChild& desk, std::int64_t unitId) const;

    // Handlers of the section's events. A figure keeps the head place from the end of its wait until it has been
    // served.
    void OnExitFromSectionHall(const Component& section, std::int64_t unitId) override;
    void OnGoToQueue(const Component& section, const ISectionChild& desk, std::int64_t unitId);
    void OnInQueue(const Component& section, const ISectionChild& desk, std::int64_t unitId);
    void OnExitFromGate(const Component& section, const ISectionChild& desk, std::int64_t unitId);

protected:
    virtual void OnServed(TerminalAgent& agent, int /*deskIndex*/) { HandOver(agent); }

private:
    TerminalAgentQueue* StandOf(const ISectionChild& desk) const;

    std::vector<Handle<TerminalAgentQueue>> _stands;
    AgentLine _waitingForQueue;
};

using CheckInContainer = QueuedAgentContainer;
using SecurityControlContainer = QueuedAgentContainer;

// Its desks hand figures to the aircraft gates, and arrivals wait in it for the container that pulls them.
class BoardingContainer final : public QueuedAgentContainer
{
public:
    using QueuedAgentContainer::QueuedAgentContainer;

    // The container of each aircraft gate, in the order of the desks.
    void AddGate(GateContainer& gate);
    GateContainer* GetGateContainer(int index) const;
    void HandleUnboarding(TerminalAgent& agent) { WaitForExit(agent); }

private:
    void OnServed(TerminalAgent& agent, int deskIndex) override;

    std::vector<Handle<GateContainer>> _gates;
};

} // namespace Nimbo
