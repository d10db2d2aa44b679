/*
 * Raises events for pointer input, the back key and turns of the device, and answers questions
 * about a pointer by its id. The events and the input are looked up as Runtime services, so the
 * static methods need no instance of the module. Process drives the pointer and key events in each
 * call, while OnUpdate watches the orientation.
 */
#include "ui/framework/InputModule.h"

#include "platform/scene/Runtime.h"
#include "platform/widgets/RectTransform.h"

namespace Nimbo::UI {
namespace {

const Input& CurrentInput()
{
    return Runtime::Service<Input>();
}

Touch TouchOf(int fingerId)
{
    const Touch* touch = CurrentInput().FindTouch(fingerId);
    return touch != nullptr ? *touch : Touch();
}

bool IsInterface(const Handle<SceneObject>& object)
{
    // A RectTransform is what tells an element of the interface from an object in the world.
    return object && object->Get<RectTransform>() != nullptr;
}

void PublishMouse(const Input& input, const InputModule::Events& events)
{
    // At most one event goes out for the mouse in a frame, and a press comes before the rest.
    if (input.GetMouseButtonDown(MouseButton::Left))
        events.onInputStart.Raise(kMousePointerId);
    else if (input.GetMouseButton(MouseButton::Left))
        events.onInput.Raise(kMousePointerId);
    else if (input.GetMouseButtonUp(MouseButton::Left))
        events.onInputEnd.Raise(kMousePointerId, false);
}

void PublishTouch(const Touch& touch, const InputModule::Events& events)
{
    if (touch.phase == TouchPhase::Began)
        events.onInputStart.Raise(touch.fingerId);
    else if (touch.phase == TouchPhase::Moved)
        events.onInput.Raise(touch.fingerId);
    else if (touch.isOver())
        events.onInputEnd.Raise(touch.fingerId, touch.phase == TouchPhase::Canceled);
}

} // namespace

InputModule::Events& InputModule::events()
{
    return Runtime::Service<Events>();
}

InputModule* InputModule::instance()
{
    // The cast yields null when the current module is of another type.
    return dynamic_cast<InputModule*>(Runtime::Service<EventSystem>().currentInputModule());
}

bool InputModule::HasInput()
{
    return !CurrentInput().touches().empty() || CurrentInput().GetMouseButton(MouseButton::Left);
}

bool InputModule::HasUIInput(int pointerId)
{
    const PointerEventData* pointer = GetPointerData(pointerId);
    // The pressed and dragged objects count as well, so a drag that began on a panel still belongs
    // to the interface after sliding off it.
    return pointer != nullptr && (IsInterface(pointer->pointerPress) || IsInterface(pointer->pointerDrag) ||
                                  IsInterface(pointer->pointerCurrentRaycast.object));
}

Vec2 InputModule::GetPosition(int pointerId)
{
    return pointerId == kMousePointerId ? CurrentInput().mousePosition() : TouchOf(pointerId).position;
}

float InputModule::GetPressure(int pointerId)
{
    return pointerId == kMousePointerId ? 1 : TouchOf(pointerId).pressure;
}

bool InputModule::GetInputPressed(int pointerId)
{
    return pointerId == kMousePointerId ? CurrentInput().GetMouseButton(MouseButton::Left)
                                        : !TouchOf(pointerId).isOver();
}

bool InputModule::GetInputUp(int pointerId)
{
    // A touch that the system canceled is not an up, although GetInputPressed no longer reports it
    // as pressed.
    return pointerId == kMousePointerId ? CurrentInput().GetMouseButtonUp(MouseButton::Left)
                                        : TouchOf(pointerId).phase == TouchPhase::Ended;
}

PointerEventData* InputModule::GetPointerData(int pointerId, bool create)
{
    StandardInputModule* module = Runtime::Service<EventSystem>().currentInputModule();
    // Callers have to check for null, as there may be no current module.
    return module != nullptr ? module->FindPointerData(pointerId, create) : nullptr;
}

void InputModule::Process()
{
    // This goes first so that a press handler that subscribes now still receives this frame's
    // onInputStart, and so that a click reaches a ClickableComponent before onInputEnd makes it
    // release the pointer.
    StandardInputModule::Process();

    const Input& input = CurrentInput();
    // The mouse is silent while there are touches, so a gesture is not published under two ids.
    if (input.touches().empty())
        RunGuarded([&] { PublishMouse(input, events()); });
    for (const Touch& touch : input.touches())
        RunGuarded([&] { PublishTouch(touch, events()); });
    if (!_paused && (input.GetKeyDown(Key::Escape) || input.GetKeyDown(Key::Q)))
        events().onBackPressed.Raise();
}

void InputModule::OnWake()
{
    // Recording the starting orientation keeps the first update from reporting it as a change.
    _orientation = CurrentInput().deviceOrientation();
}

void InputModule::OnUpdate()
{
    const DeviceOrientation now = CurrentInput().deviceOrientation();
    // Other orientations are not stored: turning from LandscapeLeft to portrait and back raises
    // nothing, while ending in LandscapeRight raises one event.
    if (now == _orientation || (now != DeviceOrientation::LandscapeLeft && now != DeviceOrientation::LandscapeRight))
        return;
    _orientation = now;
    events().onOrientationChange.Raise(now);
}

} // namespace Nimbo::UI
