/*
 * Leads figures from a section's hall through a desk's queue and on to whatever OnServed does with
 * them. A figure leaving the hall goes into a shared waiting line, OnGoToQueue moves one from
 * there to the stand of the chosen desk, and OnExitFromGate takes it out of that queue. Stands and
 * gates are both found by desk index, so they must be added in the order of the desks. Where a
 * stand or gate is absent, the figure skips that step.
 */
#include "game/airport/navigation/QueuedAgentContainer.h"

#include "game/airport/ISectionChild.h"
#include "game/airport/navigation/GateContainer.h"
#include "game/airport/navigation/TerminalAgent.h"
#include "game/airport/navigation/TerminalAgentQueue.h"

namespace Nimbo {
namespace {

template <class T>
T* At(const std::vector<Handle<T>>& handles, int index)
{
    return index >= 0 && index < std::ssize(handles) ? handles[index].get() : nullptr;
}

} // namespace

void QueuedAgentContainer::AddStand(TerminalAgentQueue& queue)
{
    _stands.emplace_back(&queue);
}

bool QueuedAgentContainer::HasAnyActiveStand() const
{
    // Only the first stand is asked; the state of later ones makes no difference.
    const TerminalAgentQueue* first = At(_stands, 0);
    return first != nullptr && first->object().activeInHierarchy();
}

float QueuedAgentContainer::GetDistanceToGate(const ISectionChild& desk, std::int64_t unitId) const
{
    const TerminalAgentQueue* stand = StandOf(desk);
    const TerminalAgent* agent = stand != nullptr ? stand->GetAgentById(unitId) : nullptr;
    return agent != nullptr ? agent->GetDistanceToCurrentTarget() : 0;
}

void QueuedAgentContainer::OnExitFromSectionHall(const Component& section, std::int64_t unitId)
{
    if (!HasAnyActiveStand())
        TerminalAgentContainer::OnExitFromSectionHall(section, unitId);
    else if (TerminalAgent* agent = RemoveAgent(unitId))
        _waitingForQueue.Push(*agent);
}

void QueuedAgentContainer::OnGoToQueue(const Component& /*section*/, const ISectionChild& desk, std::int64_t unitId)
{
    // The figure is whichever the line yields, not one looked up by unitId; the stand is given the
    // id along with it. It is popped before the desk is looked up, so without a stand it still
    // leaves the line and counts as served at once.
    TerminalAgent* agent = _waitingForQueue.Pop();
    if (agent == nullptr)
        return;
    if (TerminalAgentQueue* stand = StandOf(desk))
        stand->AddToQueue(*agent, unitId);
    else
        OnServed(*agent, desk.index());
}

void QueuedAgentContainer::OnInQueue(const Component& /*section*/, const ISectionChild& desk, std::int64_t unitId)
{
    if (TerminalAgentQueue* stand = StandOf(desk))
        stand->OnInQueue(unitId);
}

void QueuedAgentContainer::OnExitFromGate(const Component& /*section*/, const ISectionChild& desk,
                                          std::int64_t /*unitId*/)
{
    TerminalAgentQueue* stand = StandOf(desk);
    // The queue itself decides who leaves, which is why the unit's id is not needed.
    if (TerminalAgent* agent = stand != nullptr ? stand->RemoveFromQueue() : nullptr)
        OnServed(*agent, desk.index());
}

TerminalAgentQueue* QueuedAgentContainer::StandOf(const ISectionChild& desk) const
{
    return At(_stands, desk.index());
}

void BoardingContainer::AddGate(GateContainer& gate)
{
    _gates.emplace_back(&gate);
    // Arrivals come the other way: a figure that leaves the gate's container waits here for its
    // exit.
    gate.onAgentExitContainer.Add(*this, &BoardingContainer::HandleUnboarding);
}

GateContainer* BoardingContainer::GetGateContainer(int index) const
{
    return At(_gates, index);
}

void BoardingContainer::OnServed(TerminalAgent& agent, int deskIndex)
{
    if (GateContainer* gate = GetGateContainer(deskIndex))
        gate->RegisterPassenger(agent);
    else
        agent.Dispose();
}

} // namespace Nimbo
