// A service vehicle in the simulation, and the adapter that turns every step of its work into the scene's events.
#pragma once

#include "engine/core/Endpoint.h"
#include "engine/core/PropertyHandler.h"
#include "game/airport/airside/IInstructionAdapter.h"
#include "game/model/AttributesHolder.h"

namespace Nimbo {

class AircraftHandlingFacility;
class AircraftStand;
class PropertyHandlerController;

using PropertyEvent = Event<Property&>;
using PropertyTransferEvent = Event<Property&, int>;
using HandlerToGateEvent = Event<PropertyHandler&, AircraftStand&>;
using HandlerToDepotEvent = Event<PropertyHandler&, AircraftStand&, AircraftHandlingFacility&>;
using PropertyHandlerEvent = Event<PropertyHandlerController&>;

// Read anew at every use, so that an upgrade acts at once.
class IPropertyHandlerAttributes : public IPowerAttribute, public ISpeedAttribute
{
public:
    virtual int capacity() const = 0;
};

class PropertyHandlerInstructionAdapter final : public IInstructionAdapter
{
public:
    explicit PropertyHandlerInstructionAdapter(PropertyHandlerController& controller) : _handlerController(controller)
    {}

    ExposedAttributeEvent onPowerUpgraded;
    ExposedAttributeEvent onCapacityUpgraded;
    ExposedAttributeEvent onSpeedUpgraded;

    // The four kinds of transfer. BeginNext has the count that the property is heading for as a unit sets out; Loaded
    // and Unloaded have the units that arrived, always positive.
    PropertyEvent onPropertyLoadFromDepotStarted;
    PropertyTransferEvent onBeginNextPropertyLoadFromDepot;
    PropertyTransferEvent onPropertyLoadedFromDepot;

    PropertyEvent onPropertyUnloadToAircraftStarted;
    PropertyTransferEvent onBeginNextPropertyUnloadToAircraft;
    PropertyTransferEvent onPropertyUnloadedToAircraft;
    PropertyEvent onPropertyUnloadToAircraftComplete;

    PropertyEvent onPropertyLoadFromAircraftStarted;
    PropertyTransferEvent onBeginNextPropertyLoadFromAircraft;
    PropertyTransferEvent onPropertyLoadedFromAircraft;
    PropertyEvent onPropertyLoadFromAircraftComplete;

    PropertyEvent onPropertyUnloadToDepotStarted;
    PropertyTransferEvent onBeginNextPropertyUnloadToDepot;
    PropertyTransferEvent onPropertyUnloadedToDepot;

    // After any of them, with the change: negative while the property empties.
    PropertyTransferEvent onPropertyChanged;
    // On every tick of a transfer.
    PropertyEvent onPropertyProgress;
    // Asks for a pop-up where units arrived. The anchor is null when there is no such controller.
    Event<Component*> onToast;

    Event<> onInitialized;
    // A vehicle that waits for taps has a job to be sent on, or no longer has one.
    Event<> onJobAvailable;
    Event<> onJobUnavailable;
    Event<> onHandlingStart;
    HandlerToGateEvent onMoveToGate;
    HandlerToDepotEvent onMoveToDepot;
    PropertyHandlerEvent onMovementComplete;
    Event<> onHandlerOperationsFinished;

    void OnAttributeUpgraded(ExposedAttribute& attribute);

    void OnMoveToNextInstruction(Instruction& instruction) override;
    void OnInstructionProgress(Instruction& instruction, float progress) override;
    void OnInstructionFinished(Instruction& instruction) override;
    void OnAllInstructionsCompleted(Subject*) override { onHandlerOperationsFinished.Raise(); }
    void OnPropertyNextTarget(Instruction& instruction, Property& property, int next);
    void OnPropertyTransferProgress(Instruction& instruction, Property& property, int change);

    // A source or target is a facility, or else counts as the aircraft.
    void OnHandlerLoadInstructionStarted(const Endpoint& source, Property& property);
    void OnHandlerUnloadInstructionStarted(const Endpoint& target, Property& property);
    void OnHandlerLoadedInstruction(const Endpoint& source, Property& property, int units);
    void OnHandlerUnloadedInstruction(const Endpoint& target, Property& property, int units);
    void OnHandlerLoadInstructionFinished(const Endpoint& source, Property& property);
    void OnHandlerUnloadInstructionFinished(const Endpoint& target, Property& property);

private:
    // What an instruction that moves units is. Each unit moved reports, so this is found once for each instruction.
    struct Transfer
    {
        enum class Kind
        {
            Other,
            Load,   // From its source.
            Unload, // To its target.
        };

        Handle<Instruction> instruction;
        Kind kind = Kind::Other;
        bool depot = false; // Whether the source or target is a facility.
    };

    const Transfer& TransferOf(Instruction& instruction);
    void OnHandlerLoaded(bool fromDepot, Property& property, int units);
    void OnHandlerUnloaded(bool toDepot, Property& property, int units);
    Component* ControllerOfCurrentStand() const;

    PropertyHandlerController& _handlerController;
    Transfer _transfer;
    // The instruction that last reported progress, which it does on every tick, and what it is as a transfer.
    Handle<Instruction> _progressing;
    PropertyTransferInstruction* _progressingTransfer = nullptr;
};

class AircraftPropertyHandler : public PropertyHandler, public ISpeedAttribute
{
public:
    AircraftPropertyHandler(ResourceType kind, Link<const IPropertyHandlerAttributes> attributes,
                            PropertyHandlerInstructionAdapter& adapter);

    double power() const override { return _attributes->power(); }
    float speed() const override { return _attributes->speed(); }
    int capacity() const { return _attributes->capacity(); }

    // From the moment it claims a stand until it turns back; otherwise null.
    AircraftStand* currentStand() const { return _currentStand.get(); }
    void OnHandlingTargetChanged(IPropertyCarrierHandler* target) override;

protected:
    PropertyHandlerInstructionAdapter& instructionAdapter() const { return _instructionAdapter; }

private:
    void OnExecutionStarted() override;
    void OnMoveToNextInstruction(Instruction& instruction) override;
    void OnInstructionProgress(Instruction& instruction, float progress) override;
    void OnInstructionFinished(Instruction& instruction) override;
    void OnExecutionFinished() override;
    void OnPropertyNextTarget(PropertyTransferInstruction& transfer, Property& property, int next) override;
    void OnPropertyTransferProgress(PropertyTransferInstruction& transfer, Property& property, int change) override;

    Link<const IPropertyHandlerAttributes> _attributes;
    PropertyHandlerInstructionAdapter& _instructionAdapter;
    Nimbo::Handle<AircraftStand> _currentStand; // Qualified, because Handle is also a method here.
};

} // namespace Nimbo
