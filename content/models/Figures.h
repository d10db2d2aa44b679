// People and their luggage. A figure is 1.8 high and 0.9 wide, and walks by itself whenever it is moved.
#pragma once

#include "content/models/ModelPart.h"

namespace Nimbo::Content {

struct FigureModel
{
    SceneObject& root;
    // Where a suitcase stands, beside the right hand.
    SceneObject& bagHold;
    // Where hand luggage hangs from the left hand.
    SceneObject& handLuggageHold;
};

enum class Uniform
{
    Agent,
    Guard,
    GroundCrew,
    Shopkeeper,
};

// The number picks clothes, skin and hair; neighbouring numbers look nothing alike.
FigureModel BuildPassenger(SceneObject& parent, unsigned variant);
// Only scenery, for a seat of a SeatRow.
SceneObject& BuildSeatedTraveller(SceneObject& parent, unsigned variant);
FigureModel BuildStaff(SceneObject& parent, Uniform uniform, unsigned variant);

// Upright: 0.34 by 0.6, 0.7 high.
SceneObject& BuildSuitcase(SceneObject& parent, unsigned variant);
// 0.2 by 0.42, 0.4 high.
SceneObject& BuildHandLuggage(SceneObject& parent, unsigned variant);
// A golden trunk, large enough to be tapped: 1.6 by 0.7, 1.5 high.
MeshPtr LostBag();

} // namespace Nimbo::Content
