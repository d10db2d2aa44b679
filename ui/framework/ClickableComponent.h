// Everything that answers taps and long presses: held buttons and things in the world.
#pragma once

#include "game/core/MonoInvoker.h"
#include "platform/widgets/PointerEvents.h"

namespace Nimbo::UI {

using PointerEvent = Event<PointerEventData&>;
using PositionEvent = Event<const Vec3&>;

// All clickables together track one pointer: a second finger is ignored, and the mouse always takes over.
class ClickableComponent : public MonoInvoker,
                           public IPointerClickHandler,
                           public IPointerDownHandler,
                           public IPointerUpHandler,
                           public IPointerExitHandler,
                           public ICancelHandler
{
public:
    enum class LongClickState
    {
        NONE,
        WAITING,
        STARTED,
        DETECTED
    };

    static constexpr float LONG_CLICK_TIME = 0.6f;
    static constexpr float LONG_CLICK_START_TIME = 0.2f;
    // A started press that is this hard is a long click at once.
    static constexpr float LONG_CLICK_PRESSURE = 3;

    // After a click that it handled.
    Event<ClickableComponent&> onClickDelegate;

    // While it is not, presses and clicks go on to its ancestors.
    bool interactable() const { return _interactable; }
    void SetInteractable(bool interactable);

    static bool isDetectingLongClick();
    static int trackedPointerId();
    static Vec2 trackedPosition();

    void OnPointerClick(PointerEventData& event) override;
    void OnPointerDown(PointerEventData& event) override;
    void OnPointerUp(PointerEventData& /*event*/) override {}
    void OnPointerExit(PointerEventData& event) override;
    void OnCancel(PointerEventData& event) override;

protected:
    // Overrides of these two call the base.
    void OnWake() override;
    void OnDisable() override;

    virtual void OnInteractableStateChanged(bool /*interactable*/) {}
    // False passes the click on to the ancestors.
    virtual bool OnClick(PointerEventData& event) = 0;
    virtual void OnPointerInteraction() {}
    virtual void OnBeforeLongClick() {}
    virtual bool OnLongClick(PointerEventData& /*event*/) { return false; }
    virtual void OnCancelLongClick() {}
    virtual void OnLongClickEnded() {}
    virtual void OnInputStart(int /*pointerId*/) {}
    virtual void OnInput(int pointerId);
    virtual void OnInputToleranceExceeded(int pointerId);
    virtual void OnInputEnd(int pointerId, bool canceled);
    virtual float GetLongClickTime() const { return LONG_CLICK_TIME; }

    // Whether this component took that pointer's press.
    bool IsTracking(int pointerId) const;

private:
    void StartLongPress();
    void CheckLongPress();
    void CancelLongPress();
    void CancelSteps();
    void ReleasePointer();
    void StopListening();

    bool _interactable = true;
    bool _cancelOnPointerExit = false;
    float _tolerance = 0;
};

// Repeats the click of the button on its object, ever faster, for as long as it is held.
class ButtonAccelerator final : public ClickableComponent
{
private:
    bool OnClick(PointerEventData& /*event*/) override { return true; }
    bool OnLongClick(PointerEventData& event) override;
    void OnLongClickEnded() override { _repeating.Stop(); }
    Task Repeat();

    TaskHandle _repeating;
};

// Makes an object in the world clickable.
class GameObjectClickHandler final : public ClickableComponent
{
public:
    enum class Mode
    {
        // Through a collider on the object or below it.
        Default,
        // Within a radius of the object. It needs some collider behind it, such as the ground.
        NoCollider
    };

    explicit GameObjectClickHandler(Mode mode = Mode::Default, float clickRadius = 0)
        : _mode(mode), _clickRadius(clickRadius)
    {}

    PointerEvent onClick;
    PointerEvent onLongClick;

private:
    void OnEnable() override;
    void OnDisable() override;
    bool OnClick(PointerEventData& event) override;
    bool OnLongClick(PointerEventData& event) override;
    void OnInputEnd(int pointerId, bool canceled) override;

    void TakePointerOver(int pointerId);
    bool IsEligible(const PointerEventData& pointer) const;

    Mode _mode;
    float _clickRadius;
};

} // namespace Nimbo::UI
