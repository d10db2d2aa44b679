/*
 * Turns the tower's events into animator flags, pointers to tap and a status event. When handling
 * is done and again when the aircraft is ready to take off, a pointer opens whose tap calls the
 * tower's next trigger; the taxi and take-off events dismiss it. The camera is handled apart, by a
 * task that waits for an aircraft.
 */
#include "ui/screens/TowerControllerInterface.h"

#include "game/airport/airside/TowerController.h"
#include "game/airport/navigation/AircraftController.h"
#include "platform/animation/Animator.h"
#include "ui/camera/CameraController.h"
#include "ui/screens/Pointer.h"

namespace Nimbo::UI {
namespace {

constexpr float kPointerHeight = 5;

void DismissPointer(const AircraftController& model)
{
    if (auto* opener = model.object().Get<PointerOpener>())
        opener->Dismiss();
}

} // namespace

TowerControllerInterface::TowerControllerInterface(TowerController& tower) : _tower(tower), _camera(*this) {}

void TowerControllerInterface::OnAircraftReadyToHandle(AircraftInfo& info)
{
    if (info.animator)
        info.animator->SetBool("isReadyToHandle", true);
    DispatchAircraftStatusChange();
}

void TowerControllerInterface::OnAircraftHandlingDone(AircraftInfo& info)
{
    // Comes before the animator check, because the early return would otherwise leave an aircraft
    // without an animator with no pointer.
    OpenManualPointer(info, &TowerController::OnTaxiToRunwayTrigger);
    if (!info.animator)
        return;
    info.animator->Play("StartPropellorAnimation");
    info.animator->SetBool("isReadyToHandle", false);
    info.animator->SetBool("isHandlingDone", true);
}

void TowerControllerInterface::OnTaxiToRunway(AircraftController& model)
{
    DismissPointer(model);
    DispatchAircraftStatusChange();
}

void TowerControllerInterface::OnReadyToTakeOff(AircraftInfo& info)
{
    OpenManualPointer(info, &TowerController::OnTakeOffTrigger);
    if (info.animator)
        info.animator->SetBool("isHandlingDone", false);
}

void TowerControllerInterface::OnTakeOff(AircraftController& model)
{
    DismissPointer(model);
}

void TowerControllerInterface::DispatchAircraftStatusChange() const
{
    onAircraftStatus.Raise(_tower.GetImportantAircraftInfo());
}

void TowerControllerInterface::SetAircraftDoorOpen(const Aircraft& aircraft, bool open) const
{
    _tower.SetAircraftDoorOpen(aircraft, open);
}

void TowerControllerInterface::OpenManualPointer(AircraftInfo& info, Trigger trigger) const
{
    // Remembers the state at opening, for the tap to compare with. The aircraft and its instance
    // must exist here; only the animator and the opener are optional.
    const AircraftState waiting = info.aircraft->state();
    auto* opener = info.instance->Get<PointerOpener>();
    if (_tower.isAutomationEnabled() || !Tower::IsInManuallyTriggeredState(waiting) || opener == nullptr)
        return;

    // Holds info by reference, so it must still be alive at the tap. Once the trigger has moved
    // the aircraft to another state, a second tap does nothing.
    const Action proceed(info, [&tower = _tower, &info, trigger, waiting] {
        // The pointer can be tapped again while it fades.
        if (info.aircraft->state() == waiting)
            (tower.*trigger)(info);
    });
    // An aircraft at (10, 0, 20) gets its pointer at (10, 5, 20).
    opener->OpenWith(proceed, info.instance->transform().position() + Vec3(0, kPointerHeight, 0));
}

Task TowerControllerInterface::Follow()
{
    // Yields at least one frame even if an aircraft is already there, then looks again each frame
    // with no time limit.
    do
        co_await NextFrame();
    while (_tower.GetAircraftInfo() == nullptr);
    // Nothing suspends between the loop's last test and this call, so the aircraft info is still
    // there.
    if (_camera)
        _camera->Lock(_tower.GetAircraftInfo()->instance.get());
}

} // namespace Nimbo::UI
