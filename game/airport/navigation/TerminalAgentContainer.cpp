/*
 * Passes figures from hall to hall as the section's events come in. A figure is first registered
 * without a unit; OnGoToSectionHall takes the next one, sends it to the entrance and files it
 * under the unit's id, by which the later events find it. On exit it leaves that list and is
 * either registered with the next container or put in the waiting line here. The subclasses change
 * where figures and bags come from and what happens at the end.
 */
#include "game/airport/navigation/TerminalAgentContainer.h"

#include "game/airport/navigation/TerminalAgent.h"
#include "game/core/Utils.h"

namespace Nimbo {
namespace {

// Takes null for both, so callers can pass a lookup result or an optional spawner unchecked.
void GiveBag(TerminalAgent* agent, const BagSpawnerConnector* spawner)
{
    if (agent != nullptr && spawner != nullptr && spawner->enabled())
        agent->SpawnBag(*spawner);
}

} // namespace

Vec3 TerminalAgentContainer::entranceCenter() const
{
    return transform().position() + _entranceBounds.center();
}

Vec3 TerminalAgentContainer::randomEntrancePoint() const
{
    return transform().position() + Utils::RandomPoint(_entranceBounds);
}

float TerminalAgentContainer::GetDistanceBetweenSections() const
{
    if (!_previousSection)
        return 0;
    // Runs between the centres, not the random entrance points, so the result does not depend on
    // the figure.
    return NavigationPaths::CalculateDistanceTo(_previousSection->entranceCenter(), entranceCenter());
}

float TerminalAgentContainer::GetHallDistance(std::int64_t unitId) const
{
    if (const TerminalAgent* agent = GetAgent(unitId))
        return agent->GetDistanceToCurrentTarget();
    Log::Error("Attempt to get hall distance when {}", _passengers.empty() ? "no agent is present" : "agent not found");
    return 0;
}

void TerminalAgentContainer::OnGoToSectionHall(const Component& /*section*/, std::int64_t unitId)
{
    // Pulled in before Next() is asked, so that this figure can be the one it returns. A figure
    // pushed here earlier by HandOver needs no pull.
    if (TerminalAgent* waiting = _previousSection ? _previousSection->Exit() : nullptr)
        RegisterPassenger(*waiting);

    TerminalAgent* agent = Next();
    if (agent == nullptr)
    {
        Log::Error("Container instructed to move passenger to section hall, but no passenger is registered");
        return;
    }
    agent->GoTo(randomEntrancePoint());
    _passengers.Add(unitId, *agent);
}

void TerminalAgentContainer::OnPresentInSectionHall(const Component& /*section*/, std::int64_t unitId)
{
    if (TerminalAgent* agent = GetAgent(unitId))
    {
        agent->OnDestinationReach();
        agent->StartWanderingAround();
    }
}

void TerminalAgentContainer::OnExitFromSectionHall(const Component& /*section*/, std::int64_t unitId)
{
    if (TerminalAgent* agent = RemoveAgent(unitId))
        HandOver(*agent);
}

TerminalAgent* TerminalAgentContainer::RemoveAgent(std::int64_t unitId)
{
    TerminalAgent* agent = _passengers.Remove(unitId);
    if (agent == nullptr)
        Log::Error("No agent found for given id in request for exit from section hall");
    return agent;
}

void TerminalAgentContainer::HandOver(TerminalAgent& agent)
{
    if (_nextSection)
        _nextSection->RegisterPassenger(agent);
    else
        WaitForExit(agent);
}

void StreetSectionContainer::OnPassengerExitFromTransporter(const Vec3& exitPoint)
{
    if (TerminalAgent* agent = _spawner.GetInstance(exitPoint))
    {
        GiveBag(agent, _bagSpawner);
        RegisterPassenger(*agent);
    }
}

void BaggageClaimContainer::OnPresentInSectionHall(const Component& /*section*/, std::int64_t unitId)
{
    // The base handler is not called, and so no wandering starts.
    GiveBag(GetAgent(unitId), _bagSpawner);
}

float TerminalExitContainer::GetDistanceBetweenSections() const
{
    return hasNextSection() ? TerminalAgentContainer::GetDistanceBetweenSections() : 0;
}

void TerminalExitContainer::OnExitFromSectionHall(const Component& section, std::int64_t unitId)
{
    // The base handler must run first: without a next container it puts the figure in the waiting
    // line, from which Exit() takes it for disposal. With a next container the figure has been
    // handed over and is not in that line.
    TerminalAgentContainer::OnExitFromSectionHall(section, unitId);
    if (TerminalAgent* agent = Exit())
        agent->Dispose();
}

} // namespace Nimbo
