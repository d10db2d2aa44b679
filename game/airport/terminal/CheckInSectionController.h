// The check-in, where every passenger who leaves a desk adds a bag to the apron's baggage sorting.
#pragma once

#include "game/airport/terminal/GatewaySectionController.h"

namespace Nimbo {

class ApronController;

class CheckInSectionController final : public GatewaySectionController
{
public:
    CheckInSectionController(TerminalSectionConfig& config, TerminalSectionController& previousSection);

    // There are never more check-in desks than security lanes.
    bool IsStandDependencyRequired() const override;
    void OnGateInitialized(GatewayController& desk) override;

    Resolve<ApronController> apron;
    Resolve<SecuritySectionController> security{*this};

private:
    void OnSectionCreated(TerminalSection& section) override;
};

} // namespace Nimbo
