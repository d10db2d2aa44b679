// The airport's camera rig: the player pans and zooms it, and the game points it at things.
#pragma once

#include "platform/base/Math.h"
#include "platform/scene/Component.h"
#include "ui/camera/CameraGestures.h"

#include <optional>

namespace Nimbo {
class Camera;
class Collider;
} // namespace Nimbo

namespace Nimbo::UI {

// It keeps a point to look at, a zoom, a yaw and an inclination, each easing towards a target, and places its object
// from them after all updates. It starts from wherever the scene has put that object.
class CameraController final : public Component
{
public:
    enum class State
    {
        IDLE,
        PAN_OR_ZOOM,
        SETTLING,
        FOCUS,
        FOLLOW,
        TRACK,
        LINEAR_MOVEMENT,
        OFF
    };

    // Smoothing rates, per second.
    static constexpr float SMOOTH_ZOOM = 7;
    static constexpr float SMOOTH_FOCUS = 7;
    static constexpr float SMOOTH_SETTLE = 5;
    static constexpr float SMOOTH_PAN = 30;
    static constexpr float SMOOTH_FOLLOW = 4;
    static constexpr float TAU = 6.2831855f;

    struct Settings
    {
        // The one on the rig's own object when empty.
        Handle<Camera> camera;
        Handle<Camera> childCamera;
        // The view stays over these.
        std::vector<Handle<Collider>> bounds;
        bool zoomOnStart = false;
        float scrollSpeed = 2.5f;
        float zoomSpeed = 4;
        // The orthographic size, or the distance of a perspective camera.
        float minZoom = 10;
        float maxZoom = 40;
        // When fully zoomed in: 0 looks straight down and 1 at the horizon.
        float maxInclination = 0.9f;
        float shakeStrength = 0.2f;
        float settleMultiplier = 24;
        float panBrakeThreshold = 1;     // pixels
        float panStopThreshold = 0.015f; // centimetres
        float smoothFactor = 0.5f;       // centimetres
    };

    // The four corners of the ground that an orthographic view shows.
    struct ViewportPlane
    {
        Vec3 topleft{};
        Vec3 topright{};
        Vec3 bottomright{};
        Vec3 bottomleft{};

        float width() const { return glm::distance(topleft, topright); }
        float height() const { return glm::distance(topleft, bottomleft); }
        Vec3 center() const { return (topleft + bottomright) * 0.5f; }
        void Translate(const Vec3& offset);
    };

    // Gives nothing once its subject is gone.
    using PointSource = std::function<std::optional<Vec3>()>;

    explicit CameraController(Settings settings) : _settings(std::move(settings)) {}

    static CameraController* instance() { return _instance.get(); }
    // Switches the live rig between IDLE and OFF.
    static void Enable(bool enable);
    void SetControlEnabled(bool enable) { SetState(enable ? State::IDLE : State::OFF); }

    State state() const { return _state; }
    const Vec3& currentLookAt() const { return _currentLookAt; }
    float screenMagnitude() const;
    // In x and z.
    const Rect& areaBounds() const { return _areaBoundsRect; }

    // From 0 for the widest view to 1 for the closest.
    float zoom() const { return InverseLerp(_settings.maxZoom, _settings.minZoom, _targetZoom); }
    void ZoomTo(float zoom, float smooth);
    float maxZoom() const { return _settings.maxZoom; }
    void SetMaxZoom(float zoom);
    void SetScrollSpeed(float speed) { _settings.scrollSpeed = speed; }
    void SetSettleMultiplier(float multiplier) { _settings.settleMultiplier = multiplier; }

    void SetLookAt(const Vec3& point, bool smooth = true);
    void SetLookAt(const Component& component, bool smooth = true);
    void SkipToTargetLocation();
    void SetCurrentAsDefault() { _defaultLookAt = _currentLookAt; }
    void RestoreDefault() { SetLookAt(_defaultLookAt); }
    void RestorePosition(const Vec3& point, float zoom);

    // Follows until released. Without `centerLock` it moves only when the subject nears the edge of the view.
    void Lock(PointSource point, bool centerLock, float smooth);
    void Lock(const SceneObject* object, bool centerLock = true, float smooth = 1);
    void Lock(const Component* component, bool centerLock = true, float smooth = 1);
    void LockZoom(const Collider& collider);
    // Shows the component at that point of the screen, with `size` as the orthographic size.
    void LockZoom(const Component& component, const Vec2& screenPoint, float size);
    void ReleaseLock();

    void Shake(float duration) { _shakeDuration = duration; }
    // Slides the rig itself, ignoring the bounds.
    void MoveTo(const Vec3& point, float speed);

    bool allowZoomOnUI = true;
    Event<float> onZoomChanged;
    Event<const Vec3&> onPositionChanged;

private:
    using InputState = CameraGestures::InputState;

    void OnWake() override;
    void OnStart() override;
    void OnLateUpdate() override;

    void SetState(State state);
    void SetTargetSmooth(float rate);
    void PlayWelcomeZoom();

    void StepFollowing();
    void StepFreely(InputState input);
    void StepGesture(InputState input);
    void StepLinearMovement();
    void Pan(float inertia);
    void Zoom();
    void PullZoomIntoBounds();
    // Whether the camera has come to rest.
    bool UpdatePosition();
    void UpdateShake();

    void UpdateAxes();
    Vec3 FollowTarget() const;
    Vec3 ClampedLookAt(const Vec3& point) const;
    Vec3 ClosestBoundsPoint(const Vec3& point) const;
    float CalculateTargetZoom(float size) const;
    float TargetInclination() const;
    float DistanceToGround() const;
    // Half the width and depth of the ground in an orthographic view of that size.
    Vec2 GroundExtents(float size) const;

    static Handle<CameraController> _instance;

    Settings _settings;
    CameraGestures _gestures;
    State _state = State::OFF;
    State _previousState = State::OFF;
    PointSource _objectToFollow;
    Rect _areaBoundsRect;

    Vec3 _currentLookAt{};
    Vec3 _targetLookAt{};
    Vec3 _previousLookAt{};
    Vec3 _defaultLookAt{};
    float _currentZoom = 10;
    float _targetZoom = 10;
    float _rotation = 0; // in turns
    float _currentInclination = 0.3f;
    float _minInclination = 0;
    float _currentScrollSmooth = 0;
    float _targetScrollSmooth = 0;

    // The rig's right and up, flattened onto the ground.
    Vec3 _xDirection{1, 0, 0};
    Vec3 _yDirection{0, 0, 1};
    // In fractions of the screen per frame.
    Vec2 _smoothPan{};
    bool _wasZooming = false;
    // The frame time, smoothed.
    float _time = 0;

    Vec3 _currentCameraPosition{};
    Vec3 _targetMovePos{};
    float _movingSpeed = 1;
    float _shakeDuration = 0;
};

} // namespace Nimbo::UI
