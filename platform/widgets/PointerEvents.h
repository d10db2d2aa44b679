// What a component implements to hear of pointers, and how such events are sent.
#pragma once

#include "platform/base/Log.h"
#include "platform/input/Input.h"
#include "platform/scene/SceneObject.h"

namespace Nimbo {

// Touches are known by their finger ids, from 0 up.
inline constexpr int kMousePointerId = -1;

struct RaycastResult
{
    // Empty when nothing was hit.
    Handle<SceneObject> object;
    // From the camera's ray origin; 0 for the interface.
    float distance = 0;
};

// One finger or one mouse button. Handlers may write to it, for example to take a press over.
struct PointerEventData
{
    int pointerId = kMousePointerId;
    MouseButton button = MouseButton::Left;
    // In screen pixels.
    Vec2 position{};
    Vec2 delta{};
    Vec2 pressPosition{};
    Vec2 scrollDelta{};

    RaycastResult pointerCurrentRaycast;
    RaycastResult pointerPressRaycast;
    // The objects that handle the press and the drag.
    Handle<SceneObject> pointerPress;
    Handle<SceneObject> pointerDrag;
    // The object under the pointer, then its ancestors.
    std::vector<Handle<SceneObject>> hovered;
    bool pressed = false;
    bool eligibleForClick = false;
    bool dragging = false;
};

// Down, click, drag and scroll go to the nearest object at or above the hit that handles them.
struct IPointerDownHandler
{
    virtual ~IPointerDownHandler() = default;
    virtual void OnPointerDown(PointerEventData& event) = 0;
};

// Goes to the pressed object, wherever the pointer is. A drag of another object also ends the press.
struct IPointerUpHandler
{
    virtual ~IPointerUpHandler() = default;
    virtual void OnPointerUp(PointerEventData& event) = 0;
};

// Follows the up event when the pointer is still on the pressed object.
struct IPointerClickHandler
{
    virtual ~IPointerClickHandler() = default;
    virtual void OnPointerClick(PointerEventData& event) = 0;
};

struct IPointerEnterHandler
{
    virtual ~IPointerEnterHandler() = default;
    virtual void OnPointerEnter(PointerEventData& event) = 0;
};

// A finger that is lifted also exits, after its click.
struct IPointerExitHandler
{
    virtual ~IPointerExitHandler() = default;
    virtual void OnPointerExit(PointerEventData& event) = 0;
};

// The press was taken away, by the system or by another object.
struct ICancelHandler
{
    virtual ~ICancelHandler() = default;
    virtual void OnCancel(PointerEventData& event) = 0;
};

struct IDragHandler
{
    virtual ~IDragHandler() = default;
    // At the press, before it is known whether a drag will follow.
    virtual void OnPotentialDrag(PointerEventData& /*event*/) {}
    virtual void OnBeginDrag(PointerEventData& /*event*/) {}
    virtual void OnDrag(PointerEventData& event) = 0;
    virtual void OnEndDrag(PointerEventData& /*event*/) {}
};

struct IScrollHandler
{
    virtual ~IScrollHandler() = default;
    virtual void OnScroll(PointerEventData& event) = 0;
};

// The nearest object at or above `object` with a running component that implements Handler.
template <class Handler>
SceneObject* FindPointerHandler(SceneObject* object)
{
    for (; object != nullptr; object = object->parent())
    {
        for (const Component* component : object->GetAll<Component>())
        {
            if (component->isActiveAndEnabled() && dynamic_cast<const Handler*>(component) != nullptr)
                return object;
        }
    }
    return nullptr;
}

// Calls every running handler on the object, which may be null. What a handler throws is logged.
template <class Handler>
void SendPointerEvent(SceneObject* object, void (Handler::*method)(PointerEventData&), PointerEventData& event)
{
    if (object == nullptr)
        return;
    for (Component* component : object->GetAll<Component>())
    {
        if (auto* handler = dynamic_cast<Handler*>(component); handler != nullptr && component->isActiveAndEnabled())
            RunGuarded([&] { (handler->*method)(event); });
    }
}

// Sends to the nearest handler at or above the object, and answers which object that was.
template <class Handler>
SceneObject* BubblePointerEvent(SceneObject* object, void (Handler::*method)(PointerEventData&),
                                PointerEventData& event)
{
    SceneObject* handler = FindPointerHandler<Handler>(object);
    SendPointerEvent(handler, method, event);
    return handler;
}

} // namespace Nimbo
