// A conveyor belt that carries a few bags at a time along a path, either way.
#pragma once

#include "game/airport/navigation/Bags.h"
#include "platform/animation/SplinePath.h"

namespace Nimbo {

class SplineFollower;
class TerminalAgent;

class LuggageBelt final : public Component
{
public:
    struct Settings
    {
        PathPtr path; // In the space of the belt's object. Pushing runs along it and pulling against it.
        int carriers = 4;
        float speed = 1;
        // Bags vanish at the end, instead of waiting there to be taken.
        bool disposeAfterMove = false;
    };

    explicit LuggageBelt(Settings settings) : _settings(std::move(settings)) {}

    // Includes the time scale, unlike the value that is set.
    float speed() const;
    void SetSpeed(float speed) { _settings.speed = speed; }
    float length() const { return _settings.path->GetLength(); }

    // These answer whether a carrier was free. If not, a belt that disposes of its bags does so at once.
    bool PushBag(SceneObject* bag) { return HandleBag(bag, false); }
    bool PullBag(SceneObject* bag) { return HandleBag(bag, true); }
    // A new bag, if there is room for it.
    void PushBag(const BagSpawnerConnector& spawner) { HandleNewBag(spawner, false); }
    void PullBag(const BagSpawnerConnector& spawner) { HandleNewBag(spawner, true); }
    // The bag that has been on it longest, for the caller to put elsewhere or hide. Null when there is none.
    SceneObject* TakeBag() const;

    // Handlers of a queue's events.
    void HandleAgentBag(TerminalAgent& agent);
    void HandleHandLuggage(TerminalAgent& agent);
    void ReturnHandLuggage(TerminalAgent& agent);

private:
    void OnWake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnTimeScaleChanged();

    bool HandleBag(SceneObject* bag, bool reversed);
    void HandleNewBag(const BagSpawnerConnector& spawner, bool reversed);

    Settings _settings;
    std::vector<SplineFollower*> _splines; // The one loaded last is at the back.
};

} // namespace Nimbo
