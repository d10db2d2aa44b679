// What the scenery is drawn on: flat layers of ground, solids, and props that never move.
#pragma once

#include "content/airports/plan/AirportPlan.h"
#include "platform/render/MeshBuilder.h"

namespace Nimbo {
class SceneObject;
}

namespace Nimbo::Content {

// The ground from the bottom up. Everything walks and drives at height 0, just above the last.
enum class Layer
{
    Sea,
    Lagoon,
    Surf,
    Beach,
    Grass,
    Meadow,
    Field,
    Crop,
    Shallows,
    Water,
    Kerb,
    Concrete,
    Slab,
    Asphalt,
    Floor,
    Carpet,
    Island,
    Marking,
};

class Diorama
{
public:
    explicit Diorama(SceneObject& parent);

    static float HeightOf(Layer layer);

    void Fill(const Area& area, Layer layer, Color color, float cornerRadius = 0);
    // Every other square of a board of about `tile` metres.
    void Chequer(const Area& area, Layer layer, float tile, Color color);
    // Equal stripes and gaps that run from south to north, or from west to east when `eastwards`.
    void Stripes(const Area& area, Layer layer, float width, Color color, bool eastwards = false);
    void Stroke(std::vector<Vec3> line, Layer layer, float width, Color color);
    // A strip of asphalt with a kerb.
    void Road(const std::vector<Vec3>& line, float width, const SitePalette& palette);

    void Outline(const Area& area, float width, Color color, Layer layer = Layer::Marking);
    void Dashes(Vec3 from, Vec3 to, float dash, float width, Color color);
    // These two are painted to be read by someone who faces the pose's way.
    void Number(const Pose& pose, float height, int number, Color color);
    void Arrow(const Pose& pose, float length, Color color);

    void Block(const Area& area, float bottom, float top, Paint paint);
    void Put(const MeshPtr& mesh, const Pose& pose, float scale = 1);
    // Copies at even steps from one point to another, both included.
    void PutRow(const MeshPtr& mesh, Vec3 from, Vec3 to, float step, float yaw = Facing::kNorth);

    void Fence(const Area& area);

    // The parents of what is built from parts: of what stands still, and of what does not.
    SceneObject& still() { return _root; }
    SceneObject& moving() { return _parent; }
    MeshBuilder& ground() { return _ground; }
    MeshBuilder& solids() { return _solids; }

    // Adds what was drawn to the scene.
    void Finish();

private:
    SceneObject& _parent;
    SceneObject& _root;
    MeshBuilder _ground, _solids;
};

} // namespace Nimbo::Content
