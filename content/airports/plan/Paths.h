// Turns the plan's routes and floors into what movers follow and figures walk on.
#pragma once

#include "content/airports/plan/AirportPlan.h"
#include "platform/animation/SplinePath.h"

namespace Nimbo {
class NavMesh;
}

namespace Nimbo::Content {

// None for an empty route.
PathPtr PathOf(const Route& route, std::optional<Ease> ease = std::nullopt);

// Throws PlanError when a place that passengers are sent to is off the mesh or cannot be reached from the forecourt.
std::shared_ptr<const NavMesh> BakeFloor(const AirportPlan& plan);

} // namespace Nimbo::Content
