// A gate is one upgradeable place for aircraft: its stand, its boarding means, and the paths that lead to it.
#pragma once

#include "game/airport/ISectionChild.h"
#include "game/airport/airside/AircraftStand.h"
#include "game/airport/airside/AirsidePaths.h"
#include "game/airport/airside/ControllerAutomation.h"
#include "game/config/ChildConfigs.h"
#include "game/model/AttributesHolder.h"

#include <memory>
#include <vector>

namespace Nimbo {

class AircraftBoardingGate;
class AircraftStandController;
class ApronController;
class BoardingHandlerController;
class GateContainer;

// What a gate needs of the terminal's boarding desk with the same index.
class IBoardingDesk
{
public:
    virtual ~IBoardingDesk() = default;

    virtual AircraftBoardingGate& boardingGate() = 0;
    virtual void OnAircraftReadyToHandle(Aircraft& aircraft) = 0;
    virtual void OnAircraftHandlingDone(Aircraft&) {}
};

// Its index is its object's position among its siblings. It is inactive until its boarding desk is unlocked.
class AircraftGateController final : public AttributesHolder, public IAutomationTarget, public ISectionChild
{
public:
    // Works on a copy of the configuration.
    AircraftGateController(const AircraftGateConfig& config, AircraftGatePaths paths);

    Resolve<ApronController> apron;

    Event<> onAircraftReadyToHandle;
    Event<> onAircraftHandlingDone;
    ExposedAttributeEvent onLevelAttributeUpgrade;

    // The stand and the boarding means call these as they are made, and the desk as it initialises.
    void SetStand(AircraftStandController& stand) { _stand = &stand; }
    void AddBoardingHandler(BoardingHandlerController& handler) { _boardingHandlers.push_back(&handler); }
    void SetBoardingDesk(IBoardingDesk& desk) { _boardingDesk = &desk; }
    void SetAgentContainer(Handle<GateContainer> figures) { _agentContainer = figures; }

    AircraftStandController& stand() const;
    // Null until the desk is initialised.
    IBoardingDesk* boardingGate() const { return _boardingDesk.get(); }
    GateContainer* agentContainer() const { return _agentContainer.get(); }
    // The first that can serve the gate's class, or null.
    BoardingHandlerController* GetBoardingHandler() const;

    AircraftGateConfig& config() { return _config; }
    int level() const;
    // Local at level 1, and one class up with each level.
    AirportClass aircraftClass() const;

    const AircraftGatePaths& paths() const { return _paths; }
    const PathPtr& entryPath() const { return _paths.entryPath; }
    const PathPtr& exitPath() const { return _paths.exitPath; }
    // For the vehicles that carry this kind.
    const PathPtr& GetIncomingPath(ResourceType kind) const;
    const PathPtr& GetOutgoingPath(ResourceType kind) const;

    void OnAircraftIncoming(const Aircraft& aircraft) { UpdateHandlersVisibility(aircraft.aircraftClass()); }
    void OnAircraftReadyToHandle(Aircraft& aircraft);
    void OnAircraftHandlingDone(Aircraft& aircraft);
    void OnBoardingOperationsStarted() { SetAircraftDoorOpen(true); }
    void OnBoardingOperationsFinished() { SetAircraftDoorOpen(false); }

    // Automation concerns the first boarding means only.
    currency automationCost() const override;
    bool isAutomationEnabled() const override;
    void OnAutomationEnabled() override;

    int index() const override { return _index; }
    void SetIndex(int index) override { _index = index; }
    ControllerBase* GetParent() const override;

private:
    void OnControllerEnable() override;
    void OnConfigure() override;
    bool IsReadyToInitialize() const override;
    void Initialize() override {}
    void OnInitialized() override;
    IAttributesExposer* GetAttributesExposer() override;
    void OnAttributeUpgrade(ExposedAttribute& attribute) override;

    void UpdateHandlersVisibility(AirportClass aircraftClass);
    void SetAircraftDoorOpen(bool open);

    AircraftGateConfig _config;
    int _index = 0;
    AircraftStandController* _stand = nullptr;
    std::vector<BoardingHandlerController*> _boardingHandlers;
    Handle<IBoardingDesk> _boardingDesk;
    Handle<GateContainer> _agentContainer;
    AircraftGatePaths _paths;
};

// Makes the gate's stand, and offers it for selection.
class AircraftStandController final : public ControllerBase, public ISectionChild
{
public:
    // The marker shows while the stand can be selected.
    explicit AircraftStandController(AircraftGateController& gate, SceneObject* selectionMarker = nullptr);

    // Throws until the controller is initialised.
    AircraftStand& stand() const { return *Handle(_stand.get()); }

    // An empty callback ends the selection mode.
    void SetHandlingSelectionCallback(const StandSelectedCallback& callback);
    void SetSelectionModeEnabled(bool enabled);
    bool IsSelectionModeEnabled() const { return _isSelectionModeEnabled; }
    void OnClick();

    int index() const override { return _aircraftGate.index(); }
    void SetIndex(int index) override { _aircraftGate.SetIndex(index); }
    ControllerBase* GetParent() const override { return _aircraftGate.GetParent(); }

private:
    bool IsReadyToInitialize() const override { return _aircraftGate.initialized(); }
    void Initialize() override;
    void OnInitialized() override { OnStandUpgraded(); }
    void OnStandUpgraded() { _stand->SetAircraftClass(_aircraftGate.aircraftClass()); }

    AircraftGateController& _aircraftGate;
    SceneObject* _selectionMarker;
    bool _isSelectionModeEnabled = false;
    StandSelectedCallback _onStandSelected;
    std::unique_ptr<AircraftStand> _stand;
};

} // namespace Nimbo
