// The controller of a section that has desks. Security is one with nothing added.
#pragma once

#include "game/airport/terminal/GatewaySection.h"
#include "game/airport/terminal/UnlockableControllerSection.h"

namespace Nimbo {

class GatewayController;
class GatewaySectionController;

using SectionCheckEvent = Event<GatewaySectionController&, GatewayController&, UnitId>;

class GatewaySectionEventAdapter final : public SectionEventAdapter
{
public:
    using SectionEventAdapter::SectionEventAdapter;

    SectionCheckEvent onGoToQueue;
    SectionCheckEvent onInQueue;
    SectionCheckEvent onExitFromQueue;
    // A desk does not know whom it serves: these two carry the id 0.
    SectionCheckEvent onGoToGate;
    SectionCheckEvent onExitFromGate;
};

// Its children are GatewayControllers.
class GatewaySectionController : public UnlockableControllerSection
{
public:
    GatewaySectionController(TerminalSectionConfig& config, TerminalSectionController* previousSection)
        : UnlockableControllerSection(config, previousSection)
    {}

    GatewaySection* section() const { return static_cast<GatewaySection*>(TerminalSectionController::section()); }
    GatewaySectionEventAdapter& events() override { return _eventAdapter; }

    currency nextGatewayCost() const;
    currency GetControllerUnlockCost(int /*index*/) const override { return nextGatewayCost(); }
    // Passengers a minute.
    float GetPerformance() const override { return PerformanceAfterWalking(distanceBetweenSections()); }

    // How far that passenger's figure is from its place in the desk's queue.
    float QueueDistanceCallback(GatewayController& desk, UnitId id) const;
    virtual void OnGateInitialized(GatewayController& /*desk*/) {}

    Event<> onSectionAttributesUpgraded;

protected:
    std::unique_ptr<TerminalSection> CreateSection(HallCallback hallCallback) override;
    void OnAttributeUpgrade(ExposedAttribute& attribute) override;
    // What the unlocked desks get through in the rest of a minute that begins with a walk.
    float PerformanceAfterWalking(float distance) const;

private:
    GatewaySectionEventAdapter _eventAdapter{*this};
};

class SecuritySectionController final : public GatewaySectionController
{
public:
    SecuritySectionController(TerminalSectionConfig& config, TerminalSectionController& previousSection)
        : GatewaySectionController(config, &previousSection)
    {}
};

} // namespace Nimbo
