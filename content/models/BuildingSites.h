// What stands where the airport is still unfinished.
#pragma once

#include "content/models/ModelPart.h"

namespace Nimbo::Content {

// 3 by 3, 15 high; the jib reaches 11 along its +Z.
TurningModel BuildCrane(SceneObject& parent);

// Striped boards, 1.2 high, from the origin to `length` along +Z.
MeshPtr SiteBarrier(float length);
// Poles and planks around a half-built block of that size.
MeshPtr Scaffold(Vec3 size);
MeshPtr TrafficCone();
// 2.4 by 6.
MeshPtr Digger();
// 5 by 4: sand, bricks and pipes.
MeshPtr BuildingMaterials();
// A fenced plot (8 by 8 or more) with bare earth and as many of the above as fit.
MeshPtr BuildingSite(Vec2 size, unsigned variant = 0);

} // namespace Nimbo::Content
