// One living airport: its plan and scenery, and the landside and the airside that run on them.
#pragma once

#include "content/airports/airside/Airside.h"
#include "content/airports/landside/Landside.h"

namespace Nimbo::Content {

struct AirportCore;
struct Scenery;

struct AirportParts
{
    const AirportPlan& plan;
    const Scenery& scenery;
    // For tuning files and the pools of figures and bags.
    const AirportSite& site;
    Landside landside;
    AirsideParts airside;
};

// Builds the airport whose folder in assets/airports has the scene's name. Throws FatalError when a file there is
// wrong.
AirportParts BuildAirport(const AirportCore& core);

} // namespace Nimbo::Content
