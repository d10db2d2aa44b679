// Keeps departing aircraft from being seen to drive through others. The simulation lets nothing wait, so only the model
// does: it falls behind its mover, retraces the mover's way, and catches up during the take-off.
#pragma once

#include "platform/base/Math.h"
#include "platform/scene/Component.h"

#include <deque>
#include <vector>

namespace Nimbo {
class AircraftController;
enum class AircraftState;
} // namespace Nimbo

namespace Nimbo::Content {

class GiveWay;

// The line along which departures taxi west, and every aircraft at the airport.
struct Taxiway
{
    float z = 0;
    std::vector<Handle<GiveWay>> traffic;
};

// Belongs on a child of the mover's object.
class GiveWay final : public Component
{
public:
    GiveWay(const AircraftController& mover, Taxiway& taxiway) : _mover(mover), _taxiway(taxiway) {}

private:
    struct Sample
    {
        float time;
        Vec3 position;
        Quat rotation;
    };

    void OnWake() override;
    void OnLateUpdate() override;

    AircraftState state() const;
    bool isDeparting() const;
    bool isParked() const;
    bool MustWaitFor(const GiveWay& other) const;
    void ShowTrail();

    const AircraftController& _mover;
    Taxiway& _taxiway;
    // Where the mover has been, in game seconds since it left the stand.
    std::deque<Sample> _trail;
    float _time = 0, _shownTime = 0;
    float _pace = 0;
};

} // namespace Nimbo::Content
