/*
 * Holds a single unit between an input slot and an output slot. Process with Push fills the input
 * slot and begins the instruction, EngineUpdate lets the instruction carry the content over at the
 * rate of power(), and a pull through Process or the direct output empties the output slot and
 * finishes it. Both slots must be empty before the next push is accepted. Watchers hear of these
 * changes, so a chain that sleeps on this node can wake.
 */
#include "engine/unitflow/UnitFlowResistor.h"

#include "engine/core/Engine.h"
#include "platform/base/Log.h"

namespace NimboEngine {

UnitFlowResistor::ResistanceInstruction::ResistanceInstruction(const IPowerAttribute& power,
                                                               IdentityResourceDepot& begin, IdentityResourceDepot& end)
    : ResourceTransferInstruction(std::make_shared<DelegateResourceProcessor>(power, begin),
                                  std::make_shared<DelegateResourceProcessor>(power, end), resource::one),
      _power(power), _begin(begin), _end(end)
{}

void UnitFlowResistor::ResistanceInstruction::OnUpdate()
{
    // Each end limits the move to its power over the tick.
    const resource perTick(_power.power() * Engine::deltaTime());
    // At a power of 0.5 and a tick of 0.1 seconds, perTick is 0.05, so a whole unit takes about 20
    // ticks. The last step shrinks to what is left. Power is read anew in each update, so a change
    // takes effect in the middle of a unit.
    const resource step =
        resource::Min(resource::Min(_begin.fill(), perTick), resource::Min(_end.remaining(), perTick));
    if (step <= resource::zero)
        return;
    const resource pulled = _begin.PullResources(step);
    _end.PushResources(pulled);
    OnMoved(pulled);
}

float UnitFlowResistor::ResistanceInstruction::progress() const
{
    const resource left = _begin.fill();
    // The range runs backwards, from one down to zero: with 0.25 left in the input slot the
    // progress is 0.75.
    const float reached = resource::Progress(left, resource::one, resource::zero);
    if (reached == 1.0f && left != resource::zero)
        Log::Error("Invalid progress calculation {}, {}", reached, _end.fill().ToString());
    return reached;
}

class UnitFlowResistor::DirectOutput final : public DelegateResourceProcessor
{
public:
    explicit DirectOutput(UnitFlowResistor& resistor)
        : DelegateResourceProcessor(resistor, resistor._outputSlot), _resistance(resistor)
    {}

private:
    void OnAmountProcessed(resource moved, DataDirection) override
    {
        if (moved == resource::zero)
            return;
        _resistance._watchers.Notify();
        // Parts of a unit can be taken out while the rest is still crossing. With 0.4 left in the
        // input slot, taking 0.6 leaves the resistor busy, and the instruction finishes only when
        // the last part is gone.
        if (moved > resource::zero && _resistance.isIdle())
            _resistance._resistanceInstruction.OnFinished();
    }

    UnitFlowResistor& _resistance;
};

UnitFlowResistor::UnitFlowResistor(ResourceType type)
    : _inputSlot(type), _outputSlot(type), _resistanceInstruction(*this, _inputSlot, _outputSlot)
{
    _resistanceInstruction.onInstructionBegin.Add([this] { onFlowStarted.Raise(); });
    _resistanceInstruction.onInstructionProgress.Add([this](Instruction&, float p) { onFlowProgress.Raise(p); });
    _resistanceInstruction.onInstructionFinished.Add([this] { onFlowCompleted.Raise(); });
}

int UnitFlowResistor::Process(int amount, DataDirection direction)
{
    if (direction == DataDirection::Push)
    {
        if (amount <= 0 || !isIdle())
            return 0;
        _inputSlot.PushResources(amount);
        _watchers.Notify();
        _resistanceInstruction.Begin();
        return 1;
    }

    // A unit that is part way across cannot be pulled here; the output slot must hold exactly one.
    if (_outputSlot.fill() != resource::one)
        return 0;
    if (!_inputSlot.isEmpty())
        Log::Error("Pulling from FlowResistor, when value in input slot is non zero! {}", _inputSlot.fill().ToString());
    _outputSlot.PullResources(resource::one);
    _watchers.Notify();
    _resistanceInstruction.OnFinished();
    return 1;
}

bool UnitFlowResistor::Watch(IUnitNodeWatcher& watcher)
{
    _watchers.Add(watcher);
    return true;
}

int UnitFlowResistor::GetAmountAvailable(DataDirection direction) const
{
    if (direction == DataDirection::Pull)
        return _outputSlot.fill().intValue();
    return isIdle() ? 1 : 0;
}

std::shared_ptr<IResourceProcessor> UnitFlowResistor::GetDirectOutput()
{
    return std::make_shared<DirectOutput>(*this);
}

void UnitFlowResistor::EngineUpdate()
{
    // The hook runs on every tick, also when there is nothing to move and the rest is skipped.
    OnEngineUpdate();
    if (_inputSlot.isEmpty())
        return;

    // The unit goes over bit by bit, but what the resistor can give or take changes only at the end.
    const int pullable = GetAmountAvailable(DataDirection::Pull);
    // Both answers are taken before the update and compared after it, because telling the watchers
    // of each fraction would wake them every tick for nothing.
    const int room = GetAmountAvailable(DataDirection::Push);
    _resistanceInstruction.Update();
    if (GetAmountAvailable(DataDirection::Pull) != pullable || GetAmountAvailable(DataDirection::Push) != room)
        _watchers.Notify();
}

} // namespace NimboEngine
