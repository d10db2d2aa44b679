// A sign that asks for a tap and takes it, and the component that opens one over something.
#pragma once

#include "game/core/PrefabInstantiator.h"
#include "platform/widgets/PointerEvents.h"
#include "ui/framework/Panel.h"

namespace Nimbo {
class Disposer;
}

namespace Nimbo::UI {

class Pointer final : public MonoInvoker, public IPointerClickHandler
{
public:
    enum class State
    {
        None,
        Shown,
        Dismissing
    };

    struct Events
    {
        Event<> onShow;
        Event<> onDismiss;
    };

    // The clips play only when its object has an Animation.
    explicit Pointer(PanelAnimationSet animationSet = {}) : _animationSet(std::move(animationSet)) {}

    bool shown() const { return _state == State::Shown; }
    Event<>& onShow() { return _events.onShow; }
    Event<>& onDismiss() { return _events.onDismiss; }

    void Show();
    void Enable();
    void Dismiss();
    void Disable();

    // It is forgotten when the pointer has gone. A click calls it once, however often it was added.
    void AddClickCallback(const Action& listener);
    void OnPointerClick(PointerEventData& event) override;

private:
    void OnWake() override;
    void OnEnable() override;
    void OnDisable() override;
    void AnimateIdle() { _animationSet.AnimatePanelIdle(*_animation); }

    PanelAnimationSet _animationSet;
    Events _events;
    Event<> _clickCallback;
    Handle<Animation> _animation;
    Handle<Disposer> _disposer;
    State _state = State::None;
};

// The pointer is made when it is first opened: under `parent`, or else under the anchor.
class PointerOpener final : public PrefabInstantiator<Pointer>
{
public:
    explicit PointerOpener(Template<Pointer> prefab, SceneObject* anchor = nullptr, SceneObject* parent = nullptr)
        : PrefabInstantiator(std::move(prefab), parent), _position(anchor)
    {}

    // A click on a pointer that was opened without a callback.
    Event<> defaultClick;

    Pointer::Events& events() { return _events; }
    SceneObject* anchor() const { return _position.get(); }
    void SetAnchor(SceneObject* anchor) { _position = anchor; }
    bool isOpen() { return isInstantiated() && GetInstance()->shown(); }

    // These have different names so that each can be bound to an event. Open does nothing at an inactive anchor.
    void Open();
    // At the opener's own position when none is given.
    void OpenWith(const Action& callback, std::optional<Vec3> position = std::nullopt);
    void OpenAfter(float delay) { StartTask(WaitAndOpen(this, delay)); }
    // Once a window that has just been opened is laid out.
    void OpenLazy();
    void Dismiss();

private:
    SceneObject* defaultParent() const override { return _position.get(); }
    void OnInstanceCreated(Pointer& pointer) override;

    void OpenAt(std::optional<Vec3> position, const Action& callback);
    void RaiseDefaultClick() const { defaultClick.Raise(); }
    static Task WaitAndOpen(PointerOpener* opener, float delay);

    Handle<SceneObject> _position;
    Pointer::Events _events;
};

} // namespace Nimbo::UI
