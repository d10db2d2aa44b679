// What stands inside the terminal. Passengers come up to a piece from its front (+Z); staff stand behind it.
#pragma once

#include "content/models/ModelPart.h"
#include "content/models/Palette.h"

namespace Nimbo::Content {

// The height at which bags ride on every belt.
inline constexpr float kBeltHeight = 0.5f;

// 3 by 2.4: a counter, with a belt on its +X side that runs back into a hood.
MeshPtr CheckInDesk(Color accent = Palette::kBlue);
inline constexpr Vec3 kCheckInPassenger{-0.5f, 0, 1.7f};
inline constexpr Vec3 kCheckInStaff{-0.5f, 0, -0.2f};
inline constexpr Vec3 kCheckInBeltStart{1, kBeltHeight, 0.9f};
inline constexpr Vec3 kCheckInBeltEnd{1, kBeltHeight, -0.8f};

// 3.2 by 4: an arch that passengers walk through towards -Z, and a scanner on its +X side.
MeshPtr SecurityLane(Color accent = Palette::kNavy);
inline constexpr Vec3 kSecurityArch{-0.7f, 0, 0};
inline constexpr Vec3 kSecurityStaff{2, 0, -0.9f};
inline constexpr Vec3 kSecurityBeltStart{1, kBeltHeight, 1.7f};
inline constexpr Vec3 kSecurityBeltEnd{1, kBeltHeight, -1.7f};

// 3.4 by 1.6: a portal with the gate's number that passengers walk through towards -Z, and a desk on its +X side.
MeshPtr BoardingDesk(int number, Color accent = Palette::kOrange);
inline constexpr Vec3 kBoardingPortal{-0.7f, 0, 0};
inline constexpr Vec3 kBoardingStaff{1, 0, -0.5f};

enum class ShopKind
{
    Cafe,
    Perfume,
    Books,
    Gifts,
};

// 4.4 by 3, 3.4 high: a counter before shelves, under a short awning.
MeshPtr Shop(ShopKind kind);
inline constexpr Vec3 kShopCustomer{0, 0, 2.1f};
inline constexpr Vec3 kShopStaff{0, 0, 0.1f};

// 8 by 7: a carpeted corner with the shop at its back (its origin at Z = -2) and displays along its sides.
MeshPtr Boutique(ShopKind kind);

// An oval, 3.6 by `length`. Bags ride on two straights `kCarouselRadius` from the middle, joined by half circles.
MeshPtr BaggageCarousel(float length = 8);
inline constexpr float kCarouselRadius = 1.25f;

// 1 wide, from the origin to `length` along +Z, where it is `rise` higher than `kBeltHeight`.
MeshPtr ConveyorBelt(float length, float rise = 0);

struct SlidingDoorModel
{
    SceneObject& root;
    // Closed at the origin; open when moved by `kSlidingDoorTravel` to -X and +X.
    SceneObject& left;
    SceneObject& right;
};

// 3.4 by 0.4, 2.9 high, with an opening of 2.8.
SlidingDoorModel BuildSlidingDoor(SceneObject& parent, Color accent = Palette::kBlue);
inline constexpr float kSlidingDoorTravel = 1.3f;

// 0.8 for each seat, by 0.8.
MeshPtr SeatRow(int seats, Color color = Palette::kBlue);
// 2.2 by 1.2, with two stools.
MeshPtr CafeTable();
// 1 by 1, 1.7 high.
MeshPtr PottedPlant();
// 3 by 0.4, 3.2 high, readable from both sides.
MeshPtr DepartureBoard();
// 1.1 by 0.8, 2 high.
MeshPtr VendingMachine(Color color = Palette::kRed);

} // namespace Nimbo::Content
