/*
 * Models a transporter's load as a single passenger property and builds the instruction that pulls
 * it out into a receiver.
 */
#include "game/airport/terminal/PassengerTransporter.h"

#include "game/config/ResourceKind.h"

namespace Nimbo {

PassengerTransporter::PassengerTransporter(int passengerCount, Link<const ISpeedAttribute> speed,
                                           Link<const IPowerAttribute> power)
    : Subject({Property(resource(passengerCount), passengerCount, ResourceKind::Passenger)}),
      _speedDelegate(std::move(speed)), _powerDelegate(std::move(power))
{}

// The amount is fixed here from the current fill, so a transporter that holds 30 of 50 at this
// moment transfers 30.
PassengerExitInstruction::PassengerExitInstruction(const std::shared_ptr<PassengerTransporter>& transporter,
                                                   IResourceProcessor& output)
    : PropertyTransferInstruction(std::make_shared<PropertyProcessor>(transporter->passengers(), transporter),
                                  DataDirection::Pull, output, transporter->passengers().fill())
{}

} // namespace Nimbo
