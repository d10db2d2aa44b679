/*
 * Clears the saved game in three nested steps, where each wider reset calls the narrower one and
 * then clears more. A new field belongs in the narrowest reset that should clear it.
 */
#include "game/model/GameData.h"

namespace Nimbo {

void GameData::OnAfterDeserialize()
{
    boostersState.Init();
    timedBoostersState.Init();
    technologiesState.Init();
}

void GameData::Reset()
{
    AirportChangeReset();
    // PrestigeReset has put factoryState back, so the tower is cleared again to drop that too.
    towerState.Reset();
    boostersState.Reset();
    timedBoostersState.Reset();
    technologiesState.Reset();
    prestigeState.Reset();
    bankState.Reset();
    tutorialState.Reset();
    usedFreeSpeedUpBooster = false;
    usedFreeTimeTravelItem = false;
    unacknowledgedTransactions.clear();
    unpaidOfflineIncome = {};
    _loadedFromFile = false;
}

void GameData::PrestigeReset()
{
    streetState.Reset();
    checkinState.Reset();
    securityState.Reset();
    boardingState.Reset();
    baggageSortingState.Reset();
    fuelStationState.Reset();

    // The copy is taken first because the tower's Reset would clear it.
    const FactoryState aircraftMade = towerState.factoryState;
    towerState.Reset();
    towerState.factoryState = aircraftMade;

    exitTime = {};
}

void GameData::AirportChangeReset()
{
    PrestigeReset();
    prestigeState.prestige = {};
    questsState.Reset();
}

} // namespace Nimbo
