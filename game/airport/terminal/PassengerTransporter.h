// A bus or a train, as the simulation sees it: a load of passengers with a speed and a rate of letting them out.
#pragma once

#include "engine/core/TransferInstructions.h"
#include "engine/subjects/Subject.h"
#include "platform/animation/SplinePath.h"

namespace Nimbo {

class PassengerTransporter final : public Subject, public ISpeedAttribute, public IPowerAttribute
{
public:
    // It starts full. Speed and power are read at every use.
    PassengerTransporter(int passengerCount, Link<const ISpeedAttribute> speed, Link<const IPowerAttribute> power);

    Property& passengers() { return GetProperty(0); }
    const Property& passengers() const { return GetProperty(0); }

    float speed() const override { return _speedDelegate->speed(); }
    double power() const override { return _powerDelegate->power(); }
    float progress() const override { return 1 - passengers().progress(); }
    bool IsCompleted() const override { return passengers().isDepleted(); }

private:
    Link<const ISpeedAttribute> _speedDelegate;
    Link<const IPowerAttribute> _powerDelegate;
};

using TransporterEvent = Event<PassengerTransporter&>;
using TransporterMoveEvent = Event<PassengerTransporter&, const PathPtr&>;

// Lets everybody out, at the transporter's power.
class PassengerExitInstruction final : public PropertyTransferInstruction
{
public:
    PassengerExitInstruction(const std::shared_ptr<PassengerTransporter>& transporter, IResourceProcessor& output);
};

} // namespace Nimbo
