/*
 * Moves a vehicle one unit at a time without turning it, and checks that the wheel points along
 * the last move, at most 45 degrees to either side.
 */
#include "ui/props/Wheel.h"

#include "tests/support/RuntimeTest.h"

namespace Nimbo::UI {
namespace {

using WheelTest = RuntimeTest;

TEST_F(WheelTest, AWheelSteersAlongItsWayUpToItsLimit)
{
    SceneObject& vehicle = AddObject();
    auto& wheel = vehicle.AddChild("Wheel").Add<Wheel>(vehicle.transform());
    Step();
    // A course of 190 is a reverse move, 10 degrees off straight back, so the wheel turns by 10
    // and not to its limit.
    for (const auto& [course, steer] : {std::pair(20.0f, 20.0f), {60.0f, 45.0f}, {-60.0f, -45.0f}, {190.0f, 10.0f}})
    {
        vehicle.transform().SetPosition(vehicle.transform().position() + Yaw(course) * kForward);
        Step();
        EXPECT_NEAR(EulerAngles(wheel.transform().rotation()).y, steer, 0.01f);
    }
}

} // namespace
} // namespace Nimbo::UI
