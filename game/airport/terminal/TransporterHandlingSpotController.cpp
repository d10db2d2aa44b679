/*
 * Connects a handling spot to its section and scene. Once the section is initialised, it builds
 * the generator and then the spot, which share the controller's own configuration, factory and
 * event adapter. Until then, calls to pause, resume or hurry the spot are dropped.
 */
#include "game/airport/terminal/TransporterHandlingSpotController.h"

#include "game/airport/navigation/TerminalAgentContainer.h"
#include "platform/base/Numbers.h"

namespace Nimbo {

namespace {

// Paths that a spot lacks are null. With no street, the arrival chain {null, arrival} becomes
// {arrival}.
PathChain WithoutAbsent(PathChain paths)
{
    std::erase(paths, nullptr);
    return paths;
}

} // namespace

std::shared_ptr<PassengerTransporter> TransporterFactory::Create()
{
    // The count can come from a saved state, so a negative one is ruled out before it is used as
    // an index. With two initial configurations, counts 0 and 1 use them, and 2 onwards uses the
    // spot's.
    const bool isScripted = _createdCount >= 0 && _createdCount < std::ssize(_initialConfigs);
    const PassengerTransporterConfig& load = isScripted ? *_initialConfigs[_createdCount] : _spotConfig;
    // The count stops at the largest int instead of overflowing.
    _createdCount = SaturatingAdd(_createdCount, 1);
    // Only the capacity follows the script; speed and power are the spot's in either case.
    return std::make_shared<PassengerTransporter>(load.capacity().intValue(), _spotConfig.speed(), _spotConfig.power());
}

TransporterHandlingSpotController::TransporterHandlingSpotController(const PassengerTransporterConfig& config,
                                                                     PassengerProviderSectionController& section,
                                                                     Settings settings)
    : _config(config), _section(section), _settings(std::move(settings)),
      _transporterFactory(_config, _settings.initialConfigs)
{}

PathChain TransporterHandlingSpotController::arrivalPath() const
{
    return WithoutAbsent({_settings.streetPath, _settings.arrivalPath});
}

PathChain TransporterHandlingSpotController::leavePath() const
{
    return WithoutAbsent({_settings.leavePath, _settings.streetPath});
}

void TransporterHandlingSpotController::Pause()
{
    if (_handlingSpot)
        _handlingSpot->Pause();
}

void TransporterHandlingSpotController::Resume()
{
    if (_handlingSpot)
        _handlingSpot->Resume();
}

void TransporterHandlingSpotController::CallNow()
{
    if (_handlingSpot)
        _handlingSpot->CallNow();
}

void TransporterHandlingSpotController::OnPassengerExit()
{
    // Other kinds of container, or none, make the cast null, and no figure steps out.
    if (auto* street = dynamic_cast<StreetSectionContainer*>(_section.agentContainer()))
        street->OnPassengerExitFromTransporter(_settings.exitPoint);
}

void TransporterHandlingSpotController::OnConfigure()
{
    _config.Reset();
    AttributesHolder::OnConfigure();
}

void TransporterHandlingSpotController::Initialize()
{
    // The generator comes first because the spot holds a reference to it and subscribes to it when
    // constructed.
    _generator = std::make_unique<TransporterGenerator>(*_section.section(), _transporterFactory);
    _handlingSpot = std::make_unique<TransporterHandlingSpot>(
        _config, *_generator, _instructionAdapter, [this](const Endpoint* target) { return DistanceCallback(target); });
}

float TransporterHandlingSpotController::DistanceCallback(const Endpoint* target) const
{
    // The spot is looked up at each call, since it does not exist yet when the callback is made.
    // The null target of a drive out gets the departure distance.
    return target == _handlingSpot.get() ? _settings.arrivalDistance : _settings.departureDistance;
}

} // namespace Nimbo
