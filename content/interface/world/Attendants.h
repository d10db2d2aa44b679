// The simulation asks for a tap for every passenger. These make one tap of the player's do for many.
#pragma once

#include "game/airport/airside/BoardingHandlerController.h"
#include "game/airport/terminal/GatewayController.h"
#include "ui/screens/Pointer.h"

namespace Nimbo::Content {

// A desk lets one passenger through at a time. This repeats a tap for everybody who was in its queue.
class DeskAttendant final : public Component
{
public:
    DeskAttendant(GatewayController& desk, UI::PointerOpener& prompt) : _desk(desk), _prompt(prompt) {}

    void ServeQueue()
    {
        if (!_desk.initialized())
            return;
        _owed = _desk.queue()->fill();
        CallNext();
    }

    void OnServed()
    {
        _owed = std::max(0, _owed - 1);
        _hasCalled = false;
    }

private:
    // A passenger takes a tick or two to answer, and a second call meanwhile would let in one too many.
    void CallNext()
    {
        if (!std::exchange(_hasCalled, true))
            _desk.Proceed();
    }

    // Asked in every frame, because no event tells of a passenger who reaches the desk just as another leaves it.
    bool isWaiting() const
    {
        return _desk.initialized() && !_desk.isAutomationEnabled() && _desk.output()->isIdle() &&
               _desk.queue()->GetAmountAvailable(DataDirection::Pull) > 0;
    }

    void OnUpdate() override
    {
        if (_hasCalled || !isWaiting())
            _prompt.Dismiss();
        else if (_owed > 0)
            CallNext();
        else if (!_prompt.isOpen())
            _prompt.Open();
    }

    GatewayController& _desk;
    UI::PointerOpener& _prompt;
    int _owed = 0;
    bool _hasCalled = false;
};

// One tap lets a whole aircraft's passengers off, one after the other.
class DoorAttendant final : public Component
{
public:
    explicit DoorAttendant(UI::PointerOpener& prompt) : _prompt(prompt) {}

    // False when nobody waits to get off.
    bool OpenDoor()
    {
        if (!_prompt.isOpen())
            return false;
        _isOpen = true;
        _prompt.Dismiss();
        _means->Proceed();
        return true;
    }

    void OnPassengerWaiting(BoardingHandlerController& means)
    {
        _means = &means;
        if (_isOpen)
            means.Proceed();
        else if (!means.isAutomationEnabled())
            _prompt.Open();
    }

    void Reset()
    {
        _isOpen = false;
        _prompt.Dismiss();
    }

private:
    UI::PointerOpener& _prompt;
    Handle<BoardingHandlerController> _means;
    bool _isOpen = false;
};

} // namespace Nimbo::Content
