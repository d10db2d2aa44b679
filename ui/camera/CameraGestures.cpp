/*
 * Turns a frame of mouse or touch input into a pan state, a pan position and a zoom amount with
 * its pivot. Read takes the touches when there are any and the mouse otherwise; both paths write
 * the same fields, which TakePan and the accessors hand out afterwards. Whether a pointer counts
 * is decided at its press and remembered until its next one.
 */
#include "ui/camera/CameraGestures.h"

#include "platform/input/Input.h"
#include "platform/render/Screen.h"
#include "platform/scene/Runtime.h"
#include "ui/framework/InputModule.h"

namespace Nimbo::UI {
namespace {

constexpr int kMousePointerId = -1;
constexpr float kPinchGain = 5;

} // namespace

CameraGestures::InputState CameraGestures::Read(bool allowWheel)
{
    const Input& input = Runtime::Service<Input>();
    return input.touches().empty() ? ReadMouse(input, allowWheel) : ReadTouches(input);
}

Vec2 CameraGestures::TakePan()
{
    return _currentInputPosition - std::exchange(_lastInputPosition, _currentInputPosition);
}

CameraGestures::InputState CameraGestures::ReadMouse(const Input& input, bool allowWheel)
{
    // The wheel is read before the validity check below, so it zooms without any button having
    // been pressed.
    _currentZoomInput = allowWheel ? input.mouseWheelAxis() : 0;
    _isZooming = _currentZoomInput != 0;
    if (_isZooming)
        _zoomPivot = input.mousePosition();

    bool& valid = _validFlags.back();
    if (input.GetMouseButtonDown(MouseButton::Left))
        valid = !InputModule::HasUIInput(kMousePointerId);
    if (!valid)
        return InputState::NONE;

    _currentInputPosition = input.mousePosition();
    if (input.GetMouseButtonDown(MouseButton::Left))
        return InputState::STARTED;
    if (input.GetMouseButton(MouseButton::Left))
        return InputState::MOVE;
    return input.GetMouseButtonUp(MouseButton::Left) ? InputState::ENDED : InputState::NONE;
}

CameraGestures::InputState CameraGestures::ReadTouches(const Input& input)
{
    const Touch* first = nullptr;
    const Touch* second = nullptr;
    for (const Touch& touch : input.touches())
    {
        // The id indexes _validFlags, so one outside 0 to 10 has to be skipped.
        if (touch.fingerId < 0 || touch.fingerId > kMaxFingerId)
            continue;
        bool& valid = _validFlags[touch.fingerId];
        if (touch.phase == TouchPhase::Began)
            valid = !InputModule::HasUIInput(touch.fingerId);
        // The first two valid touches in list order take part; a third changes nothing.
        if (valid && second == nullptr)
            (first == nullptr ? first : second) = &touch;
    }

    _isZooming = second != nullptr;
    _currentZoomInput = 0;
    if (first == nullptr)
        return InputState::NONE;

    // When the panning finger changes, the view must not jump to the new one.
    if (std::exchange(_panningPointerId, first->fingerId) != first->fingerId || _isZooming)
        _lastInputPosition = first->position;
    // During a pinch both positions are now equal, so TakePan returns zero and the view does not
    // pan.
    _currentInputPosition = first->position;

    if (_isZooming)
    {
        const Vec2 screen = Runtime::Service<Screen>().size();
        const Vec2 gap = first->position - second->position;
        // Taking each finger's movement off its position gives the gap of the frame before.
        const Vec2 previousGap = gap - (first->deltaPosition - second->deltaPosition);
        // Gaps are measured as fractions of the screen: fingers that spread sideways from 0.2 to
        // 0.3 of its width give 5 * 0.1 = 0.5.
        _currentZoomInput = kPinchGain * (glm::length(gap / screen) - glm::length(previousGap / screen));
        // The pivot is set only when a finger lands, so it stays put while the fingers move.
        if (first->phase == TouchPhase::Began || second->phase == TouchPhase::Began)
            _zoomPivot = (first->position + second->position) * 0.5f;
    }

    if (!_isZooming && first->phase == TouchPhase::Began)
        return InputState::STARTED;
    // A pinch ends only when both fingers are lifted in the same frame; with one still down it is
    // a MOVE.
    return first->isOver() && (!_isZooming || second->isOver()) ? InputState::ENDED : InputState::MOVE;
}

} // namespace Nimbo::UI
