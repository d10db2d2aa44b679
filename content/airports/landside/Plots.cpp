/*
 * Marks out the ground of a section's desks or spots and lists them with the section. The
 * constructor hands over the marker first; each Add then supplies a child together with the stub
 * that stands in its place.
 */
#include "content/airports/landside/Plots.h"

#include "content/models/BuildingSites.h"
#include "content/models/ModelPart.h"
#include "content/models/Palette.h"
#include "game/airport/terminal/UnlockableControllerSection.h"
#include "platform/render/MeshBuilder.h"
#include "platform/render/MeshRenderer.h"
#include "platform/scene/SceneObject.h"

namespace Nimbo::Content {
namespace {

// Clear of the floor's own markings.
constexpr float kPaintHeight = 0.01f;
constexpr float kMarkerScale = 0.65f;

// The inner sheet is 0.3 smaller, which leaves a rim of 0.15 on each side, and lies 0.01 higher so
// that the two don't flicker through each other.
MeshPtr ConedOff(Vec2 size)
{
    return Compose([size](MeshBuilder& mesh) {
        mesh.Polygon(MeshBuilder::RoundedRectangle(size, 0.4f), kPaintHeight, Palette::kSteel);
        mesh.Polygon(MeshBuilder::RoundedRectangle(size - 0.3f, 0.3f), kPaintHeight + 0.01f, Palette::kCloud);
        // Cones go on two opposite corners only: for a plot of 4 by 6, at (-1.55, -2.55) and
        // (1.55, 2.55).
        for (const float side : {-1.0f, 1.0f})
        {
            const auto frame = mesh.At({side * (size.x / 2 - 0.45f), kPaintHeight, side * (size.y / 2 - 0.45f)});
            mesh.Append(*TrafficCone());
        }
    });
}

Marker AddMarkerOf(UnlockableControllerSection& section)
{
    SceneObject& marker = AddMarker(section.object());
    marker.transform().SetLocalScale(Vec3(kMarkerScale));
    section.SetNewControllerMarker(marker);
    return {marker, marker.Add<ControllerUnlocker>(section)};
}

} // namespace

Plots::Plots(UnlockableControllerSection& section) : _section(section), _marker(AddMarkerOf(section)) {}

void Plots::Add(ControllerBase& child, const Area& ground)
{
    SceneObject& stub = AddPart(_section.object(), "Stub", ConedOff(ground.size()));
    stub.transform().SetPosition(ground.center());
    MarkStatic(stub);
    // The child is switched off before the section hears of it, so it starts in the state of a
    // locked one.
    child.object().SetActive(false);
    _section.AddController(child, &stub);
}

} // namespace Nimbo::Content
