/*
 * Keeps the HUD button and the detail window in step with an aircraft's turnaround. A status event
 * hands the button an AircraftInfo, whose picture and figures it shows and then polls four times a
 * second while enabled. The window takes its aircraft either from that button or from a stand,
 * locks the camera on the stand and rewrites its figures at each update. Both hold the aircraft by
 * shared pointer, so it stays alive while they read it. The window closes itself when there is no
 * aircraft or when the one shown is sent off.
 */
#include "ui/screens/AircraftScreens.h"

#include "game/airport/airside/AircraftGateController.h"
#include "game/airport/airside/AircraftStand.h"
#include "game/airport/navigation/AircraftController.h"
#include "game/config/ResourceKind.h"
#include "game/core/Utils.h"
#include "ui/camera/CameraController.h"
#include "ui/framework/ProgressBars.h"

#include <cctype>
#include <cmath>

namespace Nimbo::UI {
namespace {

std::string MinutesAndSeconds(TimeSpan span)
{
    return FormatTimeSpan(span, "mm'm 'ss's'");
}

std::string UpperCase(std::string text)
{
    // Works byte by byte. The parameter is an unsigned char because std::toupper is undefined for
    // negative values other than EOF, which a plain char can yield for non-ASCII text.
    std::ranges::transform(text, text.begin(), [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    return text;
}

void DisplayProperty(const AircraftPropertiesPanel::PropertyRow& row, const Property* property)
{
    // The row is switched both ways, so one hidden for the last aircraft comes back for the next
    // that has the property.
    row.root.SetActive(property != nullptr);
    if (property == nullptr)
        return;
    row.count.SetText(FormatText("{0}/{1}", property->currentValue(), property->targetValue()));
    row.completeIcon.SetActive(property->isCompleted());
}

} // namespace

// Null hides the button and leaves its picture and texts as they were. Otherwise they are filled
// in before the object is activated, so it does not appear with old contents.
void AircraftStatusButton::Display(AircraftInfo* info)
{
    _aircraftInfo = info;
    _aircraft = info != nullptr ? info->aircraft : nullptr;
    if (_aircraft)
    {
        _parts.aircraftImage.SetSprite(_aircraft->config().icon());
        RefreshStats();
    }
    object().SetActive(info != nullptr);
}

void AircraftStatusButton::OnConnect(BoolDispatch& connector)
{
    NotificationButton::OnConnect(connector);
    // The cast holds because the constructor takes nothing but an AircraftStatusDispatch.
    // OnDisconnect relies on the same.
    static_cast<AircraftStatusDispatch&>(connector).onStatusChanged.Add(*this, &AircraftStatusButton::Display);
}

void AircraftStatusButton::OnDisconnect(BoolDispatch& connector)
{
    NotificationButton::OnDisconnect(connector);
    static_cast<AircraftStatusDispatch&>(connector).onStatusChanged.Remove(*this, &AircraftStatusButton::Display);
}

void AircraftStatusButton::OnEnable()
{
    InvokeRepeating({*this, &AircraftStatusButton::RefreshStats}, 0, 0.25f);
}

void AircraftStatusButton::OnDisable()
{
    NotificationButton::OnDisable();
    CancelInvoke({*this, &AircraftStatusButton::RefreshStats});
}

// Draws the final figures of a completed aircraft once, then lets go of it, so later ticks return
// at once until Display supplies another. _aircraftInfo is kept, so the window can still be opened
// from the button.
void AircraftStatusButton::RefreshStats()
{
    if (!_aircraft)
        return;
    // Also for a finished one, which would otherwise show the figures of the aircraft before it.
    _parts.progressBar.SetProgress(_aircraft->GetProgress());
    _parts.timeLeftText.SetText(MinutesAndSeconds(_aircraft->GetTimeLeft()));
    if (_aircraft->IsCompleted())
        _aircraft = nullptr;
}

AircraftPropertiesPanel::AircraftPropertiesPanel(Parts parts, Settings settings)
    : Panel(std::move(settings)), _parts(std::move(parts)), cameraController(*this)
{}

std::shared_ptr<Aircraft> AircraftPropertiesPanel::AircraftOn(const AircraftStandController& stand)
{
    // A stand remembers its last aircraft.
    return stand.initialized() && !stand.stand().isIdle() ? stand.stand().subject() : nullptr;
}

void AircraftPropertiesPanel::FocusOnAircraft()
{
    // The lock is on the stand's object, not on the aircraft. Without an aircraft or a camera
    // controller the view is left alone.
    if (_aircraft && cameraController)
        cameraController->Lock(_aircraftStand.get());
}

// The button's object is tried first, then a stand. A context of neither kind leaves the aircraft
// and stand as they were, and the checks below then run on those.
void AircraftPropertiesPanel::ApplyContext(const PanelContext& context)
{
    const Aircraft* before = _aircraft.get();
    const auto* object = context.As<SceneObject>();
    if (const auto* button = object != nullptr ? object->Get<AircraftStatusButton>() : nullptr)
    {
        const AircraftInfo* info = button->aircraftInfo();
        _aircraft = info != nullptr ? info->aircraft : nullptr;
        _aircraftStand = info != nullptr ? &info->aircraftController->object() : nullptr;
    }
    else if (const auto* stand = context.As<AircraftStandController>())
    {
        _aircraft = AircraftOn(*stand);
        _aircraftStand = &stand->object();
    }

    // The comparison relies on the order of AircraftState: TaxiToRunway and every later state
    // count as sent off.
    if (!_aircraft || _aircraft->state() >= AircraftState::TaxiToRunway)
    {
        DismissImmediately();
        return;
    }
    // A new aircraft starts with the happiest face. RefreshProperties picks a face only once time
    // has run out, so without this the previous aircraft's face would remain. Applying the same
    // aircraft again keeps its current face.
    if (_aircraft.get() != before && !_parts.smileys.empty())
        _parts.smileImage.SetSprite(_parts.smileys.back());
    _parts.aircraftName.SetText(UpperCase(_aircraft->modelName()));
    _parts.destinationNameText.SetText(Utils::Translate(_aircraft->destination()));
    _parts.destinationFlagImage.SetSprite(_aircraft->destinationFlag());
    FocusOnAircraft();
    RefreshProperties();
}

void AircraftPropertiesPanel::OnSentOff(AircraftController& /*mover*/, Aircraft& aircraft)
{
    // The event may concern another aircraft, so identity is checked by address before closing.
    if (&aircraft == _aircraft.get())
        Dismiss();
}

void AircraftPropertiesPanel::OnDisable()
{
    Panel::OnDisable();
    // Undoes the lock taken by FocusOnAircraft, however the window came to be disabled.
    if (cameraController)
        cameraController->ReleaseLock();
}

void AircraftPropertiesPanel::RefreshProperties()
{
    if (!_aircraft)
        return;
    DisplayProperty(_parts.passengers, _aircraft->GetProperty(ResourceKind::Passenger));
    DisplayProperty(_parts.fuel, _aircraft->GetProperty(ResourceKind::Fuel));
    DisplayProperty(_parts.baggage, _aircraft->GetProperty(ResourceKind::Baggage));

    const TimeSpan timeLeft = _aircraft->GetTimeLeft();
    // Exactly zero seconds left already counts as delayed.
    const bool onTime = timeLeft.totalSeconds() > 0;
    const float progress = _aircraft->GetProgress();
    _parts.timeLeftLabel.SetText(
        Utils::Translate(onTime ? "Aircraft.OnTime" : "Aircraft.Delayed", MinutesAndSeconds(timeLeft)));
    _parts.rewardValueText.SetText(_aircraft->GetRewardRescaled().ToString());
    _parts.progressBar.SetProgress(progress);

    if (const auto count = static_cast<int>(_parts.smileys.size()); !onTime && count > 0)
    {
        // Scales progress to one step more than there are faces, rounds it and clamps it to a
        // valid index. With 3 faces, progress 0.3 gives 1.2 and face 1, 0.5 gives 2 and the last
        // face, and 1.0 gives 4, which is clamped to 2. The happiest face is thus reached well
        // before completion.
        const int nearest = SaturatingCast<int>(std::nearbyint(progress * static_cast<float>(count + 1)));
        _parts.smileImage.SetSprite(_parts.smileys[std::clamp(nearest, 0, count - 1)]);
    }
}

} // namespace Nimbo::UI
