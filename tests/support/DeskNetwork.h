// A terminal section made of bare engine nodes: entrance, hall, parallel desks with their queues, exit.
#pragma once

#include "engine/unitflow/ParallelUnitFlow.h"
#include "engine/unitflow/TimedUnitAccumulator.h"
#include "engine/unitflow/UnitFlowResistor.h"
#include "platform/base/RandomSource.h"

#include <deque>

namespace NimboEngine {

inline constexpr ResourceType kPeople{"People"};

struct FixedResistor final : UnitFlowResistor
{
    explicit FixedResistor(double rate) : UnitFlowResistor(kPeople), rate(rate) {}
    double power() const override { return rate; }

    double rate;
};

// Passes everything on to a node, and cannot tell of its changes: a chain through it asks its nodes every tick.
struct UnwatchedNode final : IUnitProcessor
{
    explicit UnwatchedNode(IUnitProcessor& node) : node(&node) {}
    int Process(int amount, DataDirection direction) override { return node->Process(amount, direction); }
    int GetAmountAvailable(DataDirection direction) const override { return node->GetAmountAvailable(direction); }

    IUnitProcessor* node;
};

inline std::int64_t MostRoomFirst(const UnitFlowChain& chain)
{
    return -std::int64_t{chain.GetAmountAvailable(DataDirection::Push)};
}

struct DeskNetwork
{
    static constexpr int kDesks = 18;

    // Either kind moves the same units; chains that ask every tick are how chains once all were.
    enum class Chains
    {
        Sleeping,
        AskingEveryTick,
    };

    static TimedUnitAccumulator::TimerCallback RandomWalk(RandomSource& random)
    {
        return [&random](TimedUnitAccumulator&, UnitId) { return random.Range(0.0f, 3.0f); };
    }

    struct Desk
    {
        Desk(double rate, RandomSource& walks) : queue(10, kPeople, RandomWalk(walks)), gate(rate)
        {
            permit.SetNextNode(gate, false);
            permit.SetEnabled(false);
        }

        int population() const
        {
            return queue.fill() + permit.GetAmountAvailable(DataDirection::Pull) + (gate.isIdle() ? 0 : 1);
        }

        TimedUnitAccumulator queue;
        UnwatchedNode unwatchedQueue{queue};
        UnitFlowSemaphore permit{1};
        FixedResistor gate;
    };

    // The walks through the hall and to the desks take random times from `walks`.
    explicit DeskNetwork(double deskRate, int deskCount = kDesks, RandomSource& walks = GameRandom(),
                         Chains chains = Chains::Sleeping)
        : deskCount(deskCount), walks(walks), chains(chains)
    {
        for (int i = 0; i < deskCount; ++i)
        {
            Desk& desk = desks.emplace_back(deskRate, walks);
            splitter.AppendChain({Head(desk.queue, desk.unwatchedQueue), &desk.permit, &desk.gate});
        }
    }

    int population() const
    {
        int units = entrance.fill() + hall.fill() + exit.fill();
        for (const Desk& desk : desks)
            units += desk.population();
        return units;
    }

    IUnitProcessor* Head(IUnitProcessor& node, UnwatchedNode& unwatched) const
    {
        return chains == Chains::Sleeping ? &node : &unwatched;
    }

    int deskCount;
    RandomSource& walks;
    Chains chains;
    UnitAccumulator entrance{kPeople};
    UnwatchedNode unwatchedEntrance{entrance};
    TimedUnitAccumulator hall{200 * deskCount / kDesks, kPeople, RandomWalk(walks)};
    UnitAccumulator exit{50 * deskCount / kDesks, kPeople};
    std::deque<Desk> desks;
    UnitFlowChain wayIn{std::vector<UnitNode>{Head(entrance, unwatchedEntrance), &hall}};
    ParallelUnitFlowSplitter splitter{hall, MostRoomFirst, deskCount};
    ParallelUnitFlowJoin join{splitter, exit};
};

} // namespace NimboEngine
