/*
 * Links live attributes to their saved levels, in both directions. A change enters through
 * OnAttributeModified and is written into the record; a restore enters through
 * RestoreAttributeState and is read back out of it. Both depend on the record's GetAttributeState,
 * which picks a member by the attribute's dynamic type, so a new kind of attribute is neither
 * saved nor restored until a record's override names it.
 */
#include "game/model/SectionStates.h"

#include "game/model/ExposedAttribute.h"
#include "platform/base/Log.h"

namespace Nimbo {
namespace {

// A class derived from Kind matches too, so the order of the tests matters wherever one kind
// derives from another.
template <class Kind>
bool Is(const ExposedAttribute& attribute)
{
    return dynamic_cast<const Kind*>(&attribute) != nullptr;
}

} // namespace

void AttributeGroupState::OnAttributeModified(const ExposedAttribute& attribute)
{
    if (ScalableAttributeState* state = GetAttributeState(attribute))
        attribute.Persist(*state);
    else
        ReportUnknown(attribute);
}

void AttributeGroupState::RestoreAttributeState(ExposedAttribute& attribute)
{
    ScalableAttributeState* state = GetAttributeState(attribute);
    if (state == nullptr)
        ReportUnknown(attribute);
    else if (!state->isEmpty())
    {
        attribute.Restore(*state);
        // So that a level out of range is not saved again.
        attribute.Persist(*state);
    }
}

void AttributeGroupState::ReportUnknown(const ExposedAttribute& attribute) const
{
    Log::Info("Unknown attribute type {0}", attribute.kindName());
}

// The same message at a higher log level than the base class uses.
void SectionChildState::ReportUnknown(const ExposedAttribute& attribute) const
{
    Log::Warning("Unknown attribute type {0}", attribute.kindName());
}

// The capacity of a gateway is stored as its queue size.
ScalableAttributeState* GatewayState::GetAttributeState(const ExposedAttribute& attribute)
{
    if (Is<Power>(attribute))
        return &power;
    return Is<Capacity>(attribute) ? &queueSize : nullptr;
}

ScalableAttributeState* HandlerState::GetAttributeState(const ExposedAttribute& attribute)
{
    if (Is<Power>(attribute))
        return &power;
    if (Is<Capacity>(attribute))
        return &capacity;
    return Is<Speed>(attribute) ? &speed : nullptr;
}

// The Level of a stand is stored as its aircraft class.
ScalableAttributeState* AircraftStandState::GetAttributeState(const ExposedAttribute& attribute)
{
    return Is<Level>(attribute) ? &aircraftClass : nullptr;
}

ScalableAttributeState* PassengerProviderData::GetAttributeState(const ExposedAttribute& attribute)
{
    if (Is<Delay>(attribute))
        return &delay;
    return Is<CountAttribute>(attribute) ? &standCount : nullptr;
}

ScalableAttributeState* GatewaySectionData::GetAttributeState(const ExposedAttribute& attribute)
{
    return Is<CountAttribute>(attribute) ? &standCount : nullptr;
}

ScalableAttributeState* BoardingSectionData::GetAttributeState(const ExposedAttribute& attribute)
{
    // Only profit is new here. Other kinds fall through to the base, which finds the inherited
    // standCount or returns null.
    return Is<Profit>(attribute) ? &profit : GatewaySectionData::GetAttributeState(attribute);
}

ScalableAttributeState* HandlingFacilityData::GetAttributeState(const ExposedAttribute& attribute)
{
    if (Is<Profit>(attribute))
        return &profit;
    return Is<CountAttribute>(attribute) ? &handlerCount : nullptr;
}

ScalableAttributeState* TowerData::GetAttributeState(const ExposedAttribute& attribute)
{
    if (Is<Delay>(attribute))
        return &delay;
    return Is<Speed>(attribute) ? &speed : nullptr;
}

// Level means the current airport here, and is stored apart from the prestige.
ScalableAttributeState* PrestigeData::GetAttributeState(const ExposedAttribute& attribute)
{
    if (Is<Prestige>(attribute))
        return &prestige;
    return Is<Level>(attribute) ? &currentAirport : nullptr;
}

} // namespace Nimbo
