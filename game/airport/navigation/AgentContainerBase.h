// Holds the figures of the passengers in one part of the airport.
#pragma once

#include "platform/scene/Component.h"

#include <cstdint>
#include <deque>
#include <map>

namespace Nimbo {

class TerminalAgent;

// Figures in the order in which they came.
class AgentLine
{
public:
    int count() const { return static_cast<int>(_agents.size()); }
    void Push(TerminalAgent& agent);
    // Null when there is none.
    TerminalAgent* Pop();

private:
    std::deque<Handle<TerminalAgent>> _agents;
};

// The figures that stand for units of the simulation. A lookup that finds nobody gives null.
class AgentsByUnit
{
public:
    bool empty() const { return _agents.empty(); }
    void Add(std::int64_t unitId, TerminalAgent& agent);
    TerminalAgent* Find(std::int64_t unitId) const;
    TerminalAgent* Remove(std::int64_t unitId);
    TerminalAgent* Random() const;
    // The one added last, for as long as it is here.
    TerminalAgent* last() const { return _lastAgent.get(); }

private:
    std::map<std::int64_t, Handle<TerminalAgent>> _agents;
    Handle<TerminalAgent> _lastAgent;
};

// Figures are interchangeable: a unit gets whichever was registered first.
class AgentContainerBase : public Component
{
public:
    void RegisterPassenger(TerminalAgent& agent) { _agentRegistration.Push(agent); }
    int registeredCount() const { return _agentRegistration.count(); }

    // Null when there is none.
    virtual TerminalAgent* GetRandomAgent() const = 0;
    virtual TerminalAgent* GetLastAgent() const = 0;

protected:
    TerminalAgent* Next() { return _agentRegistration.Pop(); }

private:
    AgentLine _agentRegistration;
};

} // namespace Nimbo
