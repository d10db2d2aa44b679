// The templates of the service vehicles.
#pragma once

#include "content/airports/airside/Steps.h"
#include "platform/scene/Template.h"

namespace Nimbo {
class PropertyHandlerConfig;
struct HandlingFacilityData;
} // namespace Nimbo

namespace Nimbo::Content {

// What all vehicles of one facility share. Everything that it refers to lasts as long as the scene.
struct Depot
{
    const AirportSite& site;
    const PropertyHandlerConfig& config;
    HandlingFacilityData& state;
    std::vector<StandEquipment> stands;
    const Event<const VehicleParts&>& onVehicleBuilt;
};

Template<PropertyHandlerController> TankerTemplate(const Depot& depot);
Template<PropertyHandlerController> BaggageCartTemplate(const Depot& depot);

} // namespace Nimbo::Content
