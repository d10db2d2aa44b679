/*
 * Keeps figures in two ways: a first-come line of those waiting, and a map from simulation units
 * to the figures that stand for them, which also remembers the latest addition.
 */
#include "game/airport/navigation/AgentContainerBase.h"

#include "game/airport/navigation/TerminalAgent.h"

namespace Nimbo {

void AgentLine::Push(TerminalAgent& agent)
{
    _agents.emplace_back(&agent);
}

TerminalAgent* AgentLine::Pop()
{
    if (_agents.empty())
        return nullptr;
    TerminalAgent* first = _agents.front().get();
    _agents.pop_front();
    return first;
}

void AgentsByUnit::Add(std::int64_t unitId, TerminalAgent& agent)
{
    // A unit added twice keeps just the newer figure; the earlier one is dropped from the map but
    // not disposed of.
    _agents[unitId] = _lastAgent = &agent;
}

TerminalAgent* AgentsByUnit::Find(std::int64_t unitId) const
{
    const auto found = _agents.find(unitId);
    return found != _agents.end() ? found->second.get() : nullptr;
}

TerminalAgent* AgentsByUnit::Remove(std::int64_t unitId)
{
    TerminalAgent* agent = Find(unitId);
    _agents.erase(unitId);
    // The memory does not fall back to an earlier figure: add A then B and remove B, and last()
    // gives null until the next Add, though A is still here.
    if (_lastAgent == agent)
        _lastAgent = nullptr;
    return agent;
}

TerminalAgent* AgentsByUnit::Random() const
{
    if (_agents.empty())
        return nullptr;
    return std::next(_agents.begin(), GameRandom().Range(0, static_cast<int>(_agents.size())))->second.get();
}

} // namespace Nimbo
