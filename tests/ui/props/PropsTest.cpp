/*
 * Lets a replicator run well past its limit and inspects the copies it made: their number, their
 * places on the ground and their quarter turns. The template's build function collects each copy
 * as it is made.
 */
#include "ui/props/Props.h"
#include "platform/render/MeshBuilder.h"
#include "platform/render/MeshRenderer.h"
#include "tests/support/CanvasTest.h"
#include "ui/props/Replicator.h"

#include <set>

namespace Nimbo::UI {
namespace {

using PropsTest = CanvasTest;

TEST_F(PropsTest, AReplicatorStrewsTheGroundWithTurnedCopiesUpToItsLimit)
{
    MeshBuilder slab;
    // The slab lies 50 units from its object's origin, so the copies must be spread over the
    // mesh's bounds, x 45 to 55 and z -2 to 2.
    slab.Box({50, 0, 0}, {10, 1, 4}, Paint::Tinted());
    auto& ground = AddObject().Add<MeshRenderer>(slab.Build());
    auto& text = AddObject().Add<Label>();
    std::vector<SceneObject*> copies;
    const Template<SceneObject> crate("Crate", [&](SceneObject& copy) {
        copy.Add<RotationRandomizer>();
        copies.push_back(&copy);
    });
    AddObject().Add<Replicator>(Replicator::Settings{crate, 0.5f, 30}, ground, text);

    RunFor(400ms);
    EXPECT_TRUE(copies.empty());
    RunFor(30s);
    EXPECT_EQ(copies.size(), 30U);
    EXPECT_EQ(text.text(), "Agents: 30");

    std::set<long> yaws;
    for (const SceneObject* copy : copies)
    {
        EXPECT_NEAR(copy->transform().position().x, 50, 5);
        EXPECT_NEAR(copy->transform().position().z, 0, 2);
        const Vec3 forward = copy->transform().forward();
        // Rounding and the wrap give each direction one number: -90 becomes 270, and -180 and 180
        // both become 180.
        yaws.insert((std::lround(glm::degrees(std::atan2(forward.x, forward.z))) + 360) % 360);
    }
    EXPECT_EQ(yaws, (std::set<long>{0, 90, 180, 270}));
}

} // namespace
} // namespace Nimbo::UI
