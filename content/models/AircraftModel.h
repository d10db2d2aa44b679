// Composes an aircraft from its design.
#pragma once

#include "content/models/AircraftDesign.h"
#include "content/models/ModelPart.h"

#include <vector>

namespace Nimbo::Content {

struct AircraftModel
{
    SceneObject& root;
    // The open doorways, inactive at first.
    SceneObject& door;
    SceneObject& gear;
    // Each turns about its own Z. Jets have none.
    std::vector<SceneObject*> propellers;
};

AircraftModel BuildAircraft(SceneObject& parent, const AircraftDesign& design);

// The whole aircraft in one piece, for scenery and portraits.
MeshPtr ParkedAircraft(const AircraftDesign& design);

} // namespace Nimbo::Content
