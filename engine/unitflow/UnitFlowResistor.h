// Lets one unit through at a time, taking 1 / power seconds for it: a desk serving a passenger.
#pragma once

#include "engine/core/EngineObject.h"
#include "engine/core/TransferInstructions.h"
#include "engine/unitflow/UnitProcessor.h"

#include <memory>

namespace NimboEngine {

// A subclass supplies power(), in units per second. A unit that has passed blocks the resistor until it is pulled.
class UnitFlowResistor : public EngineObject, public IUnitProcessor, public IPowerAttribute, public IProgressAttribute
{
public:
    Event<> onFlowStarted;
    Event<float> onFlowProgress;

    // The unit has been taken out.
    Event<> onFlowCompleted;

    explicit UnitFlowResistor(ResourceType type);

    int Process(int amount, DataDirection direction) override;
    int GetAmountAvailable(DataDirection direction) const final;
    bool Watch(IUnitNodeWatcher& watcher) final;

    float progress() const override { return _resistanceInstruction.progress(); }
    bool isIdle() const { return _inputSlot.isEmpty() && _outputSlot.isEmpty(); }

    // An end through which a transfer can take the unit out. It must not be used after the resistor is gone.
    std::shared_ptr<IResourceProcessor> GetDirectOutput();

    void EngineUpdate() override;

private:
    // Drains the input slot into the output slot. One instruction serves every unit, so it keeps its listeners.
    class ResistanceInstruction final : public ResourceTransferInstruction
    {
    public:
        ResistanceInstruction(const IPowerAttribute& power, IdentityResourceDepot& begin, IdentityResourceDepot& end);

        float progress() const override;
        void ResetCallbacks() override {}

    protected:
        // What the ends as processors would do, without going through them.
        void OnUpdate() override;

    private:
        const IPowerAttribute& _power;
        IdentityResourceDepot& _begin;
        IdentityResourceDepot& _end;
    };

    class DirectOutput;

    IdentityResourceDepot _inputSlot;
    IdentityResourceDepot _outputSlot;
    ResistanceInstruction _resistanceInstruction;
    UnitNodeWatchers _watchers;
};

} // namespace NimboEngine
