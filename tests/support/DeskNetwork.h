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

inline std::weak_ordering MostRoomFirst(const UnitFlowChain& l, const UnitFlowChain& r)
{
    return r.GetAmountAvailable(DataDirection::Push) <=> l.GetAmountAvailable(DataDirection::Push);
}

struct DeskNetwork
{
    static constexpr int kDesks = 18;

    static float RandomWalk(TimedUnitAccumulator&, UnitId) { return GameRandom().Range(0.0f, 3.0f); }

    struct Desk
    {
        explicit Desk(double rate) : gate(rate)
        {
            permit.SetNextNode(gate, false);
            permit.SetEnabled(false);
        }

        int population() const
        {
            return queue.fill() + permit.GetAmountAvailable(DataDirection::Pull) + (gate.isIdle() ? 0 : 1);
        }

        TimedUnitAccumulator queue{10, kPeople, RandomWalk};
        UnitFlowSemaphore permit{1};
        FixedResistor gate;
    };

    explicit DeskNetwork(double deskRate, int deskCount = kDesks) : deskCount(deskCount)
    {
        for (int i = 0; i < deskCount; ++i)
        {
            Desk& desk = desks.emplace_back(deskRate);
            splitter.AppendChain({&desk.queue, &desk.permit, &desk.gate});
        }
    }

    int population() const
    {
        int units = entrance.fill() + hall.fill() + exit.fill();
        for (const Desk& desk : desks)
            units += desk.population();
        return units;
    }

    int deskCount;
    UnitAccumulator entrance{kPeople};
    TimedUnitAccumulator hall{200 * deskCount / kDesks, kPeople, RandomWalk};
    UnitAccumulator exit{50 * deskCount / kDesks, kPeople};
    std::deque<Desk> desks;
    UnitFlowChain wayIn{entrance, hall};
    ParallelUnitFlowSplitter splitter{hall, MostRoomFirst, deskCount};
    ParallelUnitFlowJoin join{splitter, exit};
};

} // namespace NimboEngine
