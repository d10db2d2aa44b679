// A section with a row of desks, stores or spots, of which its count attribute says how many are in service.
#pragma once

#include "game/airport/terminal/TerminalSectionController.h"

#include <vector>

namespace Nimbo {

class UnlockableControllerSection : public TerminalSectionController
{
public:
    // In unlocking order, before the section wakes. The stub stands in for the child while that is locked.
    void AddController(ControllerBase& controller, SceneObject* stub = nullptr);
    // Shows where the next child will appear.
    void SetNewControllerMarker(SceneObject& marker);

    const std::vector<ControllerBase*>& controllers() const { return _controllers; }
    const std::vector<ControllerBase*>& activeControllers() const { return _activeControllers; }
    int totalControllerCount() const { return static_cast<int>(_controllers.size()); }
    int activeControllerCount() const { return static_cast<int>(_activeControllers.size()); }
    bool areAllControllersUnlocked() const { return activeControllerCount() == totalControllerCount(); }
    int maxControllerCount() const;
    int initialActiveCount() const;

    // Null outside the list, or when the child is not a T.
    template <class T = ControllerBase>
    T* GetControllerAt(int index) const
    {
        return index >= 0 && index < totalControllerCount() ? dynamic_cast<T*>(_controllers[index]) : nullptr;
    }

    virtual currency GetControllerUnlockCost(int index) const = 0;
    // Whether the next child has to wait for a purchase in another section.
    virtual bool IsStandDependencyRequired() const { return false; }
    bool CanUnlockController(int index) const;
    // Players unlock by upgrading the count attribute, which is what gets saved.
    bool UnlockController(int index);

    void SetNewControllerMarkerActive(bool active);
    bool IsMarkerStillNeeded() const { return !areAllControllersUnlocked(); }

protected:
    using TerminalSectionController::TerminalSectionController;

    void OnControllerEnable() override;
    void Initialize() override;
    void OnAttributeUpgrade(ExposedAttribute& attribute) override;
    virtual void OnControllerUnlocked(int /*index*/) {}

private:
    void SetStubActive(int index, bool active);
    void MoveOrHideMarker();

    std::vector<ControllerBase*> _controllers;
    Handle<SceneObject> _newControllerMarker;
    std::vector<Handle<SceneObject>> _stubs;
    std::vector<ControllerBase*> _activeControllers;
};

// What the unlock panel shows, and what it calls when the player confirms.
struct UnlockOffer
{
    Action confirm;
    currency price;
    int unlockedCount = 0;
    int totalCount = 0;
};

// Offers a locked child for sale. Its object's place among its siblings is the index whose price it shows.
class ControllerUnlocker final : public Component
{
public:
    explicit ControllerUnlocker(UnlockableControllerSection& section) : _section(section) {}

    // The scene binds the object's tap to this, and the offer to the unlock panel.
    bool OnClick();
    Event<const UnlockOffer&> onUnlockOffered;

    // Buys the section's next child, if it is for sale and the bank has the money.
    void UnlockStand();

private:
    void OnEnable() override;

    UnlockableControllerSection& _section;
    int _index = 0;
};

} // namespace Nimbo
