/*
 * Makes a fuel hose and a hold belt for each gate of the plan and returns the pairs in gate order.
 * Each piece is an inactive object with its model below it, so switching on the outer object also
 * sets off the model's growth. The vehicles find their pair through the index of the stand they
 * serve.
 */
#include "content/airports/airside/Steps.h"
#include "content/airports/plan/Paths.h"
#include "game/airport/navigation/LuggageBelt.h"
#include "platform/animation/Motions.h"
#include "platform/render/MeshBuilder.h"

namespace Nimbo::Content {
namespace {

// Grows out of its origin whenever it is shown.
SceneObject& AddUnfolding(SceneObject& parent, MeshPtr mesh, const Pose& pose)
{
    const auto grow = [](SceneObject& object, float progress) {
        object.transform().SetLocalScale(Vec3(Lerp(0.05f, 1.0f, Eased(Ease::OutCubic, progress))));
    };
    SceneObject& object = MoveTo(AddPart(parent, "Model", std::move(mesh)), pose);
    PlayOnce(object, 0.3f, grow);
    return object;
}

SceneObject& AddHose(SceneObject& parent, const Route& route)
{
    // The beams are measured from the start of the route because the model is placed there;
    // absolute points would shift it twice. Three points give two beams.
    const MeshPtr mesh = Compose([&route](MeshBuilder& hose) {
        for (std::size_t i = 1; i < route.points.size(); ++i)
            hose.Beam(route.points[i - 1] - route.start(), route.points[i] - route.start(), 0.22f, Palette::kInk);
    });
    SceneObject& object = parent.AddChild("Hose");
    object.SetActive(false);
    AddUnfolding(object, mesh, {route.start()});
    return object;
}

SceneObject& AddHoldBelt(SceneObject& parent, const Route& route)
{
    const Vec3 run = route.end() - route.start();
    Pose foot = route.firstPose();
    // The foot stands at height zero and the belt gets its rise separately: a run of (3, 2, 4)
    // becomes a belt 5 long that climbs 2.
    foot.position.y = 0;
    SceneObject& object = parent.AddChild("Hold belt");
    object.SetActive(false);
    AddUnfolding(object, ConveyorBelt(std::hypot(run.x, run.z), run.y), foot);
    object.Add<LuggageBelt>(LuggageBelt::Settings{.path = PathOf(route)});
    return object;
}

} // namespace

std::vector<StandEquipment> BuildStandEquipment(const AirportSite& site)
{
    SceneObject& parent = site.root.AddChild("Stand equipment");
    std::vector<StandEquipment> stands;
    for (const GatePlan& gate : site.plan.airside.gates)
        stands.push_back({AddHose(parent, gate.hose), AddHoldBelt(parent, gate.belt)});
    return stands;
}

} // namespace Nimbo::Content
