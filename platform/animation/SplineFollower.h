// Carries its object along a spline path and reports the waypoints on the way.
#pragma once

#include "platform/animation/SplinePath.h"
#include "platform/scene/Component.h"

namespace Nimbo {

class SplineFollower final : public Component
{
public:
    struct Settings
    {
        PathPtr path;
        float speed = 1; // Metres a second; on average, when eased.
        Ease ease = Ease::Linear;
        bool loop = false;
        bool local = false; // The path lies in the space of the object's parent.
        // An object this near the start of a move glides and turns onto the path. One further away is put there.
        float joinDistance = 2;
    };

    SplineFollower() = default;
    explicit SplineFollower(Settings settings) : _settings(std::move(settings)) {}

    Event<> onMoveStart;
    // The start waypoint, in the first frame of a move, then every waypoint passed, however many in one frame. A
    // listener may start another move, which goes on with what is left of the frame.
    Event<int> onWaypointChange;
    Event<> onMoveEnd;

    const PathPtr& path() const { return _settings.path; }
    // Stops a move along the old path.
    void SetPath(PathPtr path);
    void SetEase(Ease ease) { _settings.ease = ease; }
    bool loop() const { return _settings.loop; }

    // The whole path, in its own direction. Without a path nothing happens.
    void StartMove();
    // Going backwards, the object backs towards waypoint 0.
    void StartMove(int fromWaypoint, bool backwards);
    // Stays where it is and raises nothing. Being disabled stops it too.
    void Stop();
    void Pause(float seconds) { _pauseLeft = seconds; }
    // From the start of a move until it ends or is stopped, pauses included.
    bool isMoving() const { return _moving; }
    // The waypoint that this move passed last, or at which it began.
    int lastWaypoint() const { return _lastWaypoint; }

    // The speed at which every move starts. Setting it also changes the move under way.
    float speed() const { return _settings.speed; }
    void SetSpeed(float speed) { _currentSpeed = _settings.speed = speed; }
    // The speed of the move under way.
    float currentSpeed() const { return _currentSpeed; }
    void ChangeSpeed(float speed) { _currentSpeed = speed; }
    void RestoreSpeed() { _currentSpeed = _settings.speed; }

private:
    void OnUpdate() override;
    void OnDisable() override { Stop(); }

    // Returns the seconds that are left when a listener started another move.
    std::optional<float> Advance(float seconds);
    void Begin(int fromWaypoint);
    void Join();
    void Place(float covered);
    float CoveredAt(int waypoint) const;

    Settings _settings;
    float _currentSpeed = _settings.speed;
    float _pauseLeft = 0;
    bool _moving = false;
    unsigned _moveCount = 0;

    int _step = 1;
    int _lastWaypoint = 0;
    int _nextWaypoint = 0;
    float _startDistance = 0;
    float _length = 0;
    double _progress = 0; // Metres, before easing.

    // How the object stood to the path when the move began. It fades over the first metres.
    Vec3 _joinOffset{0};
    Quat _joinTurn = kNoRotation;
    float _joinLength = 0;
};

} // namespace Nimbo
