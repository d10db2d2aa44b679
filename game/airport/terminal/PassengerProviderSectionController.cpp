/*
 * Lets transporters unload into the first hall one start at a time, and estimates the resulting
 * flow. An added spot gets its own buffer as output. A spot reports through OnSpotReady and may
 * begin once CanSpotBegin agrees; the queue, the relax timer and the time of the last start
 * together decide that answer.
 */
#include "game/airport/terminal/PassengerProviderSectionController.h"

#include "game/airport/terminal/TransporterHandlingSpotController.h"
#include "game/config/ResourceKind.h"
#include "game/config/SectionConfigs.h"

namespace Nimbo {

PassengerProviderSection::PassengerProviderSection(const PassengerProviderConfig& config, SectionEventAdapter& adapter,
                                                   HallCallback hallCallback)
    : TerminalSection(config.capacity(), adapter, std::move(hallCallback)), _config(config)
{}

float PassengerProviderSection::delay() const
{
    return _config.delay().floatValue();
}

void PassengerProviderSection::AddTransporterSpot(TransporterHandlingSpot& spot)
{
    // The spot and the output list keep referring to this buffer, so it lives in a deque, where
    // appending does not move the elements already there.
    ResourceAccumulator& buffer = _buffers.emplace_back(1, ResourceKind::Passenger);
    _transporterSpots.emplace_back(&spot);
    _spotOutputs.emplace_back(&buffer);
    spot.SetOutput(buffer);
    spot.SetTransporterCallbacks(*this);
}

void PassengerProviderSection::OnSpotReady(TransporterHandlingSpot& spot)
{
    if (std::find(_operationQueue.begin(), _operationQueue.end(), &spot) != _operationQueue.end())
        return;
    _operationQueue.emplace_back(&spot);
    // The head already has its timer state, and a later arrival must not restart it.
    if (_operationQueue.size() > 1)
        return;
    // Alone in the queue it starts at once, unless another spot started in this same tick: spots that are ready
    // together keep the relax time apart, whichever of them the engine happens to update first.
    if (_lastStart == Engine::time().now())
        _relaxTimer.emplace(_config.relaxTime());
    else
        _relaxTimer.reset();
}

// Saying yes is itself the start: it removes the spot and stamps the time, so ask only when the
// spot will begin. With a relax time of 3 seconds and a start at second 10, a spot already waiting
// may go at 13; one that becomes ready at 11 with the queue empty may go at once.
bool PassengerProviderSection::CanSpotBegin(TransporterHandlingSpot& spot)
{
    const bool isNext = !_operationQueue.empty() && _operationQueue.front() == &spot;
    if (!isNext || (_relaxTimer && !_relaxTimer->isTimeElapsed()))
        return false;

    _operationQueue.pop_front();
    _lastStart = Engine::time().now();
    // The relax time runs from this start for the spot that waits next.
    if (_operationQueue.empty())
        _relaxTimer.reset();
    else
        _relaxTimer.emplace(_config.relaxTime());
    return true;
}

// Without a previous section the test in TerminalSectionController::IsReadyToInitialize would fail
// forever, so this class answers true itself.
PassengerProviderSectionController::PassengerProviderSectionController(PassengerProviderConfig& config)
    : UnlockableControllerSection(config, nullptr)
{}

PassengerProviderConfig& PassengerProviderSectionController::config() const
{
    return static_cast<PassengerProviderConfig&>(TerminalSectionController::config());
}

// The section must have been built before a spot is added, since section() is null until then.
void PassengerProviderSectionController::OnHandlingSpotAdded(TransporterHandlingSpotController& spot)
{
    section()->AddTransporterSpot(*spot.handlingSpot());
}

void PassengerProviderSectionController::Pause()
{
    for (ControllerBase* spot : activeControllers())
        dynamic_cast<TransporterHandlingSpotController&>(*spot).Pause();
}

void PassengerProviderSectionController::Resume()
{
    for (ControllerBase* spot : activeControllers())
        dynamic_cast<TransporterHandlingSpotController&>(*spot).Resume();
}

currency PassengerProviderSectionController::GetControllerUnlockCost(int /*index*/) const
{
    return config().standCount().upgradeCost();
}

float PassengerProviderSectionController::GetPerformance() const
{
    if (section() == nullptr || section()->transporterSpots().empty())
        return 0;

    const auto meanOf = [](const auto& items, auto figure) {
        float sum = 0;
        for (const auto& item : items)
            sum += static_cast<float>(figure(*item));
        return sum / static_cast<float>(items.size());
    };
    const auto& spots = section()->transporterSpots();
    // The mean of the spots' own times, not mean capacity over mean power: 40 at 4 and 20 at 1
    // give 15 seconds, not 12.
    const float exitTime = meanOf(spots, [](const auto& spot) { return spot.capacity() / spot.power(); });
    const float speed = meanOf(spots, [](const auto& spot) { return spot.speed(); });
    const float capacity = meanOf(spots, [](const auto& spot) { return spot.capacity(); });
    const float distance = meanOf(activeControllers(), [](const ControllerBase& spot) {
        return dynamic_cast<const TransporterHandlingSpotController&>(spot).arrivalDistance();
    });
    // One cycle is unloading, arrival and delay: 10 + 5 + 5 seconds make 3 cycles a minute, and
    // with a capacity of 40 that is 120 passengers.
    return 60 / (exitTime + distance / speed + section()->delay()) * capacity;
}

std::unique_ptr<TerminalSection> PassengerProviderSectionController::CreateSection(HallCallback hallCallback)
{
    return std::make_unique<PassengerProviderSection>(config(), _eventAdapter, std::move(hallCallback));
}

} // namespace Nimbo
