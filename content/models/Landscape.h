// What surrounds an airport. Plants and rocks are cheap (20 to 90 triangles): scatter them, turned and scaled.
#pragma once

#include "content/models/ModelPart.h"
#include "content/models/Palette.h"

namespace Nimbo::Content {

// 4 across, 5 high.
MeshPtr LeafyTree(Color leaves = Palette::kGreen);
// 2 across, 6.5 high.
MeshPtr PoplarTree(Color leaves = Palette::kLime);
// 3.4 across, 6 high.
MeshPtr PineTree(Color needles = Palette::kPine);
// 5 across, 5.5 high.
MeshPtr PalmTree();
// 2 across.
MeshPtr Bush(Color leaves = Palette::kGreen);
// 2.5 across.
MeshPtr Rock();
// 2.4 across.
MeshPtr FlowerBed(Color petals = Palette::kPink);

// About 7 by 6. The number picks its shape and colours.
MeshPtr House(unsigned variant);
// 9 by 9, and 2.4 high for each floor.
MeshPtr CityBlock(unsigned variant, int floors);
// 12 by 10 with its silo, 8 high.
MeshPtr Barn();
// 1.4 across.
MeshPtr HayBale();
// 0.9 by 1.6.
MeshPtr Sheep();
// 6 across, 3 high.
MeshPtr Fountain();
// 3 across, with a lounger.
MeshPtr Parasol(Color color = Palette::kRed);
// 4 across, 12 high.
MeshPtr Lighthouse();

// 2.2 by 6, 7 high; the origin is on the waterline.
MeshPtr SailingBoat(Color sail = Palette::kRed);
// 2.6 by 7; the origin is on the waterline.
MeshPtr MotorBoat(Color hull = Palette::kNavy);

} // namespace Nimbo::Content
