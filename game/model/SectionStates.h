// The saved records of the airport: the levels of each section, and of each of its desks, vehicles, spots or stands.
#pragma once

#include "game/model/AttributeState.h"

#include <deque>

namespace Nimbo {

class ExposedAttribute;

// A record that has one level for each kind of attribute of its controller.
class AttributeGroupState
{
public:
    AttributeGroupState() = default;
    AttributeGroupState(const AttributeGroupState&) = default;
    AttributeGroupState& operator=(const AttributeGroupState&) = default;
    virtual ~AttributeGroupState() = default;

    void OnAttributeModified(const ExposedAttribute& attribute);
    // A level that was never raised leaves the attribute as configured.
    void RestoreAttributeState(ExposedAttribute& attribute);
    virtual void Reset() = 0;
    // Null for a kind that the record has no level for.
    virtual ScalableAttributeState* GetAttributeState(const ExposedAttribute& attribute) = 0;

protected:
    virtual void ReportUnknown(const ExposedAttribute& attribute) const;
};

// How many aircraft or transporters have been made.
struct FactoryState
{
    int count = 0;
};

class SectionChildState : public AttributeGroupState
{
public:
    void OnAutomationEnabled() { isAutomationEnabled = true; }
    bool IsAutomationEnabled() const { return isAutomationEnabled; }

    bool isAutomationEnabled = false;

protected:
    void ReportUnknown(const ExposedAttribute& attribute) const override;
};

struct GatewayState final : SectionChildState
{
    void Reset() override { *this = {}; }
    ScalableAttributeState* GetAttributeState(const ExposedAttribute& attribute) override;

    ScalableAttributeState power;
    ScalableAttributeState queueSize;
};

struct HandlerState : SectionChildState
{
    void Reset() override { *this = {}; }
    ScalableAttributeState* GetAttributeState(const ExposedAttribute& attribute) override;

    ScalableAttributeState power;
    ScalableAttributeState capacity;
    ScalableAttributeState speed;
};

struct TransporterSpotState final : HandlerState
{
    void Reset() override { *this = {}; }

    FactoryState factoryState;
};

struct AircraftStandState final : SectionChildState
{
    void Reset() override { *this = {}; }
    ScalableAttributeState* GetAttributeState(const ExposedAttribute& attribute) override;

    ScalableAttributeState aircraftClass;
};

template <class Child>
struct SectionState : AttributeGroupState
{
    // Makes the child, and any that are missing before it. The reference holds until the section is reset.
    virtual Child& GetChildState(int index) = 0;

protected:
    static Child& GetOrCreate(std::deque<Child>& children, int index)
    {
        if (index >= static_cast<int>(children.size()))
            children.resize(index + 1);
        return children.at(index);
    }
};

template <class Child>
struct TerminalSectionState : SectionState<Child>
{
    // The level of the count of unlocked desks or spots.
    ScalableAttributeState standCount;
};

struct PassengerProviderData final : TerminalSectionState<TransporterSpotState>
{
    void Reset() override { *this = {}; }
    ScalableAttributeState* GetAttributeState(const ExposedAttribute& attribute) override;
    TransporterSpotState& GetChildState(int index) override { return GetOrCreate(transporters, index); }

    ScalableAttributeState delay;
    std::deque<TransporterSpotState> transporters;
};

struct GatewaySectionData : TerminalSectionState<GatewayState>
{
    void Reset() override { *this = {}; }
    ScalableAttributeState* GetAttributeState(const ExposedAttribute& attribute) override;
    GatewayState& GetChildState(int index) override { return GetOrCreate(gateways, index); }

    std::deque<GatewayState> gateways;
};

struct BoardingSectionData final : GatewaySectionData
{
    void Reset() override { *this = {}; }
    ScalableAttributeState* GetAttributeState(const ExposedAttribute& attribute) override;

    ScalableAttributeState profit;
};

struct HandlingFacilityData final : SectionState<HandlerState>
{
    void Reset() override { *this = {}; }
    ScalableAttributeState* GetAttributeState(const ExposedAttribute& attribute) override;
    HandlerState& GetChildState(int index) override { return GetOrCreate(handlerStates, index); }

    ScalableAttributeState profit;
    ScalableAttributeState handlerCount;
    std::deque<HandlerState> handlerStates;
};

struct TowerData final : SectionState<AircraftStandState>
{
    void Reset() override { *this = {}; }
    ScalableAttributeState* GetAttributeState(const ExposedAttribute& attribute) override;
    AircraftStandState& GetChildState(int index) override { return GetOrCreate(aircraftStandStates, index); }
    void OnAutomationEnabled() { isAutomationEnabled = true; }
    bool IsAutomationEnabled() const { return isAutomationEnabled; }

    ScalableAttributeState delay;
    ScalableAttributeState speed;
    FactoryState factoryState;
    bool isAutomationEnabled = false;
    std::deque<AircraftStandState> aircraftStandStates;
};

struct PrestigeData final : AttributeGroupState
{
    void Reset() override { *this = {}; }
    ScalableAttributeState* GetAttributeState(const ExposedAttribute& attribute) override;

    ScalableAttributeState prestige;
    ScalableAttributeState currentAirport;
};

} // namespace Nimbo
