// The whole saved game. One is shared by every scene.
#pragma once

#include "game/model/BankData.h"
#include "game/model/BoostersData.h"
#include "game/model/OfflineIncomeData.h"
#include "game/model/QuestData.h"
#include "game/model/ScenarioData.h"
#include "game/model/SectionStates.h"
#include "platform/scene/Asset.h"

namespace Nimbo {

class GameData final : public Asset
{
public:
    GameData() : Asset("GameData") {}

    // Also true once the file was found to be absent.
    bool loadedFromFile() const { return _loadedFromFile; }
    void OnLoadedFromFile() { _loadedFromFile = true; }
    void OnAfterDeserialize();

    void Reset();
    // Clears the airport and the exit time. The count of aircraft stays, so the scripted first ones do not come again.
    void PrestigeReset();
    // Also clears the prestige level and the quests.
    void AirportChangeReset();

    PassengerProviderData streetState;
    GatewaySectionData checkinState;
    GatewaySectionData securityState;
    BoardingSectionData boardingState;
    HandlingFacilityData baggageSortingState;
    HandlingFacilityData fuelStationState;
    TowerData towerState;
    AttributeBoostersData boostersState;
    TimedBoostersData timedBoostersState;
    TechnologiesData technologiesState;
    QuestsPersistedData questsState;
    PrestigeData prestigeState;
    BankData bankState;
    ScenarioData tutorialState;

    // When the player left; the zero moment when there is no session to resume.
    DateTime exitTime;
    OfflineIncomeData unpaidOfflineIncome;
    bool usedFreeSpeedUpBooster = false;
    bool usedFreeTimeTravelItem = false;
    // Store transactions that were granted but not yet acknowledged, so that a second delivery grants nothing.
    std::vector<std::string> unacknowledgedTransactions;

private:
    bool _loadedFromFile = false;
};

} // namespace Nimbo
