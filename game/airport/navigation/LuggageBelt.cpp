/*
 * Carries bags along a path on a fixed set of child objects, each following the spline. Whether a
 * carrier is free is not stored but asked of Bags each time, so moving a bag elsewhere is enough
 * to free its carrier. HandleBag moves the carrier it fills to the back of _splines, which keeps
 * loaded carriers in order of loading and lets TakeBag find the oldest from the front.
 */
#include "game/airport/navigation/LuggageBelt.h"

#include "engine/core/Engine.h"
#include "game/airport/navigation/TerminalAgent.h"
#include "platform/animation/SplineFollower.h"

namespace Nimbo {
namespace {

SceneObject* BagOn(const SplineFollower* carrier)
{
    return Bags::HeldBy(carrier->object());
}

} // namespace

float LuggageBelt::speed() const
{
    return _settings.speed * Engine::timeScale();
}

SceneObject* LuggageBelt::TakeBag() const
{
    // The bag stays on its carrier until the caller moves or hides it, so asking again before that
    // gives the same bag.
    const auto loaded = std::ranges::find_if(_splines, BagOn);
    return loaded != _splines.end() ? BagOn(*loaded) : nullptr;
}

void LuggageBelt::HandleAgentBag(TerminalAgent& agent)
{
    PushBag(agent.bag());
}

void LuggageBelt::HandleHandLuggage(TerminalAgent& agent)
{
    PushBag(agent.handLuggage());
}

void LuggageBelt::ReturnHandLuggage(TerminalAgent& agent)
{
    agent.TakeHandLuggage();
}

void LuggageBelt::OnWake()
{
    while (std::ssize(_splines) < _settings.carriers)
    {
        auto& carrier = object().AddChild("Carrier").Add<SplineFollower>(
            SplineFollower::Settings{.path = _settings.path, .local = true, .joinDistance = 0});
        if (_settings.disposeAfterMove)
            carrier.onMoveEnd.Add(carrier, [&carrier] { Bags::HideAllOn(carrier.object()); });
        _splines.push_back(&carrier);
    }
}

void LuggageBelt::OnEnable()
{
    Engine::onTimeScaleChanged().Add(*this, &LuggageBelt::OnTimeScaleChanged);
}

void LuggageBelt::OnDisable()
{
    Engine::onTimeScaleChanged().Remove(*this, &LuggageBelt::OnTimeScaleChanged);
    for (const SplineFollower* carrier : _splines)
        Bags::HideAllOn(carrier->object());
}

void LuggageBelt::OnTimeScaleChanged()
{
    for (SplineFollower* carrier : _splines)
        carrier->SetSpeed(speed());
}

bool LuggageBelt::HandleBag(SceneObject* bag, bool reversed)
{
    if (bag == nullptr)
        return false;
    const auto free = std::ranges::find_if_not(_splines, BagOn);
    if (free == _splines.end())
    {
        if (_settings.disposeAfterMove)
            Bags::Hide(bag);
        return false;
    }

    // Keeps the others in order: with A and C free and B and D loaded, A B C D becomes B C D A,
    // and B is still the oldest.
    std::rotate(free, free + 1, _splines.end());
    SplineFollower& carrier = *_splines.back();
    Bags::PutOn(*bag, carrier.object());
    carrier.SetSpeed(speed());
    // With five waypoints, a pulled bag starts at waypoint 4.
    carrier.StartMove(reversed ? _settings.path->GetWaypointCount() - 1 : 0, reversed);
    return true;
}

void LuggageBelt::HandleNewBag(const BagSpawnerConnector& spawner, bool reversed)
{
    if (SceneObject* bag = spawner.GetInstance(); !HandleBag(bag, reversed))
        Bags::Hide(bag);
}

} // namespace Nimbo
