/*
 * Takes a window through showing and dismissal. Show activates the object, applies the context and
 * raises onShow; both ways of dismissing end in Close, which raises onDismiss. Clips are timed
 * with Invoke: the end of the show clip starts the idle one, the end of the dismiss clip switches
 * the object off, and each direction cancels the other's pending call.
 */
#include "ui/framework/Panel.h"

#include "game/core/ObjectSpawner.h"
#include "platform/animation/Animation.h"
#include "platform/widgets/Canvas.h"
#include "platform/widgets/Graphic.h"

namespace Nimbo::UI {

void PanelAnimationSet::AddToAnimation(Animation& animation) const
{
    for (const AnimationClipPtr& clip : {showPanelClip, idleClip, dismissPanelClip})
    {
        if (clip)
            animation.AddClip(clip);
    }
}

float PanelAnimationSet::AnimateClip(Animation& animation, const AnimationClipPtr& clip)
{
    if (!clip)
        return 0;
    animation.SetClip(clip);
    animation.Play();
    return clip->length;
}

Panel::Panel(Settings settings) : _settings(std::move(settings))
{
    // Here and not on waking: a page may get listeners before it is first active, and this one must come first.
    onDismiss().Add(*this, &Panel::OnDismiss);
}

int Panel::CompareTo(const Panel& other) const
{
    // Priority 5 against 1 gives 0 - 1 = -1, so the higher one goes first. Subtracting the
    // priorities could overflow, as kImmediate is the largest int.
    return static_cast<int>(priority() < other.priority()) - static_cast<int>(priority() > other.priority());
}

void Panel::SetCover(Graphic& cover)
{
    _cover = &cover;
    SetAtRest(_shown && !(_animation && object().activeInHierarchy()));
}

void Panel::Show(PanelContext context)
{
    if (_shown)
    {
        if (context != _context)
        {
            // The hook runs before _context is replaced, so context() still gives the old one
            // there.
            OnContextChanged(_context, context);
            _context = context;
        }
        ApplyContext(context);
        return;
    }

    // Set before the hooks and events, so a nested Show only applies its context.
    _shown = true;
    _context = context;
    OnBeforeShow();
    Enable();
    ApplyContext(context);
    onShow().Raise(*this);
    if (_settings.autoUpdate && !_selfUpdate.isRunning() && object().activeInHierarchy())
        _selfUpdate = StartTask(SelfUpdate());
    OnAfterShow();
}

void Panel::Dismiss()
{
    Close(true);
}

void Panel::DismissImmediately()
{
    Close(false);
}

void Panel::RequestHints()
{
    OnHintsRequested();
    _events.onHintsEnable.Raise();
}

void Panel::OnWake()
{
    _animation = object().Get<Animation>();
    if (_animation)
        _settings.animationSet.AddToAnimation(*_animation);
    OnResolveDependencies();
}

void Panel::Enable()
{
    CancelInvoke({*this, &Panel::Disable});
    if (auto* group = object().Get<CanvasGroup>())
        group->SetBlocksRaycasts(true);
    // Must come before the test of _animation: the first activation wakes the panel, and OnWake is
    // what finds the animation.
    object().SetActive(true);
    if (_animation && object().activeInHierarchy())
        Invoke({*this, &Panel::AnimateIdle}, _settings.animationSet.AnimatePanelShow(*_animation));
    else
        SetAtRest(true);
}

void Panel::Close(bool animated)
{
    if (!std::exchange(_shown, false))
        return;
    _selfUpdate.Stop();
    CancelInvoke({*this, &Panel::AnimateIdle});
    SetAtRest(false);

    // Below a parent that is switched off, no clip would ever end.
    if (animated && _animation && object().activeInHierarchy())
    {
        object().GetOrAdd<CanvasGroup>().SetBlocksRaycasts(false);
        Invoke({*this, &Panel::Disable}, _settings.animationSet.AnimatePanelDismiss(*_animation));
    }
    else
    {
        Disable();
    }
    // Raised last, when Disable is already scheduled or done, so a listener may show the panel
    // again at once and Enable will cancel a pending Disable.
    onDismiss().Raise(*this);
}

void Panel::Disable()
{
    // A Disposer on the object takes the place of switching it off.
    if (auto* disposer = object().Get<Disposer>())
        disposer->Dispose();
    else
        object().SetActive(false);
}

void Panel::AnimateIdle()
{
    SetAtRest(true);
    _settings.animationSet.AnimatePanelIdle(*_animation);
}

// A card that moves or fades in or out shows what is behind it, or soon will.
void Panel::SetAtRest(bool atRest)
{
    if (_cover)
        _cover->SetOccludes(atRest);
}

Task Panel::SelfUpdate()
{
    while (_shown)
    {
        UpdateSelf();
        co_await Seconds(_settings.updateInterval);
    }
}

} // namespace Nimbo::UI
