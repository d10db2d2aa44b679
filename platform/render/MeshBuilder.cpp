/*
 * Turns shapes into flat-shaded triangles by reducing them to single faces. Solids become stacks
 * of rings that Skin joins with quads, while plans that may be concave go through Fill, which cuts
 * them into triangles first. Both end in Face, which applies the current frame, works out the
 * normal and appends to the shared vertex and index lists; Append writes to those lists directly.
 * The frame is shared state that Frame objects change and restore, so it matters which of them are
 * alive when a shape is drawn. Build copies the lists into a mesh.
 */
#include "platform/render/MeshBuilder.h"

#include <glm/gtc/constants.hpp>
#include <glm/gtc/matrix_transform.hpp>

#include <algorithm>
#include <numeric>

namespace Nimbo {
namespace {

using Outline = MeshBuilder::Outline;
using Ring = MeshBuilder::Ring;

// Lengths and doubled areas below this count as nothing.
constexpr float kTiny = 1e-6f;
// How many half widths a ribbon's corner may stick out.
constexpr float kMitreLimit = 3;

// Clamping comes first, so that a channel outside 0 to 1 cannot wrap around in the byte. 0.5 gives
// 127.5, which rounds to 128.
std::uint8_t ToByte(float channel)
{
    return static_cast<std::uint8_t>(std::lround(Clamp01(channel) * 255));
}

// The face's normal, twice as long as its area is large. Sound for faces with repeated corners too.
Vec3 AreaVector(const Ring& corners)
{
    Vec3 sum{0};
    for (std::size_t i = 2; i < corners.size(); ++i)
        sum += glm::cross(corners[i - 1] - corners[0], corners[i] - corners[0]);
    return sum;
}

// The mean of the points; the ring must not be empty, since its size is the divisor.
Vec3 Centroid(const Ring& ring)
{
    return std::accumulate(ring.begin(), ring.end(), Vec3{0}) / static_cast<float>(ring.size());
}

Ring Reversed(Ring ring)
{
    std::ranges::reverse(ring);
    return ring;
}

Ring Facing(Ring corners, Vec3 direction)
{
    return glm::dot(AreaVector(corners), direction) < 0 ? Reversed(std::move(corners)) : corners;
}

Ring Place(const Outline& outline, const std::function<Vec3(Vec2)>& place)
{
    Ring ring(outline.size());
    std::ranges::transform(outline, ring.begin(), place);
    return ring;
}

// The corners run so that the face looks up: for a 2 by 2 square the area vector is (0, 8, 0).
// Tile relies on this order.
Ring LevelRectangle(Vec3 center, Vec2 size)
{
    const Vec3 x{size.x / 2, 0, 0};
    const Vec3 z{0, 0, size.y / 2};
    return {center - x - z, center - x + z, center + x + z, center + x - z};
}

// The two ends of a cone.
std::vector<Ring> RingsAlong(Vec3 from, Vec3 to, float fromRadius, float toRadius, int sides)
{
    // Ends that coincide give no axis to normalise. Skin draws nothing for an empty list, so such
    // a shape vanishes.
    if (glm::distance(from, to) < kTiny)
        return {};
    const Vec3 axis = glm::normalize(to - from);
    // Any direction that is not parallel to the axis will do as a helper. Y serves until the axis
    // is nearly vertical, where the cross product would shrink towards zero, and Z takes over.
    const Vec3 u = glm::normalize(glm::cross(std::abs(axis.y) < 0.99f ? Vec3{0, 1, 0} : Vec3{0, 0, 1}, axis));
    const Vec3 v = glm::cross(axis, u);
    const auto ring = [&](Vec3 center, float radius) {
        return Place(MeshBuilder::Circle(radius, sides), [&](Vec2 p) { return center + u * p.x + v * p.y; });
    };
    return {ring(from, fromRadius), ring(to, toRadius)};
}

MeshBuilder::FacePainter Plain(Paint paint)
{
    return [paint](std::size_t, std::size_t) { return paint; };
}

// Twice the signed area of the triangle: positive if a, b, c turn from +X towards +Y. (0, 0), (1,
// 0), (0, 1) gives 1.
float Turn(Vec2 a, Vec2 b, Vec2 c)
{
    return (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x);
}

// Ear clipping. An outline that crosses itself is filled as far as it has ears.
std::vector<std::array<Vec2, 3>> Triangulate(Outline outline)
{
    // The ear test below takes a positive turn for a convex corner, so the outline must run that
    // way round.
    if (AreaVector(Place(outline, [](Vec2 p) { return Vec3{p, 0}; })).z < 0)
        std::ranges::reverse(outline);

    std::vector<std::array<Vec2, 3>> triangles;
    // A miss is a corner that cannot be cut yet. As many misses in a row as there are points mean
    // a full round without an ear, which ends the loop for outlines that cannot be finished. A
    // square loses one corner, then another, and stops at two points with two triangles.
    for (std::size_t i = 0, misses = 0; outline.size() >= 3 && misses < outline.size();)
    {
        const std::size_t count = outline.size();
        i %= count;
        const Vec2 a = outline[(i + count - 1) % count];
        const Vec2 b = outline[i];
        const Vec2 c = outline[(i + 1) % count];
        // Points equal to a corner are compared by position and do not block the ear, so an
        // outline may touch itself at a repeated point. Points on an edge do block it.
        const auto inside = [&](Vec2 p) {
            return p != a && p != b && p != c && Turn(a, b, p) >= 0 && Turn(b, c, p) >= 0 && Turn(c, a, p) >= 0;
        };

        // A corner on a straight line, or a repeated point, is removed without a triangle, since
        // it adds no area.
        const bool flat = std::abs(Turn(a, b, c)) < kTiny;
        if (!flat && (Turn(a, b, c) < 0 || std::ranges::any_of(outline, inside)))
        {
            ++i;
            ++misses;
            continue;
        }
        if (!flat)
            triangles.push_back({a, b, c});
        // After the erasure i already names the next point, so it is not advanced; the modulo
        // above wraps it at the end.
        outline.erase(outline.begin() + static_cast<std::ptrdiff_t>(i));
        misses = 0;
    }
    return triangles;
}

// The level direction to the right of a stretch of line.
Vec3 RightOf(Vec3 from, Vec3 to)
{
    // Height is ignored, and the two points must differ in X or Z, or there would be nothing to
    // normalise. Heading for +Z gives +X.
    return glm::normalize(Vec3{to.z - from.z, 0, from.x - to.x});
}

} // namespace

Paint Paint::Tinted(int slot, Color shade)
{
    Paint paint(shade);
    paint.tint = slot;
    return paint;
}

Paint Paint::Glowing(Color color, float glow)
{
    Paint paint(color);
    paint.glow = glow;
    return paint;
}

MeshBuilder::Frame::Frame(MeshBuilder& builder, const Mat4& local) : _builder(builder), _previous(builder._frame)
{
    // The local matrix goes on the right, so it acts on a shape before the frames around it do.
    // Nested frames must end in reverse order, as scopes make them do, because each puts back the
    // matrix it found.
    _builder._frame = _previous * local;
}

MeshBuilder::Frame::~Frame()
{
    _builder._frame = _previous;
}

MeshBuilder::Frame MeshBuilder::At(Vec3 position, float yaw, float scale)
{
    // Reading from the right, a shape is scaled, then turned, then moved, so neither the scale nor
    // the yaw affects the position.
    const Mat4 turned = glm::rotate(glm::translate(Mat4{1}, position), glm::radians(yaw), {0, 1, 0});
    return {*this, glm::scale(turned, Vec3{scale})};
}

MeshBuilder::Frame MeshBuilder::At(Vec3 position, Vec3 eulerAngles)
{
    const Vec3 angles = glm::radians(eulerAngles);
    Mat4 local = glm::translate(Mat4{1}, position);
    local = glm::rotate(local, angles.y, {0, 1, 0});
    local = glm::rotate(local, angles.x, {1, 0, 0});
    return {*this, glm::rotate(local, angles.z, {0, 0, 1})};
}

MeshBuilder::Frame MeshBuilder::Scaled(Vec3 scale)
{
    return {*this, glm::scale(Mat4{1}, scale)};
}

void MeshBuilder::Mirrored(const std::function<void()>& draw)
{
    draw();
    // The mirror lasts until the end of this function. Its negative determinant is what tells Face
    // and AddTriangle to make up for the reversed winding.
    const Frame mirror = Scaled({-1, 1, 1});
    draw();
}

void MeshBuilder::Swinging(float pivotHeight, float share, const std::function<void()>& draw)
{
    const std::size_t first = _vertices.size();
    draw();
    // The pivot is stored in the mesh's own space, so it goes through the frame as the vertices
    // did. Every vertex added by the call is overwritten, so in nested calls the outer swing wins.
    const float pivot = (_frame * Vec4{0, pivotHeight, 0, 1}).y;
    for (std::size_t i = first; i < _vertices.size(); ++i)
    {
        _vertices[i].swing = share;
        _vertices[i].pivotY = pivot;
    }
}

void MeshBuilder::Box(Vec3 center, Vec3 size, Paint paint)
{
    const Vec3 up{0, size.y / 2, 0};
    Loft({LevelRectangle(center - up, {size.x, size.z}), LevelRectangle(center + up, {size.x, size.z})}, paint);
}

void MeshBuilder::Block(Vec3 base, Vec3 size, Paint paint)
{
    Taper(base, {size.x, size.z}, {size.x, size.z}, size.y, paint);
}

void MeshBuilder::Taper(Vec3 base, Vec2 baseSize, Vec2 topSize, float height, Paint paint, Vec2 topShift)
{
    const Vec3 top = base + Vec3{topShift.x, height, topShift.y};
    Skin({LevelRectangle(base, baseSize), LevelRectangle(top, topSize)}, Plain(paint), false, true);
}

void MeshBuilder::Sleeve(Vec3 base, Vec2 baseSize, Vec2 topSize, float height, Paint paint)
{
    const Vec3 top = base + Vec3{0, height, 0};
    Skin({LevelRectangle(base, baseSize), LevelRectangle(top, topSize)}, Plain(paint), false, false);
}

void MeshBuilder::BevelledBox(Vec3 center, Vec3 size, float bevel, Paint paint)
{
    const Vec3 outer = size / 2.f;
    // A bevel larger than half a side is held at zero, so that the corners do not cross over to
    // the other side.
    const Vec3 inner = glm::max(outer - bevel, Vec3{0});
    // The top and the bottom name each of their corners twice, to meet both ends of the waist's cut corners.
    const auto ring = [&](float y, Vec3 reach) -> Ring {
        const Outline plan{{-reach.x, -inner.z}, {-reach.x, inner.z}, {-inner.x, reach.z}, {inner.x, reach.z},
                           {reach.x, inner.z},   {reach.x, -inner.z}, {inner.x, -reach.z}, {-inner.x, -reach.z}};
        return Place(plan, [&](Vec2 p) { return center + Vec3{p.x, y, p.y}; });
    };
    // The waist's 8 quads make 16 triangles. Above and below it, 4 quads and 4 corner faces, which
    // Face reduces to triangles, make 12 each, and the two ends add 4: 44 in all.
    Loft({ring(-outer.y, inner), ring(-inner.y, outer), ring(inner.y, outer), ring(outer.y, inner)}, paint);
}

void MeshBuilder::Beam(Vec3 from, Vec3 to, float thickness, Paint paint)
{
    // Circle puts its four corners on the diagonals, so their distance from the axis is half the
    // square's diagonal: a thickness of 2 needs a radius of 1.41.
    const float radius = thickness * glm::one_over_root_two<float>();
    Skin(RingsAlong(from, to, radius, radius, 4), Plain(paint), false, false);
}

void MeshBuilder::Cylinder(Vec3 from, Vec3 to, float radius, Paint paint, int sides)
{
    Cone(from, to, radius, radius, paint, sides);
}

void MeshBuilder::Cone(Vec3 from, Vec3 to, float fromRadius, float toRadius, Paint paint, int sides)
{
    // A radius of zero makes a pointed tip: that ring shrinks to a point, its side quads become
    // triangles, and Face drops its empty end.
    Loft(RingsAlong(from, to, fromRadius, toRadius, sides), paint);
}

void MeshBuilder::Sphere(Vec3 center, Vec3 radii, Paint paint, int sides, int bands)
{
    Outline profile{{0, -1}};
    for (int band = 1; band < bands; ++band)
    {
        // The angle runs from the bottom pole to the top. Four bands give radii of 0, 0.71, 1,
        // 0.71 and 0.
        const float angle = glm::pi<float>() * static_cast<float>(band) / static_cast<float>(bands);
        profile.emplace_back(std::sin(angle), -std::cos(angle));
    }
    profile.emplace_back(0, 1);

    // The move must come before the stretch, or the centre would be scaled as well. Both frames
    // last until the lathe is done.
    const Frame moved = At(center);
    const Frame stretched = Scaled(radii);
    Lathe({0, 0, 0}, profile, paint, sides);
}

void MeshBuilder::Lathe(Vec3 base, const Outline& profile, Paint paint, int sides)
{
    std::vector<Ring> rings;
    for (const Vec2 point : profile)
        rings.push_back(Place(Circle(point.x, sides), [&](Vec2 p) { return base + Vec3{p.x, point.y, p.y}; }));
    Loft(rings, paint);
}

void MeshBuilder::Loft(const std::vector<Ring>& rings, Paint paint)
{
    Loft(rings, Plain(paint));
}

void MeshBuilder::Loft(const std::vector<Ring>& rings, const FacePainter& painter)
{
    Skin(rings, painter, true, true);
}

void MeshBuilder::Extrude(const Outline& plan, float bottom, float top, Paint paint)
{
    const auto at = [&](float y) { return Place(plan, [y](Vec2 p) { return Vec3{p.x, y, p.y}; }); };
    Skin({at(bottom), at(top)}, Plain(paint), false, false);
    // The top does not come from Skin, whose ends are single faces and so must be convex.
    Polygon(plan, top, paint);
}

void MeshBuilder::ExtrudeProfile(const Outline& profile, float width, Paint paint)
{
    const auto at = [](float x) { return [x](Vec2 p) { return Vec3{x, p.y, p.x}; }; };
    Skin({Place(profile, at(-width / 2)), Place(profile, at(width / 2))}, Plain(paint), false, false);
    Fill(profile, at(-width / 2), {-1, 0, 0}, paint);
    Fill(profile, at(width / 2), {1, 0, 0}, paint);
}

void MeshBuilder::Face(const Ring& corners, Paint paint)
{
    Ring placed;
    for (const Vec3 corner : corners)
        placed.emplace_back(_frame * Vec4{corner, 1});
    // Repeated neighbours are merged after placing, including the last with the first, so a quad
    // with one collapsed edge becomes a true triangle.
    placed.erase(std::unique(placed.begin(), placed.end()), placed.end());
    if (placed.size() > 1 && placed.front() == placed.back())
        placed.pop_back();

    const Vec3 area = AreaVector(placed);
    if (glm::length(area) < kTiny)
        return;
    // The normal is taken from the placed corners, which a mirroring frame has turned round, so it
    // is negated to match the swap in AddTriangle.
    const Vec3 normal = glm::normalize(glm::determinant(_frame) < 0 ? -area : area);
    const std::array color{ToByte(paint.color.r), ToByte(paint.color.g), ToByte(paint.color.b), ToByte(paint.color.a)};

    const auto first = static_cast<std::uint32_t>(_vertices.size());
    // Each face gets vertices of its own, even where it touches another, because normal and paint
    // belong to the face.
    for (const Vec3 position : placed)
        _vertices.push_back({position, normal, color, static_cast<std::uint8_t>(paint.tint), ToByte(paint.glow)});
    // A fan from the first corner, which is why the face must be convex. Four corners give (0, 1,
    // 2) and (0, 2, 3).
    for (std::uint32_t i = 2; i < placed.size(); ++i)
        AddTriangle(first, first + i - 1, first + i);
}

void MeshBuilder::Panel(Vec3 center, Vec2 size, Paint paint)
{
    const Vec3 x{size.x / 2, 0, 0};
    const Vec3 y{0, size.y / 2, 0};
    Face({center - x - y, center + x - y, center + x + y, center - x + y}, paint);
}

void MeshBuilder::Tile(Vec3 center, Vec2 size, Paint paint)
{
    Face(LevelRectangle(center, size), paint);
}

void MeshBuilder::Disc(Vec3 center, float radius, Paint paint, int sides)
{
    // X and Y of the circle are exchanged so that the ring runs the way round that faces up.
    Face(Place(Circle(radius, sides), [&](Vec2 p) { return center + Vec3{p.y, 0, p.x}; }), paint);
}

void MeshBuilder::Polygon(const Outline& plan, float height, Paint paint)
{
    Fill(
        plan,
        [height](Vec2 p) {
            return Vec3{p.x, height, p.y};
        },
        {0, 1, 0}, paint);
}

void MeshBuilder::Ribbon(const std::vector<Vec3>& line, float width, Paint paint, bool closed)
{
    // Only the distance seen from above counts, since RightOf ignores height; a purely vertical
    // step is dropped here.
    const auto coincide = [](Vec3 a, Vec3 b) { return glm::length(Vec2{a.x - b.x, a.z - b.z}) < 1e-4f; };
    Ring points = line;
    points.erase(std::unique(points.begin(), points.end(), coincide), points.end());
    if (closed && points.size() > 1 && coincide(points.front(), points.back()))
        points.pop_back();
    const std::size_t count = points.size();
    if (count < 2)
        return;

    const std::size_t stretches = closed ? count : count - 1;
    const auto right = [&](std::size_t stretch) { return RightOf(points[stretch], points[(stretch + 1) % count]); };
    const auto offset = [&](std::size_t i) {
        // At the ends of an open line there is only one stretch, so before and after are the same
        // and the end is cut square.
        const Vec3 before = right(i > 0 ? i - 1 : (closed ? count - 1 : 0));
        const Vec3 after = right(std::min(i, stretches - 1));
        // On a straight line this is half the width. At a right angle the dot product is 0 and the
        // corner lies 1.41 half widths out. The lower bound of 2/9 on the divisor is where that
        // distance reaches 3; sharper turns no longer grow.
        return (before + after) * (width / 2 / std::max(1 + glm::dot(before, after), 2 / (kMitreLimit * kMitreLimit)));
    };
    for (std::size_t i = 0; i < stretches; ++i)
    {
        const std::size_t j = (i + 1) % count;
        Face({points[i] - offset(i), points[j] - offset(j), points[j] + offset(j), points[i] + offset(i)}, paint);
    }
}

void MeshBuilder::Append(const Mesh& mesh)
{
    // The inverse transpose keeps normals at right angles to their faces under uneven scaling,
    // where the frame itself would tilt them.
    const glm::mat3 normalFrame = glm::transpose(glm::inverse(glm::mat3{_frame}));
    const auto first = static_cast<std::uint32_t>(_vertices.size());
    for (MeshVertex vertex : mesh.vertices())
    {
        vertex.position = _frame * Vec4{vertex.position, 1};
        vertex.normal = glm::normalize(normalFrame * vertex.normal);
        _vertices.push_back(vertex);
    }
    const auto& indices = mesh.indices();
    for (std::size_t i = 0; i < indices.size(); i += 3)
        AddTriangle(first + indices[i], first + indices[i + 1], first + indices[i + 2]);
}

void MeshBuilder::Append(const Mesh& mesh, Color tint)
{
    const std::size_t first = _vertices.size();
    Append(mesh);
    const auto shade = [](std::uint8_t channel, float factor) { return ToByte(channel * factor / 255); };
    for (std::size_t i = first; i < _vertices.size(); ++i)
    {
        auto& color = _vertices[i].color;
        // Only the first slot is baked in, and it is then cleared so that no renderer tints it
        // again. Alpha stays as it was, whatever the tint's own. A channel of 200 with a factor of
        // 0.5 becomes 100.
        if (_vertices[i].tint != 1)
            continue;
        color = {shade(color[0], tint.r), shade(color[1], tint.g), shade(color[2], tint.b), color[3]};
        _vertices[i].tint = 0;
    }
}

MeshPtr MeshBuilder::Build() const
{
    // Both lists are copied, so the builder can go on without touching meshes it has already made.
    return std::make_shared<const Mesh>(_vertices, _indices);
}

Outline MeshBuilder::Circle(float radius, int sides)
{
    // Starting half a side round puts flats, not corners, on the axes.
    Outline outline;
    for (int side = 0; side < sides; ++side)
    {
        const float angle = glm::two_pi<float>() * (static_cast<float>(side) + 0.5f) / static_cast<float>(sides);
        outline.emplace_back(radius * std::cos(angle), radius * std::sin(angle));
    }
    return outline;
}

Outline MeshBuilder::RoundedRectangle(Vec2 size, float radius, int steps)
{
    constexpr std::array<Vec2, 4> kCorners{{{1, 1}, {-1, 1}, {-1, -1}, {1, -1}}};
    Outline outline;
    for (std::size_t corner = 0; corner < kCorners.size(); ++corner)
    {
        for (int step = 0; step <= steps; ++step)
        {
            // Corner n covers the quarter turn from n to n + 1, which is why kCorners runs round
            // in that order. Each corner adds steps + 1 points, 16 in all by default, and steps
            // must be at least 1. For a size of (4, 2) and a radius of 0.5, the first arc runs
            // from (2, 0.5) to (1.5, 1).
            const float quarters = static_cast<float>(corner) + static_cast<float>(step) / static_cast<float>(steps);
            const float angle = glm::half_pi<float>() * quarters;
            outline.push_back(kCorners[corner] * (size / 2.f - radius) +
                              radius * Vec2{std::cos(angle), std::sin(angle)});
        }
    }
    return outline;
}

void MeshBuilder::Skin(const std::vector<Ring>& rings, const FacePainter& painter, bool closeFirst, bool closeLast)
{
    if (rings.size() < 2 || rings.front().size() < 3)
        return;

    // The enclosed volume comes out negative when the rings run the other way round.
    float volume = 0;
    // Adds up, band by band, how far the rings advance along their own area vectors. Only the sign
    // is used. Rings of Circle points laid into X and Z face down, so a lathe whose profile climbs
    // gets a negative sum and has its faces reversed.
    for (std::size_t r = 1; r < rings.size(); ++r)
        volume +=
            glm::dot(AreaVector(rings[r - 1]) + AreaVector(rings[r]), Centroid(rings[r]) - Centroid(rings[r - 1]));
    const auto add = [&](const Ring& face, Paint paint) { Face(volume < 0 ? Reversed(face) : face, paint); };

    const std::size_t sides = rings.front().size();
    for (std::size_t r = 0; r + 1 < rings.size(); ++r)
    {
        for (std::size_t i = 0; i < sides; ++i)
        {
            const std::size_t j = (i + 1) % sides;
            // Rings must match point for point; at() throws if a later ring is shorter than the
            // first.
            add({rings[r].at(i), rings[r].at(j), rings[r + 1].at(j), rings[r + 1].at(i)}, painter(r, i));
        }
    }
    // The first ring looks along the stack, into the solid, so it is reversed to look out. Each
    // end takes the paint of side 0 in the band next to it.
    if (closeFirst)
        add(Reversed(rings.front()), painter(0, 0));
    if (closeLast)
        add(rings.back(), painter(rings.size() - 2, 0));
}

void MeshBuilder::Fill(const Outline& outline, const std::function<Vec3(Vec2)>& place, Vec3 normal, Paint paint)
{
    // Triangles are turned one by one, because `place` may exchange axes and so reverse the
    // winding that Triangulate gave them.
    for (const auto& [a, b, c] : Triangulate(outline))
        Face(Facing({place(a), place(b), place(c)}, normal), paint);
}

// Face and Append both add their triangles here, so the frame must still be the one that placed
// the vertices.
void MeshBuilder::AddTriangle(std::uint32_t a, std::uint32_t b, std::uint32_t c)
{
    // A mirroring frame turns triangles inside out.
    if (glm::determinant(_frame) < 0)
        std::swap(b, c);
    _indices.insert(_indices.end(), {a, b, c});
}

} // namespace Nimbo
