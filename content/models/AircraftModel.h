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

// What an aircraft's parts draw, composed once for all the aircraft of one design.
struct AircraftMeshes
{
    MeshPtr body;
    MeshPtr doorways;
    MeshPtr gear;
    MeshPtr propeller;
};

AircraftMeshes ComposeAircraft(const AircraftDesign& design);

AircraftModel BuildAircraft(SceneObject& parent, const AircraftDesign& design);
// With meshes that ComposeAircraft made for the same design.
AircraftModel BuildAircraft(SceneObject& parent, const AircraftDesign& design, const AircraftMeshes& meshes);

// The whole aircraft in one piece, for scenery and portraits.
MeshPtr ParkedAircraft(const AircraftDesign& design);

} // namespace Nimbo::Content
