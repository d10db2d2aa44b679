/*
 * Once per input event of the runtime, the current module turns touches and mouse buttons into
 * pointer events. Each pointer is first moved, which finds the object under it, then hovered, and
 * then pressed or dragged, and finally released; its PointerEventData carries the state from frame
 * to frame. Interface graphics are tried before colliders in the world. Later steps rely on what
 * earlier ones stored, so their order matters.
 */
#include "platform/widgets/EventSystem.h"

#include "platform/render/Camera.h"
#include "platform/render/Collider.h"
#include "platform/render/Screen.h"
#include "platform/scene/Runtime.h"
#include "platform/widgets/Canvas.h"
#include "platform/widgets/Graphic.h"

#include <algorithm>

namespace Nimbo {
namespace {

bool IsHit(const Canvas::Item& item, Vec2 screenPosition)
{
    const ScreenPlacement& placement = item.placement;
    // The clip is compared in screen pixels, but the rectangle in the element's own units, hence
    // ToLocal. A margin of 10 makes a target 100 units wide react over 120.
    return item.graphic->raycastTarget() && placement.blocksRaycasts && placement.clip.Contains(screenPosition) &&
           Insets::All(-item.graphic->raycastMargin()).Shrink(item.rect).Contains(placement.ToLocal(screenPosition));
}

bool HasWandered(const PointerEventData& pointer)
{
    return glm::distance(pointer.position, pointer.pressPosition) >= EventSystem::DragThreshold();
}

// A pointer that is held still stays on what it pressed, though a button shrinks under it or a vehicle drives on.
bool StaysOnPressedObject(const PointerEventData& pointer)
{
    const SceneObject* pressed = pointer.pointerPressRaycast.object.get();
    if (!pointer.pressed || pointer.dragging || pressed == nullptr || !pressed->activeInHierarchy() ||
        HasWandered(pointer))
        return false;
    // An object without a placement, such as a collider in the world, keeps the pointer; one on a
    // canvas loses it once its branch lets pointers through.
    const std::optional<ScreenPlacement> placement = Canvas::PlacementOf(*pressed);
    return !placement || placement->blocksRaycasts;
}

void MoveTo(PointerEventData& pointer, Vec2 position)
{
    // The delta needs the old position, and the check for staying on the pressed object needs the
    // new one, so these lines cannot be swapped.
    pointer.delta = position - pointer.position;
    pointer.position = position;
    pointer.pointerCurrentRaycast =
        StaysOnPressedObject(pointer) ? pointer.pointerPressRaycast : EventSystem::Raycast(position);
}

// Treats the target and all its ancestors as hovered and notifies only the difference. Moving
// between two buttons of one panel sends an exit to the first and an enter to the second, but
// nothing to the panel. A null target leaves everything.
void Hover(PointerEventData& pointer, SceneObject* target)
{
    std::vector<Handle<SceneObject>> now;
    for (SceneObject* object = target; object != nullptr; object = object->parent())
        now.emplace_back(object);
    // The new chain is stored before any handler runs, so handlers already see it in the event
    // data.
    const std::vector<Handle<SceneObject>> before = std::exchange(pointer.hovered, now);

    for (const Handle<SceneObject>& object : before)
    {
        if (std::ranges::count(now, object) == 0)
            SendPointerEvent(object.get(), &IPointerExitHandler::OnPointerExit, pointer);
    }
    for (const Handle<SceneObject>& object : now)
    {
        if (std::ranges::count(before, object) == 0)
            SendPointerEvent(object.get(), &IPointerEnterHandler::OnPointerEnter, pointer);
    }
}

void Press(PointerEventData& pointer)
{
    SceneObject* hit = pointer.pointerCurrentRaycast.object.get();
    pointer.pressed = true;
    pointer.eligibleForClick = true;
    pointer.dragging = false;
    // Drops the jump from wherever this pointer was last seen, which would otherwise count as
    // movement.
    pointer.delta = {};
    pointer.pressPosition = pointer.position;
    pointer.pointerPressRaycast = pointer.pointerCurrentRaycast;

    SceneObject* handler = BubblePointerEvent(hit, &IPointerDownHandler::OnPointerDown, pointer);
    SceneObject* clickable = FindPointerHandler<IPointerClickHandler>(hit);
    // Something that only wants clicks, such as a link, still gets them inside something that wants presses.
    const bool clickableIsNearer = clickable != nullptr && (handler == nullptr || clickable->IsWithin(*handler));
    // Release sends the up event to this object, and a click only if the pointer is still over it.
    pointer.pointerPress = clickableIsNearer ? clickable : handler;
    pointer.pointerDrag = BubblePointerEvent(hit, &IDragHandler::OnPotentialDrag, pointer);
}

void Drag(PointerEventData& pointer)
{
    // Movement counts from the press until the threshold is passed once; after that even one pixel
    // is reported, but a pointer at rest sends nothing.
    if (!pointer.pointerDrag || pointer.delta == Vec2(0) || (!pointer.dragging && !HasWandered(pointer)))
        return;
    if (!std::exchange(pointer.dragging, true))
    {
        // Dragging a list by one of its buttons ends the button's press without a click. An object
        // that takes both the press and the drag keeps its press, and can still be clicked on
        // release.
        if (pointer.pointerPress != pointer.pointerDrag)
        {
            SendPointerEvent(pointer.pointerPress.get(), &IPointerUpHandler::OnPointerUp, pointer);
            pointer.pointerPress = nullptr;
            pointer.eligibleForClick = false;
        }
        SendPointerEvent(pointer.pointerDrag.get(), &IDragHandler::OnBeginDrag, pointer);
    }
    SendPointerEvent(pointer.pointerDrag.get(), &IDragHandler::OnDrag, pointer);
}

void Release(PointerEventData& pointer, bool canceled)
{
    SceneObject* pressed = pointer.pointerPress.get();
    // The up event comes first, then either the cancel or the click, and the end of a drag last.
    SendPointerEvent(pressed, &IPointerUpHandler::OnPointerUp, pointer);
    if (canceled)
        SendPointerEvent(pressed, &ICancelHandler::OnCancel, pointer);
    else if (pointer.eligibleForClick &&
             FindPointerHandler<IPointerClickHandler>(pointer.pointerCurrentRaycast.object.get()) == pressed)
        SendPointerEvent(pressed, &IPointerClickHandler::OnPointerClick, pointer);
    if (pointer.dragging)
        SendPointerEvent(pointer.pointerDrag.get(), &IDragHandler::OnEndDrag, pointer);

    // Cleared only after the events, so that their handlers can still read the state of the press.
    pointer.pressed = false;
    pointer.eligibleForClick = false;
    pointer.dragging = false;
    pointer.pointerPress = nullptr;
    pointer.pointerDrag = nullptr;
}

} // namespace

void StandardInputModule::Process()
{
    const Input& input = Runtime::Service<Input>();
    // Release clears `pressed` but leaves the entry, so a lifted finger can be looked up until the
    // next pass begins here.
    std::erase_if(_touches, [](const auto& entry) { return !entry.second.pressed; });
    for (const Touch& touch : input.touches())
        ProcessTouch(touch);
    // A button that is still held must be seen to its release, whatever the fingers do.
    if (input.touches().empty() || std::ranges::any_of(_mouse, &PointerEventData::pressed))
        ProcessMouse(input);
}

PointerEventData* StandardInputModule::FindPointerData(int pointerId, bool create)
{
    if (pointerId == kMousePointerId)
        return &_mouse.front();
    if (const auto found = _touches.find(pointerId); found != _touches.end())
        return &found->second;
    if (!create)
        return nullptr;

    // A map does not move its entries, so the returned pointer stays good until Process erases
    // this one.
    PointerEventData& pointer = _touches[pointerId];
    pointer.pointerId = pointerId;
    if (const Touch* touch = Runtime::Service<Input>().FindTouch(pointerId))
        MoveTo(pointer, touch->position);
    return &pointer;
}

void StandardInputModule::OnEnable()
{
    Runtime::Service<EventSystem>().AddModule(*this);
}

void StandardInputModule::OnDisable()
{
    Runtime::Service<EventSystem>().RemoveModule(*this);
}

void StandardInputModule::ProcessTouch(const Touch& touch)
{
    PointerEventData& pointer = _touches[touch.fingerId];
    pointer.pointerId = touch.fingerId;
    MoveTo(pointer, touch.position);
    Hover(pointer, pointer.pointerCurrentRaycast.object.get());
    if (touch.phase == TouchPhase::Began)
        Press(pointer);
    else
        Drag(pointer);

    if (touch.isOver())
    {
        Release(pointer, touch.phase == TouchPhase::Canceled);
        // A lifted finger is no longer over anything, unlike a mouse, so whatever it hovered gets
        // its exit now.
        Hover(pointer, nullptr);
    }
}

void StandardInputModule::ProcessMouse(const Input& input)
{
    for (const MouseButton button : {MouseButton::Left, MouseButton::Right, MouseButton::Middle})
    {
        PointerEventData& pointer = _mouse.at(static_cast<std::size_t>(button));
        const bool wentDown = input.GetMouseButtonDown(button);
        // Only the left button's pointer follows the mouse all the time and hovers; the others are
        // updated just from press to release.
        if (button != MouseButton::Left && !wentDown && !pointer.pressed)
            continue;
        pointer.button = button;
        MoveTo(pointer, input.mousePosition());
        if (button == MouseButton::Left)
            Hover(pointer, pointer.pointerCurrentRaycast.object.get());

        if (wentDown)
            Press(pointer);
        else
            Drag(pointer);
        // Checked after the press, so a button that goes down and up within one frame still gets
        // both events.
        if (pointer.pressed && !input.GetMouseButton(button))
            Release(pointer, false);
    }

    PointerEventData& mouse = _mouse.front();
    mouse.scrollDelta = input.mouseScrollDelta();
    if (mouse.scrollDelta != Vec2(0))
        BubblePointerEvent(mouse.pointerCurrentRaycast.object.get(), &IScrollHandler::OnScroll, mouse);
}

EventSystem::EventSystem()
{
    // The module is looked up on each event, so enabling or disabling one takes effect at the
    // next.
    Runtime::current().onInput.Add(*this, [this] {
        if (StandardInputModule* module = currentInputModule())
            module->Process();
    });
}

void EventSystem::RemoveModule(const StandardInputModule& module)
{
    // Also drops handles whose module is gone. If A and then B were enabled, removing B makes A
    // current again.
    std::erase_if(_modules, [&](const auto& listed) { return !listed || listed == &module; });
}

RaycastResult EventSystem::Raycast(Vec2 screenPosition)
{
    if (!Rect{{}, Runtime::Service<Screen>().size()}.Contains(screenPosition))
        return {};

    std::vector<Canvas::Item> items;
    for (const Handle<Canvas>& canvas : Runtime::Service<CanvasList>().backToFront())
        canvas->CollectItems(items);
    // Items are listed from back to front, so the search runs backwards and stops at the frontmost
    // hit.
    const auto front =
        std::find_if(items.rbegin(), items.rend(), [&](const auto& item) { return IsHit(item, screenPosition); });
    if (front != items.rend())
        return {&front->graphic->object()};

    if (const Camera* camera = Camera::Main())
    {
        if (const auto hit = Runtime::Service<Physics>().Raycast(camera->ScreenPointToRay(screenPosition)))
            return {&hit->collider->object(), hit->distance};
    }
    return {};
}

float EventSystem::DragThreshold()
{
    constexpr float kLeastPixels = 8;
    constexpr float kInches = 0.06f;
    // At 100 dpi the inches give 6 pixels, so the least of 8 applies; at 400 dpi the threshold is
    // 24.
    return std::max(kLeastPixels, Runtime::Service<Screen>().dpi() * kInches);
}

} // namespace Nimbo
