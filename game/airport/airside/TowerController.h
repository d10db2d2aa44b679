// The tower in the scene: it owns the radar's and the taxi's upgrades, the aircraft's models and the taxi-out taps.
#pragma once

#include "game/airport/airside/AirsidePaths.h"
#include "game/airport/airside/ControllerAutomation.h"
#include "game/airport/airside/Tower.h"

#include <memory>
#include <vector>

namespace Nimbo {

class AircraftGateController;
class ApronController;

// In the order in which an aircraft raises them.
struct TowerEventAdapter
{
    AircraftInfoEvent onAircraftCreated;
    AircraftInfoEvent onAircraftLanding;
    AircraftInfoEvent onTaxiToStand;
    AircraftInfoEvent onAircraftReadyToHandle;
    AircraftInfoEvent onAircraftHandlingDone;
    // Only while the aircraft needs a tap.
    AircraftInfoEvent onWaitingForTaxiToRunway;
    // A tap came, even a refused one, or hiring the staff released the aircraft.
    AircraftInfoEvent onTaxiToRunwayProceed;
    AircraftControllerEvent onTaxiToRunway;
    // From here on the reward is fixed.
    AircraftInfoEvent onReadyToTakeOff;
    AircraftInfoEvent onWaitingForTakeOff;
    AircraftInfoEvent onTakeOffProceed;
    AircraftControllerEvent onTakeOff;
    // Just before its model is destroyed.
    AircraftInfoEvent onAircraftGone;
};

class TowerController final : public AttributesHolder, public IAutomationTarget
{
public:
    struct Destination
    {
        std::string name;
        Sprite flag;
    };

    TowerController(TowerConfig& config, AircraftFactory& factory, TerminalPaths paths,
                    std::vector<Destination> destinations);

    Resolve<ApronController> apron;

    TowerEventAdapter& events() { return _eventAdapter; }
    TowerConfig& config() const { return _config; }
    const TerminalPaths& paths() const { return _terminalPaths; }
    AircraftFactory& factory() const { return _aircraftFactory; }
    // Throws until the controller is initialised.
    Tower& tower() const { return *Handle(_tower.get()); }

    int activeGatesCount() const;
    int totalGateCount() const;
    AircraftGateController& GetAircraftGate(int index) const;

    // Each is null when there is no such aircraft.
    AircraftInfo* GetAircraftInfo(const Aircraft& aircraft) const;
    // The first that has begun to land.
    AircraftInfo* GetAircraftInfo() const;
    // Of those on their stands, the one with the least time left.
    AircraftInfo* GetImportantAircraftInfo() const;

    // No further aircraft is sent to a stand meanwhile.
    void Pause() { SetPaused(true); }
    void Resume() { SetPaused(false); }

    // The player's taps.
    void OnTaxiToRunwayTrigger(AircraftInfo& info);
    void OnTakeOffTrigger(AircraftInfo& info);

    // Does nothing for an aircraft that is gone.
    void SetAircraftDoorOpen(const Aircraft& aircraft, bool open);

    currency automationCost() const override;
    bool isAutomationEnabled() const override { return _tower && _tower->isAutomated(); }
    void OnAutomationEnabled() override;

    float GetPerformance() const override { return _tower ? _tower->GetPerformance() : 0; }

    // What the apron reports about its stands.
    void OnStandAdded();
    void Land(Aircraft& aircraft, AircraftStand& stand);
    void TaxiToStand(Aircraft& aircraft, AircraftStand& stand);
    void OnAircraftReadyToHandle(Aircraft& aircraft);
    void OnAircraftHandlingDone(Aircraft& aircraft);
    void TaxiToRunway(Aircraft& aircraft, AircraftStand& stand);
    void OnReadyToTakeOff(Aircraft& aircraft);
    void TakeOff(Aircraft& aircraft);
    void OnAircraftOperationsFinished(Aircraft& aircraft);

private:
    void OnConfigure() override;
    bool IsReadyToInitialize() const override { return true; }
    void Initialize() override;
    IAttributesExposer* GetAttributesExposer() override;
    void OnAttributeUpgrade(ExposedAttribute& attribute) override;

    void SetPaused(bool paused);
    std::vector<AircraftStand*> GetStandsInService() const;
    void OnNewAircraftCreated(const std::shared_ptr<Aircraft>& aircraft);
    AircraftInfo& InfoOf(const Aircraft& aircraft) const { return *Handle(GetAircraftInfo(aircraft)); }
    bool NeedsTap(const Aircraft& aircraft) const;

    TowerConfig& _config;
    AircraftFactory& _aircraftFactory;
    TowerEventAdapter _eventAdapter;
    TerminalPaths _terminalPaths;
    std::vector<Destination> _destinations;
    std::vector<std::shared_ptr<AircraftInfo>> _aircraftInfos; // The oldest first.
    std::unique_ptr<Radar> _radar;
    std::unique_ptr<Tower> _tower;
    std::unique_ptr<AircraftCommandProvider> _commandProvider;
    bool _isPaused = false;
};

} // namespace Nimbo
