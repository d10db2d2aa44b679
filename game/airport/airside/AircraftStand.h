// A stand walks one aircraft at a time from landing to take-off, and says which vehicle may serve it when.
#pragma once

#include "engine/subjects/SubjectHandler.h"
#include "game/airport/airside/Aircraft.h"
#include "game/airport/airside/IInstructionAdapter.h"

namespace Nimbo {

class Apron;

// subject() is its aircraft, or the last one until the next is given to it.
class AircraftStand final : public SubjectHandler<Aircraft>
{
public:
    AircraftStand(int index, Apron& apron);

    // The aircraft has taxied in.
    Event<> onAircraftOnStand;

    int index() const { return _index; }
    // The class of the aircraft that it asks for from now on.
    AirportClass aircraftClass() const { return _aircraftClass; }
    void SetAircraftClass(AirportClass aircraftClass) { _aircraftClass = aircraftClass; }
    void SetInstructionAdapter(IInstructionAdapter& adapter) { _instructionAdapter = &adapter; }

    // It has joined an apron that has a tower, so it can be given an aircraft.
    bool isInService() const;
    // Its aircraft is parked and not yet done.
    bool isHandingSubject() const;
    // The end of time for a stand that never had an aircraft.
    DateTime aircraftRadarTime() const;

    bool CanHandleProperty(ResourceType kind) const override;

private:
    InstructionSequence GetInstructions(std::shared_ptr<Aircraft> aircraft) override;
    InstructionPtr WaitForPermission(AircraftState waiting, AircraftState permitted);
    void MoveToNextSubjectState();
    const Aircraft* aircraft() const { return static_cast<const Aircraft*>(handledCarrier().get()); }

    void OnMoveToNextInstruction(Instruction& instruction) override;
    void OnInstructionProgress(Instruction& instruction, float progress) override;
    void OnInstructionFinished(Instruction& instruction) override;
    void OnExecutionFinished() override;

    int _index;
    Handle<Apron> _apron;
    Handle<IInstructionAdapter> _instructionAdapter;
    AirportClass _aircraftClass = AirportClass::Local;
};

using AircraftGateEvent = Event<Aircraft&, AircraftStand&>;
using AircraftStandEvent = Event<Apron&, AircraftStand&>;
using HandleAircraftEvent = Event<Aircraft&, Apron&, AircraftStand&>;
// A tap on a stand does not know its apron.
using StandSelectedEvent = Event<Apron*, AircraftStand&>;
using StandSelectedCallback = StandSelectedEvent::Listener;

} // namespace Nimbo
