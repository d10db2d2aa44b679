/*
 * Adds the small fittings that gates, facilities and vehicles share: tap boxes, wheels, staff,
 * plus signs, and a switch that shows one object while another is off. The functions work on
 * objects that the caller passes in, and hand back references to what they add where the caller
 * needs them.
 */
#include "content/airports/Fittings.h"

#include "content/airports/scenery/Scenery.h"
#include "platform/animation/Motions.h"
#include "platform/render/Collider.h"
#include "platform/render/MeshBuilder.h"
#include "platform/scene/SceneObject.h"
#include "ui/props/Wheel.h"

namespace Nimbo::Content {
namespace {

// Follows the enabling of the object it sits on. If that object starts inactive, `hidden` stays
// visible until it is first switched on.
class Concealer final : public Component
{
public:
    explicit Concealer(SceneObject& hidden) : _hidden(hidden) {}

private:
    void OnEnable() override { _hidden.SetActive(false); }
    void OnDisable() override { _hidden.SetActive(true); }

    SceneObject& _hidden;
};

void DrawPlusSign(MeshBuilder& mesh)
{
    mesh.Lathe(Vec3(0), {{1.15f, 0}, {1.15f, 0.2f}, {1, 0.3f}}, Palette::kGreen, 14);
    for (const Vec3 arm : {Vec3{1.3f, 0.1f, 0.4f}, Vec3{0.4f, 0.1f, 1.3f}})
        mesh.Block({0, 0.3f, 0}, arm, Paint::Glowing(Palette::kWhite, 0.3f));
}

void Bob(SceneObject& sign, float progress)
{
    // The height swings between 0.2 and 0.7. The sine is 0 at both ends of the loop, so the sign
    // does not jump when it repeats.
    sign.transform().SetLocalPosition({0, 0.45f + 0.25f * std::sin(2 * kPi * progress), 0});
}

} // namespace

Anchors AddAnchors(SceneObject& object, Vec3 size, Vec3 base)
{
    SceneObject& tap = object.AddChild("Tap", base);
    // The collider is placed by its centre, hence half the height: a box 2 high is centred at 1
    // and so stands on `base`.
    tap.Add<BoxCollider>(Vec3{0, size.y / 2, 0}, size);
    return {tap, object.AddChild("Overhead", base + Vec3{0, size.y + 0.6f, 0})};
}

void AddWheels(const VehicleModel& vehicle)
{
    for (SceneObject* wheel : vehicle.frontWheels)
        wheel->Add<UI::Wheel>(vehicle.root.transform());
    for (SceneObject* wheel : vehicle.rearWheels)
        wheel->Add<UI::Wheel>(vehicle.root.transform(), UI::Wheel::Settings{.maxAngle = 0});
}

// The variant comes from the position alone: x 10 and z 3 give 70 + 39 = 109. Moving a place in
// the plan may therefore change the face there.
SceneObject& AddStaff(SceneObject& parent, Uniform uniform, const Pose& pose)
{
    // The same place always has the same face.
    const auto variant = SaturatingCast<unsigned>(std::abs(pose.position.x * 7 + pose.position.z * 13));
    return MoveTo(BuildStaff(parent, uniform, variant).root, pose);
}

SceneObject& AddMarker(SceneObject& parent)
{
    SceneObject& marker = parent.AddChild("Marker");
    marker.Add<BoxCollider>(Vec3{0, 1, 0}, Vec3{3.4f, 2, 3.4f});
    static const MeshPtr sign = Compose(DrawPlusSign);
    Loop(AddPart(marker, "Sign", sign), 1.6f, Bob);
    return marker;
}

void HideWhileActive(SceneObject& object, SceneObject& hidden)
{
    object.Add<Concealer>(hidden);
}

} // namespace Nimbo::Content
