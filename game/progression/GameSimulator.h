// Works out what the airport earned while the player was away.
#pragma once

#include "engine/core/Currency.h"
#include "game/core/ControllerBase.h"

#include <memory>

namespace Nimbo {

class GameSimulator final : public ControllerBase
{
public:
    struct SimulationResult
    {
        bool isNonZero() const { return coins > 0 || superCash > 0; }

        currency coins;
        currency superCash{0, CurrencyType::SuperCash};
    };

    // Offline income is not worked out yet: every absence ends at once, having earned nothing.
    void Simulate() { OnSimulationFinished(std::make_shared<SimulationResult>()); }

    void OnSimulationFinished(std::shared_ptr<SimulationResult> result)
    {
        _latestResult = std::move(result);
        onSimulationFinished.Raise(*_latestResult);
    }

    // Null before the first run.
    const std::shared_ptr<SimulationResult>& GetSimulationResult() const { return _latestResult; }

    Event<> onFastForwardStarted;
    Event<const SimulationResult&> onSimulationFinished;

private:
    bool IsReadyToInitialize() const override { return true; }
    void Initialize() override {}

    std::shared_ptr<SimulationResult> _latestResult;
};

} // namespace Nimbo
