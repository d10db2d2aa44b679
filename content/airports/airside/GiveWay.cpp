#include "content/airports/airside/GiveWay.h"

#include "engine/core/Engine.h"
#include "game/airport/airside/TowerController.h"
#include "game/airport/navigation/AircraftController.h"
#include "platform/base/Time.h"

#include <algorithm>

namespace Nimbo::Content {
namespace {

// A take-off is just long enough to make up this many seconds at this pace.
constexpr float kLongestWait = 7, kCatchUpPace = 1.8f;
constexpr float kSecondsToStop = 0.5f;
// Between the middles of two aircraft, of which the largest is 23 m each way.
constexpr float kClearance = 24;

} // namespace

void GiveWay::OnWake()
{
    std::erase(_taxiway.traffic, nullptr);
    _taxiway.traffic.emplace_back(this);
}

AircraftState GiveWay::state() const
{
    const std::shared_ptr<AircraftInfo> info = _mover.aircraftInfo();
    return info ? info->aircraft->state() : AircraftState::WaitForLanding;
}

bool GiveWay::isDeparting() const
{
    return state() >= AircraftState::TaxiToRunway;
}

bool GiveWay::isParked() const
{
    return isDeparting() ? _shownTime == 0 : state() >= AircraftState::Handling;
}

bool GiveWay::MustWaitFor(const GiveWay& other) const
{
    if (&other == this || other.isParked() || other.state() < AircraftState::TaxiToStand)
        return false;
    const Vec3 here = transform().position(), there = other.transform().position();
    const float ahead = here.x - there.x;
    if (isParked())
        return other.isDeparting() && ahead > -2 * kClearance && ahead < kClearance / 2 &&
               there.z > _taxiway.z - kClearance / 4;
    // An arrival crosses the taxiway from north to south, and cannot wait. It is safer to pass than to stop in its way.
    if (!other.isDeparting())
        return ahead > 0.7f * kClearance && ahead < 1.4f * kClearance && there.z > _taxiway.z - kClearance / 2;
    // One that is still backing out comes this way before it goes on.
    const float room =
        there.z < _taxiway.z - 0.1f && here.z > _taxiway.z - 0.1f ? 1.7f * kClearance : 1.15f * kClearance;
    return ahead > 0 && glm::distance(here, there) < room;
}

void GiveWay::OnLateUpdate()
{
    if (!isDeparting())
        return;
    const float step = Time::deltaTime() * Engine::timeScale();
    _time += step;
    _trail.push_back({_time, _mover.transform().position(), _mover.transform().rotation()});

    const bool onRunway =
        state() == AircraftState::TakingOff && transform().position().z > _taxiway.z + 0.9f * kClearance;
    const auto blocks = [this](const Handle<GiveWay>& other) { return other && MustWaitFor(*other); };
    const bool blocked = std::ranges::any_of(_taxiway.traffic, blocks);
    const float wanted = blocked ? 0 : onRunway ? kCatchUpPace : 1;
    _pace += std::clamp(wanted - _pace, -step / kSecondsToStop, step / kSecondsToStop);
    _shownTime = std::clamp(_shownTime + _pace * step, _time - kLongestWait, _time);
    ShowTrail();
}

void GiveWay::ShowTrail()
{
    while (_trail.size() > 1 && _trail[1].time <= _shownTime)
        _trail.pop_front();
    const Sample &from = _trail.front(), &to = _trail.size() > 1 ? _trail[1] : from;
    const float share = to.time > from.time ? InverseLerp(from.time, to.time, _shownTime) : 0;
    transform().SetPosition(Lerp(from.position, to.position, share));
    transform().SetRotation(glm::slerp(from.rotation, to.rotation, share));
}

} // namespace Nimbo::Content
