/*
 * Turns loads, moods and prestige into text, bars and sprites. Most displays are written as soon
 * as a value arrives; the prestige progress is the exception, stored first and drawn in
 * OnLateUpdate. The Detail functions hold the part of IndicatorDelegate that does not depend on
 * its type.
 */
#include "ui/screens/Indicators.h"

#include "game/airport/airside/BaggageSorting.h"
#include "game/airport/terminal/PassengerTransporter.h"
#include "platform/animation/Animator.h"
#include "platform/base/RandomSource.h"
#include "platform/widgets/Canvas.h"
#include "ui/framework/MainCanvas.h"
#include "ui/framework/Trackers.h"

namespace Nimbo::UI {

void PassengerProviderIndicator::ShowPassengers(const Property& passengers)
{
    _capacityText.SetText(std::to_string(passengers.currentValue()));
}

void PropertyHandlerIndicator::OnPropertyValueChanged(const Property& load)
{
    if (_capacityProgressBar)
        _capacityProgressBar->SetProgress(load.progress());
    _text.SetText(std::to_string(load.currentValue()));
}

void PropertyHandlerIndicator::OnPropertyProgress(const Property& load)
{
    // Only the fraction of the current unit is shown: a fill of 3.25 gives 0.25. An exact 3 leaves
    // 0, which is drawn as a full bar because a unit has just been completed; a fill of 0 is drawn
    // full too.
    const float part = (load.fill() % resource::one).floatValue();
    _itemProgressBar.SetProgress(part == 0 ? 1 : part);
}

SceneObject* Detail::WorldCanvasObject()
{
    const Canvas* canvas = MainCanvas::worldCanvas();
    return canvas != nullptr ? &canvas->object() : nullptr;
}

void Detail::ShowIndicatorAt(SceneObject& indicator, SceneObject& anchor)
{
    // The anchor is set before the object is activated, so the tracker never starts on an old one.
    // An indicator without a tracker is simply activated.
    if (auto* tracker = indicator.Get<WorldSpaceTracker>())
        tracker->SetAnchor(&anchor);
    indicator.SetActive(true);
}

void PassengerProviderIndicatorDelegate::OnTransportArrive(const PassengerTransporter& transporter)
{
    // An arrival takes the same path as an exit, so the count is on show before the first
    // passenger leaves.
    OnPassengerExit(transporter.passengers());
}

void BaggageSortingIndicator::OnFacilityFillChanged(const BaggageSortingController& sorting)
{
    _text.SetText(std::to_string(sorting.facility().fill()));
}

void ManagerIndicator::Toggle()
{
    // Hides the whole button object. There is no way back to the vacant look, and a second call
    // changes nothing.
    _parts.button.object().SetActive(false);
    _parts.nameLabel.SetText(_name);
    _parts.portraitImage.SetSprite(_portrait);
}

void AgentMoodIndicator::Show(bool happy)
{
    const std::vector<Sprite>& faces = happy ? _happy : _angry;
    // A face is drawn at random from the chosen list; at() throws if that list is empty.
    _moodImage.SetSprite(faces.at(static_cast<std::size_t>(GameRandom().Range(0, static_cast<int>(faces.size())))));
    _animator.Play(kShowState);
    Invoke({object(), &SceneObject::Destroy}, kLifetime);
}

PrestigeIndicator::PrestigeIndicator(PrestigeConnector& connector, Button& button, StarProgressBar& stars,
                                     AbsProgressBar& nextPrestigeProgress)
    : ConnectorClient(connector), _button(button), _stars(stars), _nextPrestigeProgress(nextPrestigeProgress)
{}

void PrestigeIndicator::OnConnect(PrestigeConnector& connector)
{
    connector.onNextPrestigeProgress.Add(*this, &PrestigeIndicator::SetNextPrestigeProgress);
    connector.onPrestigeLevelChanged.Add(*this, &PrestigeIndicator::SetPrestigeLevel);
}

void PrestigeIndicator::OnLateUpdate()
{
    // The exchange empties the optional, so the bar is left alone until new progress comes. Values
    // of 0.2, 0.3 and 0.35 in one frame cause a single update, to 0.35.
    if (_nextProgress)
        _nextPrestigeProgress.SetProgress(*std::exchange(_nextProgress, std::nullopt));
}

void PrestigeIndicator::OnDisconnect(PrestigeConnector& connector)
{
    connector.onNextPrestigeProgress.Remove(*this, &PrestigeIndicator::SetNextPrestigeProgress);
    connector.onPrestigeLevelChanged.Remove(*this, &PrestigeIndicator::SetPrestigeLevel);
}

} // namespace Nimbo::UI
