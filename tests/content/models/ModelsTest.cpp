/*
 * Builds the aircraft, vehicles, jet bridges and passengers in code and measures what comes out.
 * Bounding boxes show whether parts stand on the ground and meet at the doors, while triangle
 * counts, shared meshes and tints show what a crowd costs and how varied it is. Portraits are
 * compared by their pixels, and a figure's walk is followed frame by frame.
 */
#include "content/models/AircraftModel.h"
#include "content/models/Buildings.h"
#include "content/models/Figures.h"
#include "content/models/Portrait.h"
#include "content/models/Vehicles.h"
#include "platform/base/Json.h"
#include "platform/render/MeshRenderer.h"
#include "tests/support/RuntimeTest.h"

#include <set>

namespace Nimbo::Content {
namespace {

using ModelsTest = RuntimeTest;

// Measures the mesh on the object itself, not on its children, so the part passed in must have a
// renderer of its own.
Bounds BoundsOf(const SceneObject& part)
{
    return part.Get<MeshRenderer>()->bounds();
}

TEST_F(ModelsTest, EveryAircraftStandsOnItsWheelsWithItsDoorWhereTheStandExpectsIt)
{
    for (const AircraftDesign& design : AircraftDesigns())
    {
        SCOPED_TRACE(design.id);
        const AircraftModel model = BuildAircraft(AddObject(), design);
        EXPECT_NEAR(BoundsOf(model.gear).min.y, 0, 0.05f);
        EXPECT_GT(BoundsOf(model.root).min.y, 0.2f) << "an engine scrapes the ground";
        // The hub must be higher than the propeller's radius, which is its top less the hub. A hub
        // at 2 with its top at 3.2 clears the ground by 0.8, while one at 1 with its top at 2.2
        // would cut into it.
        for (const SceneObject* propeller : model.propellers)
            EXPECT_GT(propeller->transform().position().y,
                      BoundsOf(*propeller).max.y - propeller->transform().position().y);

        const Bounds door = BoundsOf(model.door);
        // The point compared is on the outer face, at the sill and halfway along the door.
        EXPECT_LT(glm::distance(Vec3(door.max.x, door.min.y, door.center().z), design.door()), 0.1f);
        EXPECT_LT(ParkedAircraft(design)->triangleCount(), 1500U);
    }
}

TEST_F(ModelsTest, EveryAircraftHasAPortraitOfItsOwnOnAClearGround)
{
    std::set<std::vector<std::uint8_t>> pictures;
    for (const AircraftDesign& design : AircraftDesigns())
    {
        const Bitmap picture = AircraftPortrait(design.id).Rasterize(32);
        // Four bytes make a pixel and the fourth is its alpha, so index 3 is the alpha of the
        // first pixel, in a corner.
        EXPECT_EQ(picture.pixels.at(3), 0) << design.id;
        int opaque = 0;
        for (std::size_t alpha = 3; alpha < picture.pixels.size(); alpha += 4)
            opaque += picture.pixels[alpha] == 255 ? 1 : 0;
        // More than 128 of the 1024 pixels must be solid, so a blank picture fails.
        EXPECT_GT(opaque, 32 * 32 / 8) << design.id;
        pictures.insert(picture.pixels);
    }
    // The set drops equal pictures, so two designs that looked alike would leave it short.
    EXPECT_EQ(pictures.size(), AircraftDesigns().size());
}

TEST_F(ModelsTest, ADesignTooWideForItsBoardingMeansIsRefusedByName)
{
    std::string text = ReadResource(AssetPath("models/aircraft.json"));
    const std::string key = "\"radius\": ";
    // Puts a 1 in front of the first radius, so that 1.4, say, would be read as 11.4. The rest of
    // the file stays valid.
    text.insert(text.find(key) + key.size(), "1");
    const Json first = Json::Parse(text, "aircraft.json")["designs"].Items().front();

    EXPECT_THAT([&] { AircraftDesign::Read(first); }, testing::ThrowsMessage<JsonError>(testing::HasSubstr("radius")));
    EXPECT_THROW(FindAircraftDesign("paper plane"), FatalError);
}

TEST_F(ModelsTest, TheStairsAndTheJetBridgeReachTheirDoors)
{
    EXPECT_EQ(kStairTruckTop.y, kStairTruckDoor.height);
    EXPECT_NEAR(BoundsOf(BuildStairTruck(AddObject()).root).max.z, kStairTruckTop.z, 0.05f);

    for (const float reach : {8.0f, 13.0f})
    {
        const JetBridgeModel bridge = BuildJetBridge(AddObject(), reach);
        // The cab is pushed out as far as it goes. Its front must then reach the door while its
        // back is still inside the tunnel.
        bridge.cab.transform().SetLocalPosition({0, 0, kJetBridgeTravel});
        EXPECT_NEAR(BoundsOf(bridge.cab).max.z, reach, 0.2f);
        EXPECT_LT(BoundsOf(bridge.cab).min.z, BoundsOf(bridge.root).max.z) << "a gap opens in the tunnel";
    }
}

TEST_F(ModelsTest, ACrowdIsVariedYetSharesAFewLightMeshes)
{
    std::set<MeshPtr> meshes;
    std::vector<Tints> outfits;
    for (unsigned variant = 0; variant < 100; ++variant)
    {
        const auto& body = *BuildPassenger(AddObject(), variant).root.GetInChildren<MeshRenderer>();
        EXPECT_LE(body.mesh()->triangleCount(), 150U);
        meshes.insert(body.mesh());
        // Outfits are compared with those already found, so the list holds each only once. More
        // than 80 of 100 passengers must differ, though they share at most 8 meshes.
        if (std::ranges::find(outfits, body.tints()) == outfits.end())
            outfits.push_back(body.tints());
    }
    EXPECT_THAT(meshes.size(), testing::AllOf(testing::Ge(4U), testing::Le(8U)));
    EXPECT_GT(outfits.size(), 80U);
}

TEST_F(ModelsTest, AFigureWalksWhileItIsMovedAndThenStandsStill)
{
    SceneObject& passenger = AddObject();
    const auto& body = *BuildPassenger(passenger, 0).root.GetInChildren<MeshRenderer>();

    std::set<float> swings;
    for (int frame = 0; frame < 120; ++frame)
    {
        // Moves the figure by the same small distance each frame. Nothing tells it to walk, so the
        // swing must come from the movement alone.
        passenger.transform().SetPosition({0, 0, 2 * kFrame * static_cast<float>(frame)});
        Step();
        swings.insert(body.swing());
    }
    // The set is sorted, so its first and last values are the widest swings to either side.
    EXPECT_LT(*swings.begin(), -0.5f);
    EXPECT_GT(*swings.rbegin(), 0.5f);

    RunFor(500ms);
    // Exactly zero, not nearly: a figure that stops must not stay in mid-step or hang above the
    // ground.
    EXPECT_EQ(body.swing(), 0);
    EXPECT_EQ(body.transform().position().y, 0);
}

} // namespace
} // namespace Nimbo::Content
