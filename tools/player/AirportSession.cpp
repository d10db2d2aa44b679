/*
 * Plays the airport from outside by finding the controllers and attribute holders in play and
 * calling them directly. The methods that raise levels all go through UpgradeTo, and the others
 * switch on automation, trigger controllers or read counts.
 */
#include "tools/player/AirportSession.h"

#include "game/airport/airside/AircraftGateController.h"
#include "game/airport/airside/ControllerAutomation.h"
#include "game/airport/airside/PropertyHandlerController.h"
#include "game/airport/airside/TowerController.h"
#include "game/airport/navigation/AircraftController.h"
#include "game/airport/navigation/Bags.h"
#include "game/airport/terminal/GatewayController.h"
#include "game/config/ChildConfigs.h"
#include "game/economy/Bank.h"

namespace Nimbo::Content {
namespace {

// Controllers that wait for each other start a few frames apart.
constexpr int kFramesToStart = 20;

} // namespace

double AirportSession::coins()
{
    return assets().bank.coins().value();
}

int AirportSession::figuresMade()
{
    return landside().crowd.childCount();
}

// The search starts at the crowd's parent, and a BagSpawner has to be found there, because the
// result is used at once.
int AirportSession::bagsMade()
{
    return landside().crowd.parent()->GetInChildren<BagSpawner>()->instanceCount();
}

// Climbs one level at a time and stops early when the attribute refuses, so the level may end
// below the one asked for. It never lowers: level 3 stays 3 when 2 is asked for.
void AirportSession::UpgradeTo(ExposedAttribute& attribute, int level)
{
    while (attribute.level() < level && attribute.canUpgrade())
        attribute.Upgrade();
}

void AirportSession::BuyEveryPlace()
{
    for (const AttributesHolder* holder : InPlay<AttributesHolder>())
    {
        // A holder without a count gives null and is passed over.
        if (auto* count = holder->GetAttribute<CountAttribute>())
            UpgradeTo(*count);
    }
    Step(kFramesToStart);
}

void AirportSession::HireEveryone()
{
    for (ControllerAutomation* automation : InPlay<ControllerAutomation>())
    {
        // Automation that is already on is left alone, so a repeated call enables nothing twice.
        if (!automation->isAutomationEnabled())
            automation->EnableAutomation();
    }
    Step();
}

void AirportSession::MaxOutThroughput()
{
    for (const AttributesHolder* holder : InPlay<AttributesHolder>())
    {
        for (ExposedAttribute* attribute :
             std::initializer_list<ExposedAttribute*>{holder->GetAttribute<Speed>(), holder->GetAttribute<Power>(),
                                                      holder->GetAttribute<Capacity>(), holder->GetAttribute<Delay>()})
        {
            // A holder may lack some of the four attributes, which then come as null.
            if (attribute != nullptr)
                UpgradeTo(*attribute);
        }
    }
}

void AirportSession::GiveTheGatesEveryClass()
{
    int level = 0;
    // Classes go round from 1 to 5, so the sixth gate gets 1 again, and it takes five gates to
    // cover them all. A gate already above its turn keeps its level.
    for (const GateParts& gate : airside().gates)
        UpgradeTo(gate.controller.config().level(), level++ % 5 + 1);
}

void AirportSession::TapEverything()
{
    for (GatewayController* desk : InPlay<GatewayController>())
        desk->Proceed();
    for (PropertyHandlerController* vehicle : InPlay<PropertyHandlerController>())
    {
        // Vehicles that are not initialized yet are skipped, whereas the desks above are all
        // tapped.
        if (vehicle->initialized())
            vehicle->Proceed();
    }
    for (const AircraftController* model : InPlay<AircraftController>())
    {
        // The local pointer keeps the info alive while the tower handles it. Only an aircraft
        // waiting to taxi to the runway is passed on.
        const std::shared_ptr<AircraftInfo> info = model->aircraftInfo();
        if (info && info->aircraft->state() == AircraftState::WaitForTaxiToRunway)
            airside().tower.controller.OnTaxiToRunwayTrigger(*info);
    }
}

} // namespace Nimbo::Content
