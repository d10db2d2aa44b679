// Everything on wheels but the aircraft. Unless noted, the origin is under the vehicle's middle.
#pragma once

#include "content/models/ModelPart.h"
#include "content/models/Palette.h"

#include <vector>

namespace Nimbo::Content {

// Lit lamps that cover the body's unlit ones; inactive at first.
struct VehicleLights
{
    SceneObject& leftBrake;
    SceneObject& rightBrake;
    SceneObject& leftRearIndicator;
    SceneObject& leftFrontIndicator;
    SceneObject& rightRearIndicator;
    SceneObject& rightFrontIndicator;
};

struct VehicleModel
{
    SceneObject& root;
    // Wheels roll about their own X.
    std::vector<SceneObject*> frontWheels;
    std::vector<SceneObject*> rearWheels;
    VehicleLights lights;
};

// 2.2 by 5.6, 2.7 high.
VehicleModel BuildFuelTanker(SceneObject& parent);
// 2.4 by 7.2, 2.9 high, with doors on both sides.
VehicleModel BuildBus(SceneObject& parent, Color color = Palette::kTeal);
// The express: 2.4 by 7.6, 3.3 high.
VehicleModel BuildCoach(SceneObject& parent, Color color = Palette::kPurple);

// 1.9 by 4.6. The stairs climb from the ground at its back to the platform at its front.
VehicleModel BuildStairTruck(SceneObject& parent);
inline constexpr Vec3 kStairTruckFoot{0, 0, -2.6f};
// The platform's front edge, which meets the aircraft's door.
inline constexpr Vec3 kStairTruckTop{0, 1.8f, 2.3f};

struct BaggageTugModel
{
    VehicleModel vehicle;
    SceneObject& hitch;
};

// 1.6 by 2.6; the hitch is 1.4 behind the origin.
BaggageTugModel BuildBaggageTug(SceneObject& parent);

struct BaggageTrailerModel
{
    SceneObject& root;
    // For the next trailer.
    SceneObject& hitch;
    std::vector<SceneObject*> wheels;
    // Where six bags lie, in the order of loading.
    std::vector<SceneObject*> slots;
};

// 1.5 wide. The origin is under the towing eye, and the hitch `kBaggageTrailerLength` behind it.
BaggageTrailerModel BuildBaggageTrailer(SceneObject& parent);
inline constexpr float kBaggageTrailerLength = 2.4f;

struct TrainModel
{
    SceneObject& root;
    // On the ground just outside the doors of each side.
    std::vector<SceneObject*> leftDoors;
    std::vector<SceneObject*> rightDoors;
};

// A rigid train for straight track, with a cab at each end: 2.6 wide, 3.3 high, at least two cars.
TrainModel BuildTrain(SceneObject& parent, Color color = Palette::kRed, int cars = 2);
inline constexpr float kTrainCarLength = 7;
inline constexpr float kTrainGauge = 1.6f;

// 1.9 by 4, in one piece. The number picks the body and its colour.
MeshPtr ParkedCar(unsigned variant);
// 2.3 by 5.8, in one piece.
MeshPtr FireEngine();

} // namespace Nimbo::Content
