/*
 * Supplies the recipe by which aircraft are made: a root that moves along paths, an airframe below
 * it, and the model below that. The mover turns the root, while the attitude component turns just
 * the model, so looks never disturb the path. The propeller clips are built so that they join
 * without a jerk. When an aircraft is complete, its parts are announced through the event.
 */
#include "content/airports/airside/AircraftTemplate.h"

#include <memory>
#include <optional>

#include "content/airports/airside/GiveWay.h"
#include "content/models/AircraftModel.h"
#include "game/airport/navigation/AircraftController.h"
#include "platform/animation/Animator.h"
#include "platform/animation/SplineFollower.h"

namespace Nimbo::Content {
namespace {

// The mover points along its path, which would land an aircraft nose first. This keeps the nose up in the air, and the
// gear down near the ground.
class FlightAttitude final : public Component
{
public:
    explicit FlightAttitude(const AircraftModel& model) : _body(model.root), _gear(model.gear) {}

private:
    void OnLateUpdate() override
    {
        constexpr float kAngleOfAttack = 4;
        const float height = transform().position().y;
        // The angle below the horizon, and 0 when level or climbing. Rounding can push the
        // component slightly past 1, where asin would give no number, hence the clamp.
        const float descent =
            std::max(0.0f, -glm::degrees(std::asin(std::clamp(transform().forward().y, -1.0f, 1.0f))));
        // The model is raised by the descent, which cancels the mover's dive, plus an angle that
        // fades out near the ground. Descending at 3 degrees at height 0.6 gives 3 + 4 * 0.5 = 5,
        // which leaves the nose 2 degrees above level.
        const float noseUp = descent + kAngleOfAttack * InverseLerp(0, 1.2f, height);
        if (noseUp != _noseUp)
            _body.transform().SetLocalRotation(Euler(-noseUp, 0, 0));
        _noseUp = noseUp;
        // The gear is out below 25 on the way down, but below 7 when level or climbing, so it
        // comes out early and goes in soon after take-off.
        _gear.SetActive(height < (descent > 0 ? 25.0f : 7.0f));
    }

    SceneObject& _body;
    SceneObject& _gear;
    float _noseUp = 0;
};

void AddEngineAnimator(const AircraftModel& model)
{
    // Whole turns, so that each clip ends where the next begins.
    const auto spin = [&model](std::string name, float length, float turns, Ease ease) {
        return MakeClip({.name = std::move(name),
                         .length = length,
                         .loop = ease == Ease::Linear,
                         .apply = [propellers = model.propellers, turns, ease](SceneObject&, float progress) {
                             // The list is captured by value, because the clip is played long
                             // after the model description has gone.
                             for (SceneObject* propeller : propellers)
                                 propeller->transform().SetLocalRotation(
                                     Euler(0, 0, 360 * turns * Eased(ease, progress)));
                         }});
    };
    auto& animator = model.root.Add<Animator>();
    animator.AddState("Running", spin("Running", 1, 4, Ease::Linear));
    // The speeds meet as well as the angles. Running makes 4 turns a second; a quadratic ease is
    // twice its average speed at the fast end, so stopping begins at 2 * 5 / 2.5 = 4 and starting
    // ends at 2 * 3 / 1.5 = 4. Change a length and its turns together.
    animator.AddState("Stopping", spin("Stopping", 2.5f, 5, Ease::OutQuad));
    animator.AddState("StartPropellorAnimation", spin("Starting", 1.5f, 3, Ease::InQuad));
    animator.AddTransition({.from = "Running", .to = "Stopping", .parameter = "isReadyToHandle"});
    animator.AddTransition({.from = "StartPropellorAnimation", .to = "Running"});
}

} // namespace

Template<SceneObject> AircraftTemplate(const AircraftDesign& design, const Route& approach, Taxiway& taxiway,
                                       const Event<const AircraftParts&>& onBuilt)
{
    // Composed with the first aircraft, and shared by all that follow.
    auto meshes = std::make_shared<std::optional<AircraftMeshes>>();
    return {design.name, [&design, &approach, &taxiway, &onBuilt, meshes](SceneObject& root) {
                // The position comes first, since the direction to the second point depends on it.
                // The approach needs at least two points.
                root.transform().SetPosition(approach.start());
                root.transform().LookAt(approach.points.at(1));
                SceneObject& airframe = root.AddChild("Airframe");
                if (!*meshes)
                    *meshes = ComposeAircraft(design);
                const AircraftModel model = BuildAircraft(airframe, design, **meshes);
                const float advance = design.sizeClass == 0 ? GatePlan::kSmallAircraftAdvance : 0;
                model.root.transform().SetLocalPosition({0, 0, advance});
                AddEngineAnimator(model);

                root.Add<SplineFollower>();
                auto& mover = root.Add<AircraftController>(&model.door,
                                                           MoverSettings{.mergeMultiplePaths = true, .lockAhead = 0});
                airframe.Add<GiveWay>(mover, taxiway);
                airframe.Add<FlightAttitude>(model);

                // Narrower than the wings, so that it takes no taps from the vehicles beside the nose.
                const Vec3 size{5, design.axisHeight() + design.radius + 1, design.length};
                // The anchors hang from the airframe, so they do not tilt with the model and must
                // add its advance themselves. With no advance, a nose at 10 and a length of 30,
                // the box is centred at -5 and reaches from -20 to 10.
                onBuilt.Raise({mover, AddAnchors(airframe, size, {0, 0, advance + design.nose - design.length / 2})});
            }};
}

} // namespace Nimbo::Content
