/*
 * A Pointer moves from None to Shown, then through Dismissing back to None, with the lengths of
 * its clips deciding when the next step is invoked. A PointerOpener makes the pointer on demand,
 * gives it the click callback and shows it. It passes the pointer's events on as its own, so
 * others can subscribe before any pointer exists.
 */
#include "ui/screens/Pointer.h"

#include "game/core/ObjectSpawner.h"
#include "platform/animation/Animation.h"
#include "ui/framework/MainCanvas.h"

namespace Nimbo::UI {
namespace {

constexpr float kHeightAboveOpener = 5;
constexpr int kLazyFrames = 3;

Task OpenInAFewFrames(Handle<PointerOpener> opener)
{
    for (int frame = 0; frame < kLazyFrames; ++frame)
        co_await NextFrame();
    // The opener may have been destroyed during the wait, so the handle is tested again.
    if (opener)
        opener->Open();
}

} // namespace

void Pointer::Show()
{
    if (!shown())
        Enable();
}

void Pointer::Enable()
{
    // A dismissal may still have its Disable pending, which would remove the pointer just shown.
    CancelInvoke({*this, &Pointer::Disable});
    const bool wasShown = shown();
    // A listener of onShow may dismiss it again.
    _state = State::Shown;
    // Activating the object runs OnEnable by itself. One that is already active, as during a
    // dismissal, needs the call by hand.
    if (!object().activeSelf())
        object().SetActive(true);
    else if (!wasShown && isActiveAndEnabled())
        OnEnable();
}

void Pointer::Dismiss()
{
    if (!shown())
        return;
    _state = State::Dismissing;
    // Otherwise a pending idle clip could cut into the dismissal.
    CancelInvoke({*this, &Pointer::AnimateIdle});
    if (_animation && object().activeInHierarchy())
        Invoke({*this, &Pointer::Disable}, _animationSet.AnimatePanelDismiss(*_animation));
    else
        Disable();
    // Raised when the dismissal begins; the clip may still be playing.
    _events.onDismiss.Raise();
}

void Pointer::Disable()
{
    if (_disposer)
        _disposer->Dispose();
    else
        object().SetActive(false);
    // Cleared so that a pointer used again does not call the listeners of its last opening.
    _clickCallback.RemoveAll();
    _state = State::None;
}

void Pointer::AddClickCallback(const Action& listener)
{
    // Removing first keeps a single entry for each listener.
    _clickCallback.Remove(listener);
    _clickCallback.Add(listener);
}

void Pointer::OnPointerClick(PointerEventData& /*event*/)
{
    _clickCallback.Raise();
}

void Pointer::OnWake()
{
    _animation = object().Get<Animation>();
    if (_animation)
        _animationSet.AddToAnimation(*_animation);
    _disposer = object().Get<Disposer>();
}

void Pointer::OnEnable()
{
    // A new pointer is active before it is asked to show, and must not announce itself twice.
    if (!shown())
        return;
    if (_animation)
        Invoke({*this, &Pointer::AnimateIdle}, _animationSet.AnimatePanelShow(*_animation));
    _events.onShow.Raise();
}

void Pointer::OnDisable()
{
    // The object is still active itself, so it was a parent that was switched off in
    // mid-dismissal, and the pointer is finished at once. When Disable deactivates the object,
    // activeSelf is already false, so it is not run twice.
    if (_state == State::Dismissing && object().activeSelf())
        Disable();
}

void PointerOpener::Open()
{
    if (_position && !_position->activeInHierarchy())
        return;
    // Stays empty when there is a parent but no anchor; no position is then passed on to the
    // instantiator.
    std::optional<Vec3> position;
    if (_position)
        position = _position->transform().position();
    else if (parent() == nullptr)
        position = transform().position() + kUp * kHeightAboveOpener;
    OpenAt(position, {*this, &PointerOpener::RaiseDefaultClick});
}

void PointerOpener::OpenWith(const Action& callback, std::optional<Vec3> position)
{
    OpenAt(position.value_or(transform().position()), callback);
}

void PointerOpener::OpenLazy()
{
    MainCanvas::StartUICoroutine(OpenInAFewFrames(this));
}

void PointerOpener::Dismiss()
{
    if (isInstantiated())
        GetInstance()->Dismiss();
}

void PointerOpener::OnInstanceCreated(Pointer& pointer)
{
    pointer.onShow().Add(*this, [this] { _events.onShow.Raise(); });
    pointer.onDismiss().Add(*this, [this] { _events.onDismiss.Raise(); });
}

void PointerOpener::OpenAt(std::optional<Vec3> position, const Action& callback)
{
    Pointer* pointer = GetInstance(position);
    if (pointer == nullptr)
        return;
    // Added even if the pointer is already shown, in which case Show does nothing.
    pointer->AddClickCallback(callback);
    pointer->Show();
}

Task PointerOpener::WaitAndOpen(PointerOpener* opener, float delay)
{
    co_await Seconds(delay);
    opener->Open();
}

} // namespace Nimbo::UI
