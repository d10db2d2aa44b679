// The small things that most parts of a living airport are fitted with.
#pragma once

#include "content/airports/plan/Geometry.h"
#include "content/models/Figures.h"
#include "content/models/Vehicles.h"

namespace Nimbo::Content {

// Where the interface takes hold of something in the world.
struct Anchors
{
    // Carries the collider that a tap hits.
    SceneObject& tap;
    // A point just above the thing, for indicators and pointers.
    SceneObject& overhead;
};

// Both are new children of `object`: a box of that size standing on `base`, and a point above it.
Anchors AddAnchors(SceneObject& object, Vec3 size, Vec3 base = Vec3(0));

// Makes the model's wheels roll and steer as it moves.
void AddWheels(const VehicleModel& vehicle);

// A member of staff standing at a place of the plan.
SceneObject& AddStaff(SceneObject& parent, Uniform uniform, const Pose& pose);

// A bobbing plus sign that shows where the next desk or vehicle would go. It carries a collider.
SceneObject& AddMarker(SceneObject& parent);

// `hidden` is switched off for as long as `object` is active.
void HideWhileActive(SceneObject& object, SceneObject& hidden);

} // namespace Nimbo::Content
