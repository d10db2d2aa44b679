/*
 * Picks a configuration by script, selector or chance, in that order, and builds an aircraft from
 * it.
 */
#include "game/airport/airside/AircraftFactory.h"

#include "engine/util/Util.h"
#include "game/airport/airside/Aircraft.h"
#include "platform/base/Log.h"

namespace Nimbo {

std::shared_ptr<Aircraft> AircraftFactory::Create()
{
    const AircraftConfig* config = ChooseConfig();
    if (config == nullptr)
    {
        Log::Error("{0} has no aircraft that fits the stand", name());
        return nullptr;
    }
    // Counted only on success, so a null choice uses up no scripted entry.
    _aircraftsCreated = SaturatingAdd(_aircraftsCreated, 1);
    return std::make_shared<Aircraft>(*config, _speedDelegate);
}

const AircraftConfig* AircraftFactory::ChooseConfig() const
{
    // With two initial configurations, counts 0 and 1 take them in order, and count 2 goes on to
    // the selector or to chance.
    if (_aircraftsCreated >= 0 && _aircraftsCreated < std::ssize(_initialConfigs))
        return _initialConfigs[static_cast<std::size_t>(_aircraftsCreated)];
    if (_configSelector)
        return _configSelector(_aircraftConfigs);
    const auto* any = Util::Random(_aircraftConfigs);
    return any != nullptr ? *any : nullptr;
}

} // namespace Nimbo
