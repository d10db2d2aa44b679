// One link of the terminal's chain: a hall that passengers walk through before they are passed on.
#pragma once

#include "engine/unitflow/TimedUnitAccumulator.h"
#include "game/core/Events.h"
#include "game/model/AttributesHolder.h"

namespace Nimbo {

class TerminalSectionController;

using SectionEvent = Event<TerminalSectionController&, UnitId>;

// Turns what happens in a section's hall into events for the figures and the screens.
class SectionEventAdapter : public Trackable
{
public:
    explicit SectionEventAdapter(TerminalSectionController& section) : _section(section) {}

    ExposedAttributeEvent onProfitUpgrade;
    ExposedAttributeEvent onStandCountUpgrade;
    SectionEvent onGoToSectionHall;
    SectionEvent onPresentInSectionHall;
    SectionEvent onExitFromSectionHall;
    // The average waiting time and the section's power.
    TwoFloatsEvent onWaitingInSectionHall;

    void OnAttributeUpgrade(ExposedAttribute& attribute) const;
    void OnAccumulatorProcess(UnitId id, DataDirection direction) const;
    void OnAccumulatorReady(UnitId id) const { onPresentInSectionHall.Raise(_section, id); }
    void OnSectionHallAverageTimerChanged(float timer, float power) const
    {
        onWaitingInSectionHall.Raise(timer, power);
    }

private:
    TerminalSectionController& _section;
};

class TerminalSection : public virtual Trackable
{
public:
    // How far the figure of that passenger has to walk in the hall.
    using HallCallback = std::function<float(UnitId)>;

    TerminalSection(int capacity, SectionEventAdapter& adapter, HallCallback hallCallback);

    // Only those who have finished walking count.
    float fill() const { return static_cast<float>(_hall.readyToPull()); }
    int capacity() const { return _hall.capacity(); }
    bool isHallEmpty() const { return _hall.readyToPull() == 0; }
    bool isHallFull() const { return _hall.readyToPull() == capacity(); }
    // The passengers' walking speed.
    static float flowSpeed();

    TimedUnitAccumulator& input() { return _hall; }
    const TimedUnitAccumulator& input() const { return _hall; }

    // Sends those who are done here into the next section's hall.
    virtual void ConnectToOutput(UnitAccumulator& output) = 0;

private:
    float CalculateFlowTime(UnitId id) const { return _hallCallback(id) / flowSpeed(); }

    HallCallback _hallCallback;
    TimedUnitAccumulator _hall;
};

} // namespace Nimbo
