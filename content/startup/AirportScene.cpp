#include "content/airports/AirportParts.h"
#include "content/startup/AirportCore.h"
#include "content/startup/GameAssets.h"
#include "content/startup/SceneParts.h"
#include "content/startup/Scenes.h"
#include "platform/render/Camera.h"

namespace Nimbo::Content {
namespace {

void AddCamera(Scene& scene, const CameraPlan& plan)
{
    constexpr float kDistance = 400;
    auto& camera = scene.AddObject("Camera").Add<Camera>(Camera::Settings{.orthographicSize = plan.start.size});
    camera.transform().SetRotation(Euler(plan.pitch, plan.yaw, 0));
    camera.transform().SetPosition(plan.start.point - camera.transform().forward() * kDistance);
}

} // namespace

// Each step builds one side of the game, wires it to the steps before it, and returns its parts. Nothing wakes until
// the last has returned.
void BuildAirportScene(Scene& scene, GameAssets& assets, int airportIndex)
{
    const AirportCore built = BuildAirportCore(scene, assets, airportIndex);
    const AirportCore& core = KeepParts(built.root, built);

    // The world. The scene's name is that of its folder in assets/airports.
    const AirportParts& airport = KeepParts(core.root, BuildAirport(core));

    // Progression and monetisation.

    // The interface.
    AddCamera(scene, airport.plan.camera);
}

} // namespace Nimbo::Content
