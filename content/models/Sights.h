// The large things by which each airport is known.
#pragma once

#include "content/models/ModelPart.h"
#include "content/models/Palette.h"

namespace Nimbo::Content {

// The heads of these two turn about their own Z.
// 11 across its sails, 14 high.
TurningModel BuildWindmill(SceneObject& parent);
// 15 by 6, 17 high.
TurningModel BuildBigWheel(SceneObject& parent);

// 11 by 7, 8 high, half-timbered.
MeshPtr Inn();
// 2.2 by 3.6.
MeshPtr Tractor();
// 3.4 by 2.4.
MeshPtr MarketStall(Color awning);
// 8 across, 13 high, on its tether.
MeshPtr Balloon();

// 9 by 9, and 2.4 high for each floor below its crown. The number picks its shape and colours.
MeshPtr Skyscraper(unsigned variant, int floors);
// 5 by 5, 20 high.
MeshPtr ClockTower(Color walls, Color roof);
// 8 across, 33 high.
MeshPtr TelevisionTower();
// 24 by 18, 5 high.
MeshPtr Stadium(Color seats);
// A glazed vault of that size (X, Z), 8 high and open at both ends.
MeshPtr TrainShed(Vec2 size, Color ribs);

// 14 by 8, 11 high, stepping back from its front.
MeshPtr Resort(Color accent);
// 9 by 40, 11 high; the origin is on the waterline.
MeshPtr CruiseShip();
// Pennants between two poles that are `length` apart along X, 5 high.
MeshPtr Bunting(float length);
// A triangular awning on three masts, 5 across.
MeshPtr SunSail(Color color);

} // namespace Nimbo::Content
