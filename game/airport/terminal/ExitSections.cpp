/*
 * Builds the three ends of the arrivals' route, which differ in where their hall empties. The
 * terminal exit drains into an endless accumulator, the baggage claim holds its passengers, and
 * the airport exit fills a transporter of limited size. When that transporter is full, its section
 * raises an event and the controller sends the vehicle along the path. Filling resumes after
 * ResetSectionFill clears the count.
 */
#include "game/airport/terminal/ExitSections.h"

#include "game/airport/navigation/VehicleMovementController.h"
#include "game/config/ResourceKind.h"
#include "game/config/SectionConfigs.h"

namespace Nimbo {

TerminalExit::TerminalExit(SectionEventAdapter& adapter, HallCallback hallCallback)
    : TerminalSection(IUnitProcessor::kUnlimited, adapter, std::move(hallCallback))
{
    // This first chain is replaced when ConnectToOutput emplaces another, so the hall never feeds
    // both outputs.
    _disposeChain.emplace(input(), _outside);
}

BaggageClaim::BaggageClaim(SectionEventAdapter& adapter, HallCallback hallCallback)
    : TerminalSection(IUnitProcessor::kUnlimited, adapter, std::move(hallCallback))
{}

// Hall and transporter each get the full configured capacity: with 20, 20 can be aboard while 20
// more wait. The chain refers to the accumulator, which is declared, and so built, before it.
AirportExit::AirportExit(const TerminalSectionConfig& config, SectionEventAdapter& adapter, HallCallback hallCallback)
    : TerminalSection(config.capacity(), adapter, std::move(hallCallback)),
      _transporterAccumulator(config.capacity(), ResourceKind::Passenger),
      _disposeChain(input(), _transporterAccumulator)
{
    _transporterAccumulator.onFlowProcessed.Add(*this, [this] {
        if (IsTransporterFull())
            onTransporterFull.Raise();
    });
}

std::unique_ptr<TerminalSection> TerminalExitController::CreateSection(HallCallback hallCallback)
{
    return std::make_unique<TerminalExit>(_adapter, std::move(hallCallback));
}

std::unique_ptr<TerminalSection> BaggageClaimController::CreateSection(HallCallback hallCallback)
{
    return std::make_unique<BaggageClaim>(_eventAdapter, std::move(hallCallback));
}

AirportExitController::AirportExitController(TerminalSectionConfig& config, TerminalSectionController& previousSection,
                                             PathPtr path, const std::vector<VehicleMovementController*>& transporters)
    : TerminalSectionController(config, &previousSection), _path(std::move(path)),
      _transporters(transporters.begin(), transporters.end())
{}

void AirportExitController::ResetSectionFill()
{
    // The reset does nothing while no section exists.
    if (AirportExit* exit = section())
        exit->ResetTransporterFill();
}

std::unique_ptr<TerminalSection> AirportExitController::CreateSection(HallCallback hallCallback)
{
    auto exit = std::make_unique<AirportExit>(config(), _adapter, std::move(hallCallback));
    exit->onTransporterFull.Add(*this, &AirportExitController::OnTransporterFull);
    // The lambda looks the section up at the time of the event, because the controller does not
    // hold it yet while it is being created.
    exit->input().onFlowProcessed.Add(
        *this, [this] { onTransporterFillChanged.Raise(std::to_string(section()->transporterFill())); });
    return exit;
}

void AirportExitController::OnTransporterFull()
{
    // Only the first transporter is ever sent. The handle is checked as the vehicle may be gone
    // from the scene; then nothing moves.
    if (!_transporters.empty() && _transporters.front())
        _transporters.front()->Move(kTransporterSpeed, {_path});
}

} // namespace Nimbo
