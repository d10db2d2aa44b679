// The persisters of upgradeable controllers, which keep their levels and whether they were automated.
#pragma once

#include "game/airport/airside/ControllerAutomation.h"
#include "game/core/save/ControllerPersister.h"
#include "game/core/save/GameStatePersister.h"
#include "game/model/AttributesHolder.h"
#include "game/model/SectionStates.h"
#include "platform/scene/SceneObject.h"

namespace Nimbo {

// Every change that it records also asks for a delayed save.
template <class Controller, class State>
class AttributesHolderPersister : public ControllerPersister<Controller, State>
{
public:
    using ControllerPersister<Controller, State>::ControllerPersister;

protected:
    virtual AttributeGroupState& GetAttributesState() { return this->state(); }
    // A record that keeps an automation flag overrides these two.
    virtual bool IsAutomationEnabled() { return true; }
    virtual void OnAutomationEnabled() {}

    virtual void OnAttributeUpgraded(ExposedAttribute& attribute)
    {
        GetAttributesState().OnAttributeModified(attribute);
        this->statePersister().SaveLazy();
    }

    void OnEnable() override
    {
        _automation = this->target().object().template Get<ControllerAutomation>();
        ControllerPersister<Controller, State>::OnEnable();
    }

    void RestoreState(Controller& target) override
    {
        for (ExposedAttribute* attribute : target.GetAttributes())
            GetAttributesState().RestoreAttributeState(*attribute);
        if (_automation)
            _automation->SetAutomateOnStart(IsAutomationEnabled());
    }

    void RegisterForChanges(Controller& target) override
    {
        target.onAttributeUpgraded.Add(*this, &AttributesHolderPersister::OnAttributeUpgraded);
        if (!_automation)
            return;
        _automation->onAutomationEnabled.Add(*this, &AttributesHolderPersister::OnAutomationEnabled);
        _automation->onAutomationPurchased.Add(this->statePersister(), &GameStatePersister::SaveLazy);
    }

    void UnregisterFromChanges(Controller& target) override
    {
        target.onAttributeUpgraded.Remove(*this, &AttributesHolderPersister::OnAttributeUpgraded);
        if (!_automation)
            return;
        _automation->onAutomationEnabled.Remove(*this, &AttributesHolderPersister::OnAutomationEnabled);
        _automation->onAutomationPurchased.Remove(this->statePersister(), &GameStatePersister::SaveLazy);
    }

private:
    Handle<ControllerAutomation> _automation;
};

// For a section, a facility or the prestige.
using GeneralAttributesPersister = AttributesHolderPersister<AttributesHolder, AttributeGroupState>;

// For a desk, vehicle, spot or stand, whose record is the one at its index() in its section's record.
template <class Controller, class State>
class SectionChildPersister : public AttributesHolderPersister<Controller, State>
{
public:
    using AttributesHolderPersister<Controller, State>::AttributesHolderPersister;

protected:
    // Looked up each time, because a prestige replaces the section's children.
    auto& GetChildState() { return this->state().GetChildState(this->target().index()); }

    AttributeGroupState& GetAttributesState() override { return GetChildState(); }
    bool IsAutomationEnabled() override { return GetChildState().IsAutomationEnabled(); }
    void OnAutomationEnabled() override { GetChildState().OnAutomationEnabled(); }
};

class GatewayController;
using GatewayPersister = SectionChildPersister<GatewayController, GatewaySectionData>;

} // namespace Nimbo
