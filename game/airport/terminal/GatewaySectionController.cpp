/*
 * Prices, measures and builds a section of desks. Attribute upgrades pass through the controller
 * to its event adapter, while throughput is worked out on demand from the summed power of the
 * active desks.
 */
#include "game/airport/terminal/GatewaySectionController.h"

#include "game/airport/navigation/QueuedAgentContainer.h"
#include "game/airport/terminal/GatewayController.h"
#include "game/config/SectionConfigs.h"

namespace Nimbo {

currency GatewaySectionController::nextGatewayCost() const
{
    return config().standCount().upgradeCost();
}

float GatewaySectionController::QueueDistanceCallback(GatewayController& desk, UnitId id) const
{
    // A container that is missing or of another kind yields null here, and the distance falls back
    // to 0.
    const auto* figures = dynamic_cast<const QueuedAgentContainer*>(agentContainer());
    return figures != nullptr ? figures->GetDistanceToGate(desk, id) : 0;
}

std::unique_ptr<TerminalSection> GatewaySectionController::CreateSection(HallCallback hallCallback)
{
    return std::make_unique<GatewaySection>(config(), _eventAdapter, std::move(hallCallback));
}

void GatewaySectionController::OnAttributeUpgrade(ExposedAttribute& attribute)
{
    UnlockableControllerSection::OnAttributeUpgrade(attribute);
    onSectionAttributesUpgraded.Raise();
    _eventAdapter.OnAttributeUpgrade(attribute);
}

float GatewaySectionController::PerformanceAfterWalking(float distance) const
{
    if (activeControllers().empty())
        return 0;
    float totalPower = 0;
    for (const ControllerBase* desk : activeControllers())
        totalPower += static_cast<float>(dynamic_cast<const GatewayController&>(*desk).power());
    // Dividing by 1 / totalPower multiplies by it: a walk of 20 at speed 2 leaves 50 seconds,
    // which at a total power of 0.5 makes 25 passengers.
    return (60 - distance / TerminalSection::flowSpeed()) / (1 / totalPower);
}

} // namespace Nimbo
