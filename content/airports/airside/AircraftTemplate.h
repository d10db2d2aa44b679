// The scene object of an aircraft: a mover that carries the model, and what makes the model look as if it flew.
#pragma once

#include "content/airports/airside/Airside.h"
#include "platform/scene/Template.h"

namespace Nimbo::Content {

struct AircraftDesign;
struct Taxiway;

// It has the states and flags that the tower's interface plays. It appears at the start of the approach.
// The arguments must outlive the template.
Template<SceneObject> AircraftTemplate(const AircraftDesign& design, const Route& approach, Taxiway& taxiway,
                                       const Event<const AircraftParts&>& onBuilt);

} // namespace Nimbo::Content
