// The airports in the order of play, and which of them the player has reached.
#pragma once

#include "game/config/ConfigBase.h"
#include "game/model/BankData.h"
#include "game/model/ExposedAttribute.h"
#include "platform/widgets/Sprite.h"

namespace Nimbo {

class Scene;

// Keys: airports, a list of {name, [banner], [scene], [coins], [superCash], [researchPoints]}, the last three being the
// starting balances; and the attribute currentAirport, with "base": 0 and "add": 1, whose price is that of moving on.
class AirportSet final : public ConfigBase, public IStatePersister<ScalableAttributeState>
{
public:
    struct AirportDefinition
    {
        // Listed, but not playable.
        bool isComingSoon() const { return scenePath.empty(); }
        // Null unless it is loaded.
        Scene* scene() const;

        std::string name;
        Sprite banner;
        BankData bankDefaults;
        // The name under which its scene is registered.
        std::string scenePath;
    };

    AirportSet(std::string name, const Json& json, const BoosterCatalog& boosters);

    Level& currentAirport() { return _exposedAirport; }
    int currentAirportIndex() const { return _currentAirport.intValue(); }
    int airportCount() const { return static_cast<int>(_airports.size()); }
    currency nextAirportPrice() const { return _currentAirport.nextUpgradeCost(); }
    const BankData& currentBankDefaults() const { return GetAirportAt(currentAirportIndex()).bankDefaults; }
    const AirportDefinition& GetAirportAt(int index) const { return _airports.at(index); }

    // A saved level that has no playable airport is logged, and gives the last playable one before it.
    int ClampToPlayable(int level) const;

    void Persist(ScalableAttributeState& state) const override { _currentAirport.Persist(state); }
    void Restore(const ScalableAttributeState& state) override;

private:
    void OnReset() override { _currentAirport.Reset(); }

    std::vector<AirportDefinition> _airports;
    ScalableAttribute _currentAirport;
    Level _exposedAirport{_currentAirport};
};

} // namespace Nimbo
