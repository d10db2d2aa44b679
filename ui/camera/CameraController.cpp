/*
 * Turns gestures and requests from the game into targets for a look-at point and a zoom, and eases
 * the current values towards them frame by frame. Calls such as SetLookAt set a target and a
 * state; OnLateUpdate picks the step for that state, and UpdatePosition clamps the target to the
 * bounds, eases and places the camera. Linear movement bypasses this and moves the camera
 * directly. The state begins as OFF, in which no step runs, and OnStart reads the first pose from
 * the scene. IDLE pursues no target, so a new target needs a new state too.
 */
#include "ui/camera/CameraController.h"

#include "game/core/Utils.h"
#include "platform/base/RandomSource.h"
#include "platform/base/Time.h"
#include "platform/input/Input.h"
#include "platform/render/Camera.h"
#include "platform/render/Collider.h"
#include "platform/render/Screen.h"
#include "platform/scene/Runtime.h"
#include "platform/scene/SceneObject.h"

#include <algorithm>
#include <cmath>

namespace Nimbo::UI {
namespace {

// In the viewport. A tracked subject moves the camera only from outside it.
const Rect kTrackingRect{{0.1f, 0.2f}, {0.9f, 0.8f}};
// In world units, added to the target once per frame while tracking.
constexpr float kTrackingStep = 0.1f;
constexpr float kRestDistance = 0.001f;

Vec2 ScreenSize()
{
    return Runtime::Service<Screen>().size();
}

Vec3 Flattened(const Vec3& direction)
{
    return Normalized({direction.x, 0, direction.z});
}

// The clamp keeps a long frame from overshooting: a rate of 30 over 0.05 s gives 1.5, which lands
// exactly on the target.
template <class T>
T Approach(const T& current, const T& target, float factor)
{
    return Lerp(current, target, Clamp01(factor));
}

CameraController::PointSource PositionOf(const SceneObject& object)
{
    return [handle = Handle(&object)] { return handle ? std::optional(handle->transform().position()) : std::nullopt; };
}

} // namespace

Handle<CameraController> CameraController::_instance;

void CameraController::ViewportPlane::Translate(const Vec3& offset)
{
    for (Vec3* corner : {&topleft, &topright, &bottomright, &bottomleft})
        *corner += offset;
}

void CameraController::Enable(bool enable)
{
    if (_instance)
        _instance->SetControlEnabled(enable);
}

float CameraController::screenMagnitude() const
{
    // Only the height counts, as if the screen were 16:9: a height of 1080 gives the diagonal of
    // 1920 by 1080, about 2203 pixels.
    const int height = Runtime::Service<Screen>().height();
    return glm::length(Vec2(height * 16 / 9, height)); // NOLINT(bugprone-integer-division)
}

void CameraController::ZoomTo(float zoom, float smooth)
{
    // A larger zoom value is a wider view, hence the reversed order: with limits of 10 and 40, a
    // zoom of 0.25 gives 32.5.
    _targetZoom = Lerp(_settings.maxZoom, _settings.minZoom, Clamp01(zoom));
    // `smooth` divides the rate, so 2 takes twice as long as 1. It must not be zero.
    SetTargetSmooth(SMOOTH_ZOOM / smooth);
    if (_state != State::PAN_OR_ZOOM)
        SetState(State::SETTLING);
}

void CameraController::SetMaxZoom(float zoom)
{
    // Target and current value are both cut, so a view wider than the new limit jumps to it
    // instead of easing. SETTLING is needed from IDLE, where UpdatePosition is not called.
    _settings.maxZoom = zoom;
    _targetZoom = std::min(_targetZoom, zoom);
    _currentZoom = std::min(_currentZoom, zoom);
    if (_state == State::IDLE)
        SetState(State::SETTLING);
}

void CameraController::SetLookAt(const Vec3& point, bool smooth)
{
    _targetLookAt = point;
    if (!smooth)
    {
        SkipToTargetLocation();
        return;
    }
    SetTargetSmooth(SMOOTH_FOCUS);
    SetState(State::FOCUS);
}

void CameraController::SetLookAt(const Component& component, bool smooth)
{
    SetLookAt(component.transform().position(), smooth);
}

// Only the look-at point jumps; zoom and inclination go on easing. The camera itself moves at the
// next UpdatePosition, which FOCUS makes sure of.
void CameraController::SkipToTargetLocation()
{
    _currentLookAt = _targetLookAt;
    if (_state != State::FOCUS)
        SetState(State::FOCUS);
}

void CameraController::RestorePosition(const Vec3& point, float zoom)
{
    // ZoomTo sets the state that eases the zoom and this point together.
    _targetLookAt = point;
    ZoomTo(zoom, 1);
}

void CameraController::Lock(PointSource point, bool centerLock, float smooth)
{
    _objectToFollow = std::move(point);
    SetTargetSmooth(SMOOTH_FOLLOW / smooth);
    SetState(centerLock ? State::FOLLOW : State::TRACK);
}

// A null subject leaves the present state and any earlier lock as they were.
void CameraController::Lock(const SceneObject* object, bool centerLock, float smooth)
{
    if (object != nullptr)
        Lock(PositionOf(*object), centerLock, smooth);
}

void CameraController::Lock(const Component* component, bool centerLock, float smooth)
{
    if (component != nullptr)
        Lock(&component->object(), centerLock, smooth);
}

void CameraController::LockZoom(const Collider& collider)
{
    _targetZoom = CalculateTargetZoom(Utils::Diagonal(collider.bounds()));
    Lock(&collider);
}

void CameraController::LockZoom(const Component& component, const Vec2& screenPoint, float size)
{
    _targetZoom = CalculateTargetZoom(size);
    Vec2 offset{};
    // How far the point lies from the middle of the screen, in ground units. On a 1920 by 1080
    // screen, x = 1440 is half of the half-width; at size 10 that is 0.5 * 17.8 = 8.9 units.
    if (_settings.camera->orthographic())
        offset = (screenPoint - glm::floor(ScreenSize() / 2.0f)) / ScreenSize() * 2.0f * GroundExtents(_targetZoom);

    const auto shifted = [this, offset, subject = PositionOf(component.object())] {
        std::optional<Vec3> point = subject();
        // Looking to the left of the subject makes it appear on the right, hence the minus. The
        // offset is fixed when the lock is made, but the axes are read afresh at each call.
        if (point)
            *point -= offset.x * _xDirection + offset.y * _yDirection;
        return point;
    };
    Lock(shifted, true, 1);
}

// The camera stops where it is, even halfway through easing, because IDLE does not call
// UpdatePosition.
void CameraController::ReleaseLock()
{
    _objectToFollow = nullptr;
    SetState(State::IDLE);
}

void CameraController::MoveTo(const Vec3& point, float speed)
{
    _targetMovePos = point;
    _movingSpeed = speed;
    _state = State::LINEAR_MOVEMENT;
}

void CameraController::OnWake()
{
    // The newest rig wins, and an older one is destroyed.
    if (_instance && _instance != this)
        _instance->Destroy();
    _instance = this;
    if (!_settings.camera)
        _settings.camera = object().Get<Camera>();
}

void CameraController::OnStart()
{
    // At least one collider is required: at(0) throws on an empty list.
    Bounds area = _settings.bounds.at(0)->bounds();
    for (const Handle<Collider>& collider : _settings.bounds)
    {
        area.Include(collider->bounds().min);
        area.Include(collider->bounds().max);
    }
    _areaBoundsRect = {{area.min.x, area.min.z}, {area.max.x, area.max.z}};
    UpdateAxes();

    _currentCameraPosition = transform().position();
    // DistanceToGround reads both the camera position just stored and _currentLookAt, which is
    // still zero here, so the ground is taken to be at y = 0. From a height of 30, looking down at
    // 45 degrees, the distance is 42.4.
    _currentLookAt = _currentCameraPosition + transform().forward() * DistanceToGround();
    _previousLookAt = _defaultLookAt = _targetLookAt = _currentLookAt;
    _currentZoom = _targetZoom = _settings.camera->orthographic()
                                     ? _settings.camera->orthographicSize()
                                     : glm::distance(_currentLookAt, _currentCameraPosition);
    const Vec3 angles = EulerAngles(transform().rotation());
    _rotation = angles.y / 360;
    // A pitch of 60 degrees gives -0.667 + 1 - 0.023 = 0.31. TargetInclination needs this and the
    // zoom, so both are set before it is called.
    _minInclination = angles.x / -90 + 1 - 0.023f;
    _currentInclination = TargetInclination();
    _currentScrollSmooth = _targetScrollSmooth = 1.0f / 60;
    // _time is still zero, so this places the camera from the current values without any easing.
    UpdatePosition();

    SetState(State::IDLE);
    if (_settings.zoomOnStart)
        PlayWelcomeZoom();
}

void CameraController::OnLateUpdate()
{
    if (_state == State::OFF)
        return;
    UpdateAxes();
    const InputState input = _gestures.Read(allowZoomOnUI);
    // Smoothing spreads a slow frame over several: after steady frames of 0.016 s, one of 0.116 s
    // counts as 0.036 s. The first frame is taken as it is.
    _time = _time > 0 ? Lerp(_time, Time::deltaTime(), 0.2f) : Time::deltaTime();

    if (_state == State::FOLLOW || _state == State::TRACK)
        StepFollowing();
    else
        StepFreely(input);
    // Comes last because it offsets the position that the step has just settled.
    UpdateShake();
}

void CameraController::SetState(State state)
{
    _previousState = std::exchange(_state, state);
}

// From rest the new rate applies at once; in the middle of another movement it is blended in.
void CameraController::SetTargetSmooth(float rate)
{
    _targetScrollSmooth = rate;
    if (_previousState == State::IDLE || _previousState == State::SETTLING)
        _currentScrollSmooth = rate;
}

void CameraController::PlayWelcomeZoom()
{
    const float range = _settings.maxZoom - _settings.minZoom;
    // With limits of 10 and 40 the view starts at 76, well beyond the widest allowed, and eases in
    // to 34.
    _currentZoom = _settings.maxZoom + range * 1.2f;
    UpdatePosition();
    _targetZoom = _settings.maxZoom - 0.2f * range;
    SetTargetSmooth(0.35f);
    SetState(State::SETTLING);
}

void CameraController::StepFollowing()
{
    // Panning has no effect while locked, but zooming still works. If the subject is gone the
    // target stays put, and the lock lasts until another call changes the state.
    _targetLookAt = FollowTarget();
    _wasZooming = _gestures.isZooming();
    if (_gestures.isZooming())
        Zoom();
    else if (_targetZoom == _currentZoom)
        PullZoomIntoBounds();
    UpdatePosition();
}

void CameraController::StepFreely(InputState input)
{
    if (input == InputState::STARTED)
    {
        SetState(State::PAN_OR_ZOOM);
        // A touch halts any glide or focus on the spot, since nothing is left to ease towards.
        _targetLookAt = _currentLookAt;
        _gestures.TakePan();
        _smoothPan /= 10.0f;
    }
    else if (_gestures.isZooming())
    {
        SetState(State::PAN_OR_ZOOM);
    }
    else if (input == InputState::ENDED && _state == State::PAN_OR_ZOOM)
    {
        SetState(State::SETTLING);
        Pan(_settings.settleMultiplier);
        // Both rates are set, so the glide does not begin at the much faster rate of panning.
        _currentScrollSmooth = _targetScrollSmooth = SMOOTH_SETTLE;
        if (_wasZooming)
            PullZoomIntoBounds();
    }

    // IDLE is the one state here without a step, and the others in this last branch fall back to
    // it once UpdatePosition reports rest.
    if (_state == State::PAN_OR_ZOOM)
        StepGesture(input);
    else if (_state == State::LINEAR_MOVEMENT)
        StepLinearMovement();
    else if (_state != State::IDLE && UpdatePosition())
        SetState(State::IDLE);
}

void CameraController::StepGesture(InputState input)
{
    if (_gestures.isZooming())
    {
        // Clears the pan speed, so that no glide left from before the pinch follows it.
        _smoothPan = {};
        _targetScrollSmooth = SMOOTH_ZOOM;
        Zoom();
    }
    else
    {
        if (input == InputState::MOVE)
        {
            _targetScrollSmooth = SMOOTH_PAN;
            Pan(0);
        }
        // The wheel, and two fingers lifted together, end a zoom without any release.
        if (_wasZooming)
            PullZoomIntoBounds();
    }

    _wasZooming = _gestures.isZooming();
    UpdatePosition();
    // UpdatePosition has just stored the former look-at point, so this measures the movement of
    // this frame alone.
    if (glm::distance(_previousLookAt, _currentLookAt) >= kRestDistance)
        onPositionChanged.Raise(_currentCameraPosition);
}

void CameraController::StepLinearMovement()
{
    // The height is kept. Each frame covers a share of what remains, so at speed 5 a frame of 0.02
    // s covers a tenth and the movement slows towards the end.
    const Vec3 destination(_targetMovePos.x, _currentCameraPosition.y, _targetMovePos.z);
    _currentCameraPosition = Approach(_currentCameraPosition, destination, Time::deltaTime() * _movingSpeed);
    transform().SetPosition(_currentCameraPosition);
}

void CameraController::Pan(float inertia)
{
    Vec2 pan = _gestures.TakePan() / ScreenSize();
    const float pixels = glm::length(pan) * screenMagnitude();
    // A finger that has almost stopped clears the speed. Otherwise longer moves weigh more, up to
    // a quarter: with a smoothFactor of 0.5 cm, a move of 0.25 cm weighs 0.125.
    if (pixels < Utils::CmToPx(_settings.panStopThreshold))
        _smoothPan = {};
    else
        _smoothPan = Lerp(_smoothPan, pan, std::min(1.0f, pixels / Utils::CmToPx(_settings.smoothFactor)) * 0.25f);

    if (inertia > 0)
    {
        const Vec2 speed = glm::abs(_smoothPan * ScreenSize());
        // Too slow to glide on both axes: the target returns to the current point, so even the
        // easing still due is dropped.
        if (speed.x < _settings.panBrakeThreshold && speed.y < _settings.panBrakeThreshold)
        {
            pan = _smoothPan = {};
            _targetLookAt = _currentLookAt;
        }
        // The whole glide is added to the target at once and then eased: a speed of 0.01 of the
        // screen per frame, times 24, adds 0.24 of a screen.
        pan += _smoothPan * inertia;
    }

    const Vec2 extents = GroundExtents(1);
    const float verticalScrollFactor = _settings.camera->orthographic() ? extents.y / extents.x : 1;
    // The look-at point moves against the finger so that the ground moves with it, and further in
    // a wide view than in a close one.
    _targetLookAt -=
        (pan.x * _xDirection + verticalScrollFactor * pan.y * _yDirection) * _settings.scrollSpeed * _targetZoom;
}

void CameraController::Zoom()
{
    if (_gestures.zoomInput() == 0)
        return;
    const float old = _targetZoom;
    const float step = _gestures.zoomInput() * old * _settings.zoomSpeed;
    // Steps are proportional to the zoom, and positive input moves closer. At a limit of 40, a
    // step of -4 would give 44, so only 0.3 of it is applied, giving 41.2; repeated steps stop at
    // 44.
    _targetZoom = old - step;
    // Beyond a limit the zoom stretches like a rubber band.
    if (_targetZoom > _settings.maxZoom || _targetZoom < _settings.minZoom)
        _targetZoom = std::clamp(old - 0.3f * step, _settings.minZoom * 0.9f, _settings.maxZoom * 1.1f);

    // The ground under the pivot, as it will lie once the view has caught up with its targets.
    const Ray ray = _settings.camera->ScreenPointToRay(_gestures.zoomPivot());
    // Only a ray that points downwards meets the ground ahead of the camera.
    if (ray.direction.y < 0)
    {
        const Vec3 ground = ray.At((_currentLookAt.y - ray.origin.y) / ray.direction.y);
        // Keeps the pivot over the same ground: going from 20 to 18 moves the look-at point a
        // tenth of the way towards it.
        _targetLookAt += (ground - _currentLookAt) * (old - _targetZoom) / _currentZoom;
    }
    onZoomChanged.Raise(zoom());
}

void CameraController::PullZoomIntoBounds()
{
    _targetZoom = std::max(_settings.minZoom, std::min(_targetZoom, _settings.maxZoom));
}

bool CameraController::UpdatePosition()
{
    _targetLookAt = ClampedLookAt(_targetLookAt);
    _previousLookAt = _currentLookAt;
    _currentScrollSmooth = Approach(_currentScrollSmooth, _targetScrollSmooth, _time * 5);

    const float factor = _currentScrollSmooth * _time;
    _currentLookAt = Approach(_currentLookAt, _targetLookAt, factor);
    _currentZoom = Approach(_currentZoom, _targetZoom, factor);
    _currentInclination = Approach(_currentInclination, TargetInclination(), factor);

    const Vec3 heading(std::sin(_rotation * TAU), 0, std::cos(_rotation * TAU));
    const Vec3 viewDirection = Normalized(Lerp(-kUp, heading, _currentInclination));
    // The rotation must be set before the position, because DistanceToGround reads the new forward
    // direction. For an orthographic camera that distance keeps the height unchanged, and zooming
    // alters only its size.
    transform().SetRotation(LookRotation(viewDirection));
    const bool orthographic = _settings.camera->orthographic();
    _currentCameraPosition = _currentLookAt - viewDirection * (orthographic ? DistanceToGround() : _currentZoom);
    transform().SetPosition(_currentCameraPosition);
    if (orthographic)
    {
        _settings.camera->SetOrthographicSize(_currentZoom);
        if (_settings.childCamera)
            _settings.childCamera->SetOrthographicSize(_currentZoom);
    }

    // A held button counts as movement, so the state does not fall back to IDLE under a resting
    // finger.
    return !Runtime::Service<Input>().GetMouseButton(MouseButton::Left) &&
           glm::distance(_previousLookAt, _currentLookAt) < kRestDistance &&
           std::abs(_currentZoom - _targetZoom) < 0.01f;
}

void CameraController::UpdateShake()
{
    if (_shakeDuration <= 0)
        return;
    _shakeDuration -= Time::deltaTime();
    // The shake fades with the time left: at strength 0.2, half a second gives 0.1 units. The last
    // step has amplitude zero, which puts the camera back exactly.
    const float amplitude = _settings.shakeStrength * std::max(0.0f, _shakeDuration);
    transform().SetPosition(_currentCameraPosition + GameRandom().InsideUnitSphere() * amplitude);
}

void CameraController::UpdateAxes()
{
    _xDirection = Flattened(transform().right());
    _yDirection = Flattened(transform().up());
}

Vec3 CameraController::FollowTarget() const
{
    const std::optional<Vec3> point = _objectToFollow ? _objectToFollow() : std::nullopt;
    if (!point)
        return _targetLookAt;
    if (_state == State::FOLLOW)
        return *point;
    if (kTrackingRect.Contains(Vec2(_settings.camera->WorldToViewportPoint(*point))))
        return _targetLookAt;
    // Reached only when tracking a subject outside the inner rectangle; the target then creeps
    // towards it until it is back inside.
    return _targetLookAt + Normalized(*point - _targetLookAt) * kTrackingStep;
}

Vec3 CameraController::ClampedLookAt(const Vec3& point) const
{
    if (!_settings.camera->orthographic())
        return ClosestBoundsPoint(point);

    const Vec2 extents = GroundExtents(_settings.camera->orthographicSize());
    const Vec3 x = extents.x * _xDirection;
    const Vec3 y = extents.y * _yDirection;
    // Each corner outside the bounds shifts the whole plane, so later corners are tested where
    // earlier ones left it. With bounds ending at x = 50 and a half-width of 20, a point at 40 is
    // moved back to 30.
    ViewportPlane plane{point + x - y, point - x - y, point - x + y, point + x + y};
    for (const Vec3* corner : {&plane.topleft, &plane.topright, &plane.bottomright, &plane.bottomleft})
        plane.Translate(ClosestBoundsPoint(*corner) - *corner);
    return plane.center();
}

Vec3 CameraController::ClosestBoundsPoint(const Vec3& point) const
{
    Vec3 closest = point;
    float shortest = std::numeric_limits<float>::max();
    for (const Handle<Collider>& collider : _settings.bounds)
    {
        const Vec3 onCollider = collider->ClosestPoint(point);
        // Keeps the point's own height, so colliders are compared, and the view moved, only
        // horizontally. With no colliders the point comes back unchanged.
        const Vec3 candidate(onCollider.x, point.y, onCollider.z);
        if (const float distance = glm::distance(candidate, point); distance < shortest)
        {
            shortest = distance;
            closest = candidate;
        }
    }
    return closest;
}

float CameraController::CalculateTargetZoom(float size) const
{
    // A perspective camera keeps its present target, as `size` is an orthographic size. There is
    // no upper limit here.
    return _settings.camera->orthographic() ? std::max(_settings.minZoom, size) : _targetZoom;
}

// The view tilts towards the horizon only over the last stretch of zooming in.
float CameraController::TargetInclination() const
{
    // Halfway in, 0.5 to the eighth is 0.004, so hardly any tilt; at 0.9 it is already 0.43.
    return Lerp(_minInclination, _settings.maxInclination, std::pow(zoom(), 8.0f));
}

float CameraController::DistanceToGround() const
{
    // Requires a view that points below the horizon, as a level one would divide by zero.
    return (_currentCameraPosition.y - _currentLookAt.y) / -transform().forward().y;
}

Vec2 CameraController::GroundExtents(float size) const
{
    // The depth grows as the view flattens: size 10 at 16:9, looking down at 45 degrees, gives
    // 17.8 by 14.1.
    return {size * _settings.camera->aspect(), size / -transform().forward().y};
}

} // namespace Nimbo::UI
