/*
 * The two windows build on Panel's hooks: one schedules its own dismissal after it is shown, the
 * other looks up its context's text as a localization term. The fade tweens a canvas group's
 * alpha, and the badge button listens to its connector's dispatches.
 */
#include "ui/framework/Notices.h"

#include "platform/animation/Animation.h"
#include "platform/base/Log.h"
#include "platform/scene/Runtime.h"
#include "platform/services/Localization.h"
#include "platform/widgets/Canvas.h"
#include "platform/widgets/LocalizedText.h"

namespace Nimbo::UI {

void NotificationPanel::OnWake()
{
    Panel::OnWake();
    SetPriority(kImmediate);
}

void NotificationPanel::OnAfterShow()
{
    Invoke({*this, &Panel::Dismiss}, static_cast<float>(_showingTime));
}

void PopupWindow::ApplyContext(const PanelContext& context)
{
    const std::string term = context.text().value_or("");
    // An unknown term leaves the earlier message in place.
    if (Runtime::Service<Localization>().HasTerm(term))
        _localize.SetTerm(term);
    else
        Log::Warning("Localization term: {} doesn't exist!", term);
}

void CanvasGroupAppear::OnEnable()
{
    if (!_settings.appearOnEnable)
        return;
    // Set before the tween starts, so the object stays invisible during the delay and FadeTo reads
    // 0 as its start.
    object().GetOrAdd<CanvasGroup>().SetAlpha(0);
    FadeTo(1, _settings.delay);
}

void CanvasGroupAppear::FadeTo(float alpha, float delay)
{
    auto& group = object().GetOrAdd<CanvasGroup>();
    _fade.Start(*this, {group.alpha(), alpha, _settings.time, delay, Ease::InOutCubic},
                [&group](float value) { group.SetAlpha(value); });
}

void NotificationButton::Notify(bool on)
{
    if (_badge.icon)
        _badge.icon->SetActive(on);
    if (on && _badge.animation)
        _badge.animation->Play();
    // Listeners run before _notify changes, so they must use the argument: notified() still gives
    // the old state.
    if (on != _notify)
        onNotifyChanged.Raise(on);
    _notify = on;
}

void NotificationButton::OnConnect(BoolDispatch& connector)
{
    connector.onDispatch.Add(*this, &NotificationButton::Notify);
}

void NotificationButton::OnDisconnect(BoolDispatch& connector)
{
    connector.onDispatch.Remove(*this, &NotificationButton::Notify);
}

void NotificationButton::OnDisable()
{
    Notify(false);
    if (_badge.animation)
        _badge.animation->Rewind();
}

} // namespace Nimbo::UI
