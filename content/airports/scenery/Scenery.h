// Everything in an airport that is only looked at: the ground, the buildings and the landscape. What is bought, tapped
// or moved by the game (desks, shops, boarding means, vehicles) is built by whoever wires it.
#pragma once

#include "content/airports/plan/AirportPlan.h"
#include "content/models/Buildings.h"
#include "content/models/Furniture.h"

#include <vector>

namespace Nimbo::Content {

class Diorama;

constexpr float kStreetLaneWidth = 3.6f;

struct Scenery
{
    SceneObject& root;
    TurningModel tower;
    // Antennas, to be turned about their own Y.
    std::vector<SceneObject*> turningParts;
    // The entrances, then the exit.
    std::vector<SlidingDoorModel> doors;
    // Each is inactive at first, and hides the landmark on its plot for as long as it is active.
    std::vector<SceneObject*> buildingSites;

    // One site fewer is left with each prestige level from 1, and none at 5.
    std::vector<SceneObject*> UnfinishedAt(int prestige) const;
};

Scenery BuildScenery(SceneObject& parent, const AirportPlan& plan);

// The steps of BuildScenery.
void DrawAirside(Diorama& diorama, const AirportPlan& plan);
void DrawTerminal(Diorama& diorama, const AirportPlan& plan);
void DrawForecourt(Diorama& diorama, const AirportPlan& plan);
// Returns the city blocks near the airport that have streets all round.
std::vector<Area> DrawLandscape(Diorama& diorama, const AirportPlan& plan);
void AddPassingTraffic(SceneObject& parent, const AirportPlan& plan, const std::vector<Area>& cityBlocks);
// Returns their building sites.
std::vector<SceneObject*> BuildLandmarks(SceneObject& parent, const AirportPlan& plan);

// Puts an object where the pose says.
SceneObject& MoveTo(SceneObject& object, const Pose& pose);
// The tree that grows in this airport's landscape.
MeshPtr LocalTree(const AirportLayout& layout);

} // namespace Nimbo::Content
