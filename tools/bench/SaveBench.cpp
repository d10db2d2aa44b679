// What a delayed save costs the main thread, for more of everything than the largest airport has.

#include "game/core/save/SaveFormat.h"
#include "game/model/GameData.h"

#include <benchmark/benchmark.h>

namespace Nimbo {
namespace {

void SaveSnapshot(benchmark::State& state)
{
    GameData data;
    for (GatewaySectionData* section : {&data.checkinState, &data.securityState})
        section->gateways.resize(18);
    data.boardingState.gateways.resize(8);
    data.streetState.transporters.resize(8);
    data.towerState.aircraftStandStates.resize(8);
    data.baggageSortingState.handlerStates.resize(8);
    data.fuelStationState.handlerStates.resize(8);
    data.boostersState.states.resize(20);
    data.technologiesState.states.resize(20);
    data.questsState.questData.resize(50);
    data.questsState.definitions.resize(50);

    for ([[maybe_unused]] auto iteration : state)
        benchmark::DoNotOptimize(SaveFormat::Write(data, SaveFormat::Layout::Indented));
}
BENCHMARK(SaveSnapshot)->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace Nimbo
