// A parking spot or a platform, where one transporter after another drives in, empties and drives out.
#pragma once

#include "engine/subjects/SubjectHandler.h"
#include "engine/subjects/SubjectSource.h"
#include "game/airport/terminal/PassengerTransporter.h"
#include "game/core/Events.h"
#include "game/model/AttributesHolder.h"

namespace Nimbo {

class PassengerTransporterConfig;

// Turns a spot's instructions into events for the vehicles, the figures and the screens.
class PassengerProviderInstructionAdapter
{
public:
    explicit PassengerProviderInstructionAdapter(AttributesHolder& transporterSpot) : _transporterSpot(transporterSpot)
    {}

    ExposedAttributeEvent onPowerUpgraded;
    ExposedAttributeEvent onCapacityUpgraded;
    ExposedAttributeEvent onSpeedUpgraded;
    // With the number who have just stepped out.
    Event<Property&, int> onPassengerExitEvent;
    // Of the one who is stepping out.
    ProgressEvent onPassengerExitProgress;
    TransporterEvent onTransportArrive;
    TransporterEvent onTransportArrived;
    TransporterEvent onTransportLeave;
    // Also for a transporter that an express one displaces.
    TransporterEvent onTransportLeft;

    void OnMoveToNextInstruction(Instruction& instruction) const;
    void OnInstructionFinished(Instruction& instruction) const;
    void OnInstructionProgress(Instruction& instruction) const;
    void OnPropertyTransferProgress(Instruction& instruction, Property& property, int change) const;
    void OnAttributeUpgraded(ExposedAttribute& attribute) const;

private:
    AttributesHolder& _transporterSpot;
};

// Offers a transporter one delay after the last was taken back.
class TransporterGenerator final : public SubjectSource<PassengerTransporter>
{
public:
    TransporterGenerator(const IDelayAttribute& delay, IPlainFactory<PassengerTransporter>& factory)
        : SubjectSource(factory), _delay(delay)
    {}

    double power() const override { return 1.0f / _delay.delay(); }

private:
    const IDelayAttribute& _delay;
};

class TransporterHandlingSpot final : public SubjectHandler<PassengerTransporter>
{
public:
    // Lets the spots of a section take turns.
    class ICallbacks : public virtual Trackable
    {
    public:
        virtual void OnSpotReady(TransporterHandlingSpot& spot) = 0;
        virtual bool CanSpotBegin(TransporterHandlingSpot& spot) = 0;
    };

    // How far it is to a destination: this spot, or null for the way out.
    using DistanceCallback = std::function<float(const Endpoint*)>;

    TransporterHandlingSpot(const PassengerTransporterConfig& config, TransporterGenerator& generator,
                            const PassengerProviderInstructionAdapter& adapter, DistanceCallback distanceCallback);

    double power() const;
    float speed() const;
    int capacity() const;

    // Must be set before the first transporter arrives.
    IResourceProcessor* output() const { return _passengerOutput; }
    void SetOutput(IResourceProcessor& output) { _passengerOutput = &output; }
    void SetTransporterCallbacks(ICallbacks& callbacks) { _callbacks = &callbacks; }

    // The transporter that is here finishes its visit.
    void Pause() { _paused = true; }
    void Resume();
    void CallNow() { _generator.SkipToNext(); }

    bool canStartExpressProcessing() const { return isIdle() || subject()->IsCompleted(); }
    // Takes the place of a transporter that is driving out. Throws std::logic_error when one still has passengers.
    void StartExpressProcessing(std::shared_ptr<PassengerTransporter> transporter);
    bool isServingExpress() const { return _isExpress && !isIdle(); }

private:
    InstructionSequence GetInstructions(std::shared_ptr<PassengerTransporter> transporter) override;
    InstructionPtr WaitForTurn();
    InstructionPtr Drive(std::shared_ptr<PassengerTransporter> transporter, Endpoint* from, Endpoint* destination);
    void OnTransporterReady();

    void OnMoveToNextInstruction(Instruction& instruction) override;
    void OnInstructionProgress(Instruction& instruction, float progress) override;
    void OnPropertyTransferProgress(PropertyTransferInstruction& instruction, Property& property, int change) override;
    void OnInstructionFinished(Instruction& instruction) override;
    void OnExecutionFinished() override;

    const PassengerTransporterConfig& _config;
    TransporterGenerator& _generator;
    IResourceProcessor* _passengerOutput = nullptr;
    const PassengerProviderInstructionAdapter& _instructionAdapter;
    DistanceCallback _distanceCallback;
    Handle<ICallbacks> _callbacks;
    bool _paused = false;
    bool _isExpress = false;
};

} // namespace Nimbo
