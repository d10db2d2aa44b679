/*
 * Puts a row of children into service one by one, in the order in which they were added. Enabling
 * hides them all, initialising unlocks as many as the count attribute says, and each later upgrade
 * of that attribute unlocks one more. A confirmed purchase only pays and upgrades the count, and
 * the unlock follows from that.
 */
#include "game/airport/terminal/UnlockableControllerSection.h"

#include "game/airport/ISectionChild.h"
#include "game/config/SectionConfigs.h"
#include "game/core/NimboGame.h"
#include "game/economy/Bank.h"
#include "platform/base/Log.h"
#include "platform/scene/SceneObject.h"

namespace Nimbo {

void UnlockableControllerSection::AddController(ControllerBase& controller, SceneObject* stub)
{
    // Both lists grow together, even when the stub is null, so that one index serves for both.
    _controllers.push_back(&controller);
    _stubs.emplace_back(stub);
}

void UnlockableControllerSection::SetNewControllerMarker(SceneObject& marker)
{
    _newControllerMarker = &marker;
}

int UnlockableControllerSection::maxControllerCount() const
{
    return config().standCount().maxIntValue();
}

int UnlockableControllerSection::initialActiveCount() const
{
    return config().standCount().intValue();
}

bool UnlockableControllerSection::CanUnlockController(int index) const
{
    // A child is unlocked a few frames before it is initialised.
    const ControllerBase* child = GetControllerAt(index);
    return child != nullptr && !child->initialized() &&
           std::ranges::find(_activeControllers, child) == _activeControllers.end();
}

bool UnlockableControllerSection::UnlockController(int index)
{
    if (!CanUnlockController(index))
        return false;

    ControllerBase* child = _controllers[index];
    child->SetControllerActive(true);
    SetStubActive(index, false);
    // The child must be listed before the marker moves, because the number of active children is
    // the index of the next locked one.
    _activeControllers.push_back(child);
    MoveOrHideMarker();
    OnControllerUnlocked(index);
    return true;
}

void UnlockableControllerSection::SetNewControllerMarkerActive(bool active)
{
    if (_newControllerMarker)
        _newControllerMarker->SetActive(active && IsMarkerStillNeeded());
}

void UnlockableControllerSection::OnControllerEnable()
{
    if (_controllers.empty())
    {
        Log::Error("No controllers assigned to {0}", name());
        return;
    }
    for (int index = 0; index < totalControllerCount(); ++index)
    {
        if (auto* child = GetControllerAt<ISectionChild>(index))
            child->SetIndex(index);
        _controllers[index]->SetControllerActive(false);
        SetStubActive(index, false);
    }
}

void UnlockableControllerSection::Initialize()
{
    TerminalSectionController::Initialize();
    // With 8 children, a maximum of 6 and a count of 2, children 0 and 1 are unlocked, 2 to 5 show
    // their stubs, and 6 and 7 stay hidden.
    const int count = std::min(maxControllerCount(), totalControllerCount());
    for (int index = 0; index < count; ++index)
    {
        if (index < initialActiveCount())
            UnlockController(index);
        else
            SetStubActive(index, true);
    }
    // Each unlock places the marker, so it still needs placing only when there was none.
    if (_activeControllers.empty())
        MoveOrHideMarker();
}

void UnlockableControllerSection::OnAttributeUpgrade(ExposedAttribute& attribute)
{
    // The count already includes the new child: an upgrade from 2 to 3 unlocks index 2.
    if (dynamic_cast<CountAttribute*>(&attribute) != nullptr)
        UnlockController(attribute.intValue() - 1);
}

void UnlockableControllerSection::SetStubActive(int index, bool active)
{
    if (const Handle<SceneObject>& stub = _stubs[index])
        stub->SetActive(active);
}

void UnlockableControllerSection::MoveOrHideMarker()
{
    if (!_newControllerMarker)
        return;
    // When all are unlocked, the active count is one past the last index, so this case must be
    // handled before the lookup.
    if (areAllControllersUnlocked())
        _newControllerMarker->SetActive(false);
    else
        _newControllerMarker->transform().SetPosition(_controllers[activeControllerCount()]->transform().position());
}

bool ControllerUnlocker::OnClick()
{
    onUnlockOffered.Raise({.confirm = {*this, &ControllerUnlocker::UnlockStand},
                           .price = _section.GetControllerUnlockCost(_index),
                           .unlockedCount = _section.activeControllerCount(),
                           .totalCount = _section.totalControllerCount()});
    return true;
}

void ControllerUnlocker::UnlockStand()
{
    CountAttribute& count = _section.config().standCount();
    // Worked out on confirmation, so that a child unlocked while the offer was open is taken into
    // account.
    const int next = _section.activeControllerCount();
    const bool isForSale =
        count.canUpgrade() && _section.CanUnlockController(next) && !_section.IsStandDependencyRequired();
    // Money is spent only once the child is known to be for sale, and the count rises only if the
    // bank paid.
    if (isForSale && NimboGame::bank().Spend(_section.GetControllerUnlockCost(next)))
        count.Upgrade();
}

void ControllerUnlocker::OnEnable()
{
    _index = object().siblingIndex();
}

} // namespace Nimbo
