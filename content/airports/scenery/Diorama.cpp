/*
 * Gathers an airport's scenery: flat shapes go into one ground mesh, blocks into one mesh of
 * solids, and props become parts under a common root object. Most flat shapes pass through Fill or
 * Stroke, or go straight to the ground builder, at a height given by their Layer. Finish turns the
 * two builders into parts and marks the root static, so it belongs after the last drawing call.
 */
#include "content/airports/scenery/Diorama.h"

#include "content/models/Buildings.h"
#include "content/models/Details.h"
#include "content/models/ModelPart.h"
#include "platform/animation/SplinePath.h"
#include "platform/render/MeshRenderer.h"
#include "platform/scene/SceneObject.h"

namespace Nimbo::Content {
namespace {

// Rounds to the nearest whole number but gives at least 1, so callers may divide by it. A length
// of 10 with a step of 4 gives 3.
int Divisions(float length, float step)
{
    return std::max(1, SaturatingCast<int>(std::round(length / step)));
}

// Drops the point's own height, so lines taken from routes lie flat on their layer.
Vec3 At(Vec3 point, Layer layer)
{
    return {point.x, Diorama::HeightOf(layer), point.z};
}

} // namespace

Diorama::Diorama(SceneObject& parent) : _parent(parent), _root(parent.AddChild("Diorama")) {}

float Diorama::HeightOf(Layer layer)
{
    constexpr float kThickness = 0.012f;
    // Marking lies at -0.012 and the layer declared just before it at -0.024, so layers must be
    // declared from the bottom up. The small steps stop overlapping shapes from flickering.
    return kThickness * static_cast<float>(static_cast<int>(layer) - static_cast<int>(Layer::Marking) - 1);
}

void Diorama::Fill(const Area& area, Layer layer, Color color, float cornerRadius)
{
    // Square corners need just one tile, and the polygon is kept for rounded ones.
    if (cornerRadius <= 0)
        return _ground.Tile(area.center(HeightOf(layer)), area.size(), color);
    // The rounded rectangle is built about the origin, so the frame carries it to the area's
    // centre.
    const auto frame = _ground.At(area.center());
    _ground.Polygon(MeshBuilder::RoundedRectangle(area.size(), cornerRadius), HeightOf(layer), color);
}

void Diorama::Chequer(const Area& area, Layer layer, float tile, Color color)
{
    // The tile size is a wish: squares stretch to fill the area exactly. A side of 10 with tiles
    // of 4.6 gets 2 squares of 5.
    const int columns = Divisions(area.size().x, tile), rows = Divisions(area.size().y, tile);
    const Vec2 size = area.size() / Vec2(columns, rows);
    for (int row = 0; row < rows; ++row)
    {
        // Odd rows start one square later. The squares in between are not drawn and show what lies
        // below.
        for (int column = row % 2; column < columns; column += 2)
        {
            const Vec2 offset = (Vec2(column, row) + 0.5f) * size;
            _ground.Tile({area.west + offset.x, HeightOf(layer), area.south + offset.y}, size, color);
        }
    }
}

void Diorama::Stripes(const Area& area, Layer layer, float width, Color color, bool eastwards)
{
    const float across = eastwards ? area.size().y : area.size().x;
    const int count = Divisions(across, 2 * width);
    // With n stripes there are n - 1 gaps of the same width, so a stripe lies on both edges. A
    // span of 10 at width 0.85 gives 6 stripes of 10 / 11, about 0.91.
    const float stripe = across / static_cast<float>(2 * count - 1);
    for (int index = 0; index < count; ++index)
    {
        const float from = static_cast<float>(2 * index) * stripe;
        Fill(eastwards ? Area{area.west, area.east, area.south + from, area.south + from + stripe}
                       : Area{area.west + from, area.west + from + stripe, area.south, area.north},
             layer, color);
    }
}

// Takes the line by value, because the samples of the curve replace its waypoints. It must hold at
// least one point.
void Diorama::Stroke(std::vector<Vec3> line, Layer layer, float width, Color color)
{
    // Follows the curve that is driven, and spends no triangles on its straights.
    if (line.size() > 2)
    {
        const SplinePath curve("", line);
        const int steps = Divisions(curve.GetLength(), 1);
        line.clear();
        // Includes both ends, so a curve 10.4 long becomes 10 steps and 11 points.
        for (int step = 0; step <= steps; ++step)
            line.push_back(
                curve.PointAt(curve.GetLength() * static_cast<float>(step) / static_cast<float>(steps)).position);
    }
    std::vector<Vec3> bends{At(line.front(), layer)};
    for (std::size_t i = 1; i + 1 < line.size(); ++i)
    {
        // Keeps a point only where the direction turns by more than about a quarter of a degree,
        // so a straight costs just its two ends.
        if (glm::dot(Normalized(line[i] - line[i - 1]), Normalized(line[i + 1] - line[i])) < 0.99999f)
            bends.push_back(At(line[i], layer));
    }
    bends.push_back(At(line.back(), layer));
    _ground.Ribbon(bends, width, color);
}

void Diorama::Road(const std::vector<Vec3>& line, float width, const SitePalette& palette)
{
    // The kerb shows 0.6 on each side of the asphalt.
    Stroke(line, Layer::Kerb, width + 1.2f, Palette::Shade(palette.apron, 1.4f));
    Stroke(line, Layer::Asphalt, width, palette.asphalt);
}

void Diorama::Outline(const Area& area, float width, Color color, Layer layer)
{
    const float y = HeightOf(layer);
    // The four corners are listed once, and the last argument closes the loop.
    _ground.Ribbon({{area.west, y, area.south},
                    {area.west, y, area.north},
                    {area.east, y, area.north},
                    {area.east, y, area.south}},
                   width, color, true);
}

void Diorama::Dashes(Vec3 from, Vec3 to, float dash, float width, Color color)
{
    // An odd number of steps puts a dash at both ends. A distance of 10 with dashes of 1.4 gives 7
    // steps: 4 dashes and 3 gaps of about 1.43.
    const int steps = 2 * Divisions(glm::distance(from, to), 2 * dash) - 1;
    const auto along = [&](int step) { return Lerp(from, to, static_cast<float>(step) / static_cast<float>(steps)); };
    for (int step = 0; step < steps; step += 2)
        Stroke({along(step), along(step + 1)}, Layer::Marking, width, color);
}

void Diorama::Number(const Pose& pose, float height, int number, Color color)
{
    // Digits are drawn upright, so the pitch of -90 lays them flat on the ground.
    const auto frame = _ground.At(At(pose.position, Layer::Marking), Vec3{-90, pose.yaw + 180, 0});
    DrawNumber(_ground, Vec3{0}, height, number, color);
}

void Diorama::Arrow(const Pose& pose, float length, Color color)
{
    const auto frame = _ground.At(pose.position, pose.yaw);
    // Y keeps a scale of 1, so the arrow's length does not shift its layer height.
    const auto size = _ground.Scaled({length, 1, length});
    _ground.Polygon(
        {{0, 0.5f}, {0.28f, 0.08f}, {0.09f, 0.08f}, {0.09f, -0.5f}, {-0.09f, -0.5f}, {-0.09f, 0.08f}, {-0.28f, 0.08f}},
        HeightOf(Layer::Marking), color);
}

void Diorama::Block(const Area& area, float bottom, float top, Paint paint)
{
    _solids.Block(area.center(bottom), {area.size().x, top - bottom, area.size().y}, paint);
}

void Diorama::Put(const MeshPtr& mesh, const Pose& pose, float scale)
{
    Transform& transform = AddPart(_root, "Prop", mesh, pose.position).transform();
    transform.SetLocalRotation(Yaw(pose.yaw));
    transform.SetLocalScale(Vec3(scale));
}

// Both ends get a prop and the spacing is adjusted to fit, so even a very short row puts down two.
void Diorama::PutRow(const MeshPtr& mesh, Vec3 from, Vec3 to, float step, float yaw)
{
    const int steps = Divisions(glm::distance(from, to), step);
    for (int index = 0; index <= steps; ++index)
        Put(mesh, {Lerp(from, to, static_cast<float>(index) / static_cast<float>(steps)), yaw});
}

void Diorama::Fence(const Area& area)
{
    // Assumes that the corners come in walking order and that the first side runs north or south,
    // since the yaw turns by 90 at each corner.
    float yaw = Facing::kNorth;
    for (const Vec3 corner : area.corners())
    {
        const bool northwards = yaw == Facing::kNorth || yaw == Facing::kSouth;
        Put(PerimeterFence(northwards ? area.size().y : area.size().x), {corner, yaw});
        yaw += 90;
    }
}

void Diorama::Finish()
{
    // The ground is flat and lies lowest, so its shadows would cost time and show nothing.
    AddPart(_root, "Ground", _ground.Build()).Get<MeshRenderer>()->SetCastsShadows(false);
    AddPart(_root, "Solids", _solids.Build());
    // Comes after both parts are added, so that they are under the root when it is marked.
    MarkStatic(_root);
}

} // namespace Nimbo::Content
