// The tuning of the tower, and the lengths of the paths that its aircraft follow.
#pragma once

#include "game/config/ConfigBase.h"
#include "game/model/ExposedAttribute.h"

namespace Nimbo {

// Keys: the attributes delay (seconds between aircraft) and aircraftSpeed (when taxiing), and automationCost.
class TowerConfig final : public ConfigBase, public IAttributesExposer
{
public:
    // Metres, with one entry for each gate.
    struct PathLengths
    {
        std::vector<float> landing;
        std::vector<float> incoming;
        std::vector<float> outgoing;
        float takeOff = 0;
    };

    TowerConfig(std::string name, const Json& json, const BoosterCatalog& boosters);

    Delay& delay() { return _exposedDelay; }
    Speed& aircraftSpeed() { return _exposedSpeed; }
    currency automationCost() const { return _automationCost; }
    std::vector<ExposedAttribute*> ExposeAttributes() override { return {&_exposedDelay, &_exposedSpeed}; }

    // The scene measures its paths while it is built.
    void SetPathLengths(PathLengths lengths) { _lengths = std::move(lengths); }
    int pathCount() const { return static_cast<int>(_lengths.incoming.size()); }
    float GetLandingPathLength(int gateIndex) const { return _lengths.landing.at(gateIndex); }
    float GetTaxiToStandPathLength(int gateIndex) const { return _lengths.incoming.at(gateIndex); }
    float GetTaxiToRunwayPathLength(int gateIndex) const { return _lengths.outgoing.at(gateIndex); }
    float GetTakeoffPathLength() const { return _lengths.takeOff; }

private:
    void OnReset() override;

    ScalableAttribute _delay;
    ScalableAttribute _aircraftSpeed;
    currency _automationCost;
    PathLengths _lengths;
    Delay _exposedDelay{_delay};
    Speed _exposedSpeed{_aircraftSpeed};
};

} // namespace Nimbo
