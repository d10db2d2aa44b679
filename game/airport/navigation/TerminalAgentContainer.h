// The figures in a section's hall. They follow the section's events, and tell it how far its passengers must walk.
#pragma once

#include "game/airport/navigation/AgentContainerBase.h"
#include "platform/base/Math.h"

namespace Nimbo {

class SceneObject;
template <class T>
class SpawnerConnector;

// A figure that leaves is pushed to the next container when there is one. Otherwise it waits here until a container
// that names this as its previous one pulls it.
class TerminalAgentContainer : public AgentContainerBase
{
public:
    void SetPreviousSection(TerminalAgentContainer* previous) { _previousSection = previous; }
    void SetNextSection(TerminalAgentContainer* next) { _nextSection = next; }

    Vec3 entranceCenter() const;
    Vec3 randomEntrancePoint() const;
    // From the previous container's entrance; 0 without one.
    virtual float GetDistanceBetweenSections() const;
    // What is left of the unit's way into the hall; 0 for a unit without a figure.
    float GetHallDistance(std::int64_t unitId) const;

    // Handlers of the section's events.
    void OnGoToSectionHall(const Component& section, std::int64_t unitId);
    virtual void OnPresentInSectionHall(const Component& section, std::int64_t unitId);
    virtual void OnExitFromSectionHall(const Component& section, std::int64_t unitId);

    TerminalAgent* GetAgent(std::int64_t unitId) const { return _passengers.Find(unitId); }
    TerminalAgent* GetRandomAgent() const override { return _passengers.Random(); }
    TerminalAgent* GetLastAgent() const override { return _passengers.last(); }

    void WaitForExit(TerminalAgent& agent) { _agentsExiting.Push(agent); }
    bool HasAgentsWaitingForExit() const { return _agentsExiting.count() > 0; }
    TerminalAgent* Exit() { return _agentsExiting.Pop(); }

protected:
    // Arriving figures spread over the entrance, a box relative to the container's position.
    explicit TerminalAgentContainer(const Bounds& entranceBounds) : _entranceBounds(entranceBounds) {}

    bool hasNextSection() const { return static_cast<bool>(_nextSection); }
    // Logs an error when the unit has no figure.
    TerminalAgent* RemoveAgent(std::int64_t unitId);
    void HandOver(TerminalAgent& agent);

private:
    Bounds _entranceBounds;
    Handle<TerminalAgentContainer> _nextSection;
    Handle<TerminalAgentContainer> _previousSection;
    AgentLine _agentsExiting;
    AgentsByUnit _passengers;
};

// Where figures come into being, as they step out of a bus or a train.
class StreetSectionContainer final : public TerminalAgentContainer
{
public:
    StreetSectionContainer(const Bounds& entranceBounds, SpawnerConnector<TerminalAgent>& spawner,
                           SpawnerConnector<SceneObject>* bagSpawner = nullptr)
        : TerminalAgentContainer(entranceBounds), _spawner(spawner), _bagSpawner(bagSpawner)
    {}

    float GetDistanceBetweenSections() const override { return 0; }
    void OnPassengerExitFromTransporter(const Vec3& exitPoint);

private:
    SpawnerConnector<TerminalAgent>& _spawner;
    SpawnerConnector<SceneObject>* _bagSpawner;
};

class DutyFreeContainer final : public TerminalAgentContainer
{
public:
    explicit DutyFreeContainer(const Bounds& entranceBounds) : TerminalAgentContainer(entranceBounds) {}
};

// A figure that has walked in stands still and gets its bag.
class BaggageClaimContainer final : public TerminalAgentContainer
{
public:
    BaggageClaimContainer(const Bounds& entranceBounds, SpawnerConnector<SceneObject>* bagSpawner)
        : TerminalAgentContainer(entranceBounds), _bagSpawner(bagSpawner)
    {}

    void OnPresentInSectionHall(const Component& section, std::int64_t unitId) override;

private:
    SpawnerConnector<SceneObject>* _bagSpawner;
};

// Figures walk to one point, and leave the world there unless there is a next container.
class TerminalExitContainer final : public TerminalAgentContainer
{
public:
    // Relative to the container's position.
    explicit TerminalExitContainer(const Vec3& exitPoint = Vec3(0)) : TerminalAgentContainer({exitPoint, exitPoint}) {}

    float GetDistanceBetweenSections() const override;
    void OnExitFromSectionHall(const Component& section, std::int64_t unitId) override;
};

} // namespace Nimbo
