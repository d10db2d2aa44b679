// Chooses the model of each new aircraft: a scripted few in a new airport, and after that by chance.
#pragma once

#include "engine/core/Capabilities.h"
#include "game/model/SectionStates.h"
#include "platform/scene/Component.h"

#include <vector>

namespace Nimbo {

class Aircraft;
class AircraftConfig;

using AircraftConfigs = std::vector<const AircraftConfig*>;

// Picks one of the configurations, or null when none will do.
using ConfigSelector = Callback<const AircraftConfig*(const AircraftConfigs&)>;

class AircraftFactory final : public Component, public IPlainFactory<Aircraft>, public IStatePersister<FactoryState>
{
public:
    // The initial ones come first and in order, once per airport, whatever the stand.
    explicit AircraftFactory(AircraftConfigs aircraftConfigs, AircraftConfigs initialConfigs = {})
        : _aircraftConfigs(std::move(aircraftConfigs)), _initialConfigs(std::move(initialConfigs))
    {}

    const AircraftConfigs& aircraftConfigs() const { return _aircraftConfigs; }
    const AircraftConfigs& initialConfigs() const { return _initialConfigs; }
    void SetSpeedDelegate(const ISpeedAttribute& taxiSpeed) { _speedDelegate = &taxiSpeed; }
    void SetConfigSelector(ConfigSelector selector) { _configSelector = std::move(selector); }

    // Null, with an error in the log, when no configuration fits.
    std::shared_ptr<Aircraft> Create() override;

    void Persist(FactoryState& state) const override { state.count = _aircraftsCreated; }
    void Restore(const FactoryState& state) override { _aircraftsCreated = state.count; }

private:
    const AircraftConfig* ChooseConfig() const;

    AircraftConfigs _aircraftConfigs;
    AircraftConfigs _initialConfigs;
    ConfigSelector _configSelector;
    Handle<const ISpeedAttribute> _speedDelegate;
    int _aircraftsCreated = 0;
};

} // namespace Nimbo
