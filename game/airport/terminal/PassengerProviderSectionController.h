// The street or the railway station: the first section, into whose hall the transporters' passengers walk.
#pragma once

#include "engine/unitflow/ParallelUnitFlow.h"
#include "engine/util/Timer.h"
#include "game/airport/terminal/TransporterHandlingSpot.h"
#include "game/airport/terminal/UnlockableControllerSection.h"

#include <deque>
#include <optional>

namespace Nimbo {

class PassengerProviderConfig;
class TransporterHandlingSpotController;

class PassengerProviderSection final : public TerminalSection,
                                       public IParallelUnitFlowOutput,
                                       public IDelayAttribute,
                                       public TransporterHandlingSpot::ICallbacks
{
public:
    PassengerProviderSection(const PassengerProviderConfig& config, SectionEventAdapter& adapter,
                             HallCallback hallCallback);

    float delay() const override;
    const std::vector<Handle<TransporterHandlingSpot>>& transporterSpots() const { return _transporterSpots; }
    void AddTransporterSpot(TransporterHandlingSpot& spot);
    void ConnectToOutput(UnitAccumulator& output) override { _flowForwarder.emplace(input(), output); }

    int outputsCount() const override { return static_cast<int>(_spotOutputs.size()); }
    std::span<const UnitNode> GetOutputs() const override { return _spotOutputs; }

    // Spots start in the order in which they became ready. One that waits starts the relax time after the one before
    // it; one that finds nobody waiting starts at once.
    void OnSpotReady(TransporterHandlingSpot& spot) override;
    bool CanSpotBegin(TransporterHandlingSpot& spot) override;

private:
    const PassengerProviderConfig& _config;
    std::optional<UnitFlowChain> _flowForwarder;
    ParallelUnitFlowJoin _flowJoin{*this, input()};
    std::vector<Handle<TransporterHandlingSpot>> _transporterSpots;
    std::deque<ResourceAccumulator> _buffers;
    std::vector<UnitNode> _spotOutputs;
    std::deque<Handle<TransporterHandlingSpot>> _operationQueue;
    // The head's, while it waits out the relax time.
    std::optional<Timer> _relaxTimer;
    DateTime _lastStart;
};

// Its children are TransporterHandlingSpotControllers.
class PassengerProviderSectionController final : public UnlockableControllerSection
{
public:
    explicit PassengerProviderSectionController(PassengerProviderConfig& config);

    PassengerProviderSection* section() const
    {
        return static_cast<PassengerProviderSection*>(TerminalSectionController::section());
    }
    PassengerProviderConfig& config() const;
    SectionEventAdapter& events() override { return _eventAdapter; }

    void OnHandlingSpotAdded(TransporterHandlingSpotController& spot);
    void Pause();
    void Resume();

    currency GetControllerUnlockCost(int index) const override;
    // Passengers a minute.
    float GetPerformance() const override;

private:
    bool IsReadyToInitialize() const override { return true; }
    std::unique_ptr<TerminalSection> CreateSection(HallCallback hallCallback) override;

    SectionEventAdapter _eventAdapter{*this};
};

} // namespace Nimbo
