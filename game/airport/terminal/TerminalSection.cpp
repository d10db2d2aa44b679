/*
 * Connects a section's hall to its event adapter and times the walks. The hall asks the section
 * how long a passenger needs, and its signals for entering, being ready and leaving become section
 * events.
 */
#include "game/airport/terminal/TerminalSection.h"

#include "game/airport/terminal/TerminalSectionController.h"
#include "game/config/ResourceKind.h"
#include "game/core/NimboGame.h"

namespace Nimbo {

// An attribute is reported as profit or as stand count, and one of neither kind raises nothing.
void SectionEventAdapter::OnAttributeUpgrade(ExposedAttribute& attribute) const
{
    if (dynamic_cast<Profit*>(&attribute) != nullptr)
        onProfitUpgrade.Raise(_section, attribute);
    else if (dynamic_cast<CountAttribute*>(&attribute) != nullptr)
        onStandCountUpgrade.Raise(_section, attribute);
}

void SectionEventAdapter::OnAccumulatorProcess(UnitId id, DataDirection direction) const
{
    (direction == DataDirection::Push ? onGoToSectionHall : onExitFromSectionHall).Raise(_section, id);
}

// The hall's callback holds this section's address, so the section must stay where it was built. A
// walk of 12 at speed 1.5 takes 8 seconds.
TerminalSection::TerminalSection(int capacity, SectionEventAdapter& adapter, HallCallback hallCallback)
    : _hallCallback(std::move(hallCallback)),
      _hall(capacity, ResourceKind::Passenger, [this](auto& /*hall*/, UnitId id) { return CalculateFlowTime(id); })
{
    _hall.onUnitProcessed.Add(adapter, &SectionEventAdapter::OnAccumulatorProcess);
    _hall.onUnitReadyToPull.Add(adapter, &SectionEventAdapter::OnAccumulatorReady);
    _hall.onAveragePullTimer.Add(adapter,
                                 [&adapter](float timer) { adapter.OnSectionHallAverageTimerChanged(timer, 0); });
}

float TerminalSection::flowSpeed()
{
    return NimboGame::config().passengerSpeed();
}

} // namespace Nimbo
