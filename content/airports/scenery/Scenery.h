// Everything in an airport that is only looked at: the ground, the buildings and the landscape. What is bought, tapped
// or moved by the game (desks, shops, boarding means, vehicles) is built by whoever wires it.
#pragma once

#include "content/airports/plan/AirportPlan.h"
#include "content/models/Buildings.h"
#include "content/models/Furniture.h"

#include <vector>

namespace Nimbo::Content {

class Diorama;

// A plot that is a building site until a prestige finishes it.
struct Landmark
{
    SceneObject& finished;
    // Inactive at first.
    SceneObject& site;
};

struct Scenery
{
    SceneObject& root;
    TurningModel tower;
    // Antennas and cranes' jibs, to be turned about their own Y.
    std::vector<SceneObject*> turningParts;
    // The entrances, then the exit.
    std::vector<SlidingDoorModel> doors;
    std::vector<Landmark> landmarks;
};

Scenery BuildScenery(SceneObject& parent, const AirportPlan& plan);

// The steps of BuildScenery.
void DrawAirside(Diorama& diorama, const AirportPlan& plan);
void DrawTerminal(Diorama& diorama, const AirportPlan& plan);
void DrawForecourt(Diorama& diorama, const AirportPlan& plan);
void DrawLandscape(Diorama& diorama, const AirportPlan& plan);
std::vector<Landmark> BuildLandmarks(SceneObject& parent, const AirportPlan& plan);

// Puts an object where the pose says.
SceneObject& MoveTo(SceneObject& object, const Pose& pose);
// The tree that grows in this airport's landscape.
MeshPtr LocalTree(const AirportLayout& layout);

} // namespace Nimbo::Content
