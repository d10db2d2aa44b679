// One desk: a queue, a permit that the player's tap gives until staff is hired, and the desk itself.
#pragma once

#include "game/airport/ISectionChild.h"
#include "game/airport/airside/ControllerAutomation.h"
#include "game/airport/terminal/GatewaySectionController.h"
#include "game/config/ChildConfigs.h"

namespace Nimbo {

struct GatewayEventAdapter
{
    BoolEvent onGateEnabled;
    Event<> onGoToQueue;
    Event<> onInQueue;
    // The average waiting time and the desk's power.
    TwoFloatsEvent onWaitTimerChanged;
    Event<> onExitFromQueue;
    Event<> onWatingForManualProceed;
    Event<> onManualProceed;
    Event<> onGoToGate;
    ProgressEvent onGateProgress;
    Event<> onExitFromGate;
    ExposedAttributeEvent onPowerUpgrade;
    ExposedAttributeEvent onQueueUpgrade;
};

class GatewayController : public AttributesHolder,
                          public IPowerAttribute,
                          public IAutomationTarget,
                          public ISectionChild
{
public:
    // The desk keeps a copy of the configuration. It must also be listed with the section's AddController.
    GatewayController(const GatewayConfig& config, GatewaySectionController& sectionController)
        : _config(config), _sectionController(sectionController)
    {}

    GatewayConfig& config() { return _config; }
    GatewayEventAdapter& events() { return _eventAdapter; }
    GatewaySectionController& sectionController() const { return _sectionController; }
    // Both are null until the desk is initialised.
    Gateway* output() const { return _gate.get(); }
    PassengerQueue* queue() const { return _queue.get(); }

    // Passengers a second.
    double power() const override { return _config.power().value(); }
    int queueSize() const { return _config.queueSize().intValue(); }

    // The player's tap. It lets one passenger through, now or when the next is ready; taps do not add up.
    void Proceed();
    currency automationCost() const override { return _config.automationCost().GetUpgradeCostAtLevel(_index); }
    bool isAutomationEnabled() const override { return !_manualControl.enabled(); }
    void OnAutomationEnabled() override { _manualControl.SetEnabled(false); }

    int index() const override { return _index; }
    void SetIndex(int index) override { _index = index; }
    ControllerBase* GetParent() const override { return &_sectionController; }

protected:
    void OnConfigure() override;
    void OnControllerActive(bool active) override { _eventAdapter.onGateEnabled.Raise(active); }
    bool IsReadyToInitialize() const override { return _sectionController.initialized(); }
    void Initialize() override;
    void OnInitialized() override { _sectionController.OnGateInitialized(*this); }
    IAttributesExposer* GetAttributesExposer() override { return &_config; }
    void OnAttributeUpgrade(ExposedAttribute& attribute) override;

    virtual std::unique_ptr<PassengerQueue> CreateQueue(GatewaySection& section);
    virtual std::unique_ptr<Gateway> CreatePassengerGate(GatewaySection& section);
    virtual void OnCreateChain(GatewaySection& section, PassengerQueue& queue, UnitFlowSemaphore& permit,
                               Gateway& gate);
    virtual void OnChainCreated(UnitFlowChain* /*chain*/) {}

private:
    float CalculateQueueTime(UnitId id);
    void OnQueueProcess(UnitId id, DataDirection direction);
    void OnInQueue(UnitId id);
    void OnQueuePullTimerChanged(float timer);
    void OnGateEnter();
    void OnGateProgress(float progress) { _eventAdapter.onGateProgress.Raise(progress); }
    void OnGateExit();

    GatewayConfig _config;
    int _index = 0;
    GatewaySectionController& _sectionController;
    GatewayEventAdapter _eventAdapter;
    std::unique_ptr<Gateway> _gate;
    std::unique_ptr<PassengerQueue> _queue;
    UnitFlowSemaphore _manualControl{1};
};

} // namespace Nimbo
