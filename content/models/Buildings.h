// The airport's buildings and outdoor fittings.
#pragma once

#include "content/models/BuildingSites.h"
#include "content/models/ModelPart.h"
#include "content/models/Palette.h"

namespace Nimbo::Content {

enum class TowerStyle
{
    Timber,
    Brick,
    Needle
};

// 7 by 7 and 12 to 20 high, with an antenna that turns.
TurningModel BuildControlTower(SceneObject& parent, TowerStyle style, Color accent);
// 4 by 4, 7 high.
TurningModel BuildRadar(SceneObject& parent);
// 4.5 high; the sock points along its +Z.
TurningModel BuildWindsock(SceneObject& parent);

struct JetBridgeModel
{
    SceneObject& root;
    // Retracted at the origin; docked when moved by `kJetBridgeTravel` along +Z.
    SceneObject& cab;
};

// A round lift tower, 3.2 across, on the origin, and a tunnel along +Z whose mouth docks `reach` (8 or more) away.
JetBridgeModel BuildJetBridge(SceneObject& parent, float reach = 10, Color accent = Palette::kBlue);
inline constexpr float kJetBridgeTravel = 2.5f;

// 16 by 14, 8 high, open at the front. Scale it for larger aircraft.
MeshPtr Hangar(Color roof = Palette::kBlue);
// 12 by 8, 6 high: two tanks, and pumps along the front.
MeshPtr FuelStation();
// 12 by 7, 5 high, with `hatches` openings for belts spread evenly along the front.
MeshPtr BaggageHall(Color accent = Palette::kOrange, int hatches = 3);
// 4.6 by 1.8, 2.9 high, open at the front.
MeshPtr BusShelter(Color accent = Palette::kTeal);
// `length` along X by 2.6, 3.6 high.
MeshPtr PlatformCanopy(float length, Color accent = Palette::kRed);

// 4.5 high, leaning over +Z.
MeshPtr StreetLamp();
// 9 high, shining to +Z.
MeshPtr Floodlight();
// 0.4 high, for the edges of runways and taxiways.
MeshPtr EdgeLight(Color color);
// 1.6 high, from the origin to `length` along +Z.
MeshPtr PerimeterFence(float length);
// 6 high.
MeshPtr FlagPole(Color color);
// 1.6 by 4.2, 1.5 high: a generator and two hold containers.
MeshPtr GroundEquipment(Color accent);
// 2.4 by 5, 2.4 high.
MeshPtr CargoContainer(Color color);

} // namespace Nimbo::Content
