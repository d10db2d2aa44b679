// The modelling kit: composes a flat-shaded mesh from simple solids and surfaces.
#pragma once

#include "platform/render/Mesh.h"

#include <functional>
#include <vector>

namespace Nimbo {

// The colour of a face.
struct Paint
{
    Paint(Color color) : color(color) {}

    // A colour that each renderer multiplies by its own tint of that slot, counted from 1.
    static Paint Tinted(int slot = 1, Color shade = {1, 1, 1, 1});
    // A colour that gives off light.
    static Paint Glowing(Color color, float glow = 1);

    Color color;
    int tint = 0;
    float glow = 0;
};

// Shapes are given in the current frame, which `At`, `Scaled` and `Mirrored` change. Angles are in degrees. Solids face
// outwards whichever way round their outlines run.
class MeshBuilder
{
public:
    using Outline = std::vector<Vec2>;
    using Ring = std::vector<Vec3>;
    // Chooses the paint of a loft's face from the index of the ring and of the point at which the face starts.
    using FacePainter = std::function<Paint(std::size_t ring, std::size_t side)>;

    // Restores the builder's previous frame when it goes out of scope.
    class [[nodiscard]] Frame
    {
    public:
        Frame(MeshBuilder& builder, const Mat4& local);
        Frame(const Frame&) = delete;
        Frame& operator=(const Frame&) = delete;
        ~Frame();

    private:
        MeshBuilder& _builder;
        Mat4 _previous;
    };

    // `const auto frame = mesh.At({4, 0, 2}, 90);` A yaw of 90 turns +Z to +X.
    Frame At(Vec3 position, float yaw = 0, float scale = 1);
    // Turns about Z, then X, then Y.
    Frame At(Vec3 position, Vec3 eulerAngles);
    Frame Scaled(Vec3 scale);
    // Draws twice: as given, and reflected from +X to -X.
    void Mirrored(const std::function<void()>& draw);
    // Draws a limb: it hangs from `pivotHeight` and follows the renderer's swing by `share`, from -1 to 1.
    void Swinging(float pivotHeight, float share, const std::function<void()>& draw);

    void Box(Vec3 center, Vec3 size, Paint paint);
    // A box standing on `base`, the centre of its underside, which is left out: 10 triangles.
    void Block(Vec3 base, Vec3 size, Paint paint);
    // A block whose top has another size (X, Z) and may be shifted.
    void Taper(Vec3 base, Vec2 baseSize, Vec2 topSize, float height, Paint paint, Vec2 topShift = {0, 0});
    // The sides of a taper alone, for a part whose ends are hidden in others, such as a trunk in its crown: 8
    // triangles.
    void Sleeve(Vec3 base, Vec2 baseSize, Vec2 topSize, float height, Paint paint);
    // A box with all twelve edges cut off: 44 triangles.
    void BevelledBox(Vec3 center, Vec3 size, float bevel, Paint paint);
    // An open-ended bar of square section.
    void Beam(Vec3 from, Vec3 to, float thickness, Paint paint);
    void Cylinder(Vec3 from, Vec3 to, float radius, Paint paint, int sides = 8);
    void Cone(Vec3 from, Vec3 to, float fromRadius, float toRadius, Paint paint, int sides = 8);
    void Sphere(Vec3 center, Vec3 radii, Paint paint, int sides = 8, int bands = 4);
    // Turns a profile of (radius, height) points about the vertical through `base`, and closes both ends.
    void Lathe(Vec3 base, const Outline& profile, Paint paint, int sides = 8);
    // Skins rings of equally many points, and closes both ends.
    void Loft(const std::vector<Ring>& rings, Paint paint);
    void Loft(const std::vector<Ring>& rings, const FacePainter& painter);
    // Raises a floor plan of (X, Z) points, which may be concave. The underside is left out.
    void Extrude(const Outline& plan, float bottom, float top, Paint paint);
    // Widens a side view of (Z, Y) points, which may be concave, evenly to both sides of X = 0.
    void ExtrudeProfile(const Outline& profile, float width, Paint paint);

    // One convex face, seen from the side that cross(b - a, c - a) points to.
    void Face(const Ring& corners, Paint paint);
    // An upright rectangle (X, Y) seen from +Z: a window, a sign.
    void Panel(Vec3 center, Vec2 size, Paint paint);
    // A level rectangle (X, Z) seen from above.
    void Tile(Vec3 center, Vec2 size, Paint paint);
    void Disc(Vec3 center, float radius, Paint paint, int sides = 12);
    // A level floor plan of (X, Z) points, which may be concave, seen from above.
    void Polygon(const Outline& plan, float height, Paint paint);
    // A strip with mitred corners along a line, seen from above: a road, a marking.
    void Ribbon(const std::vector<Vec3>& line, float width, Paint paint, bool closed = false);

    // Copies a mesh into the current frame. Given a tint, its faces of the first slot take that colour for good.
    void Append(const Mesh& mesh);
    void Append(const Mesh& mesh, Color tint);

    std::size_t triangleCount() const { return _indices.size() / 3; }
    MeshPtr Build() const;

    static Outline Circle(float radius, int sides);
    // A rectangle about the origin, each corner rounded in `steps` straight pieces.
    static Outline RoundedRectangle(Vec2 size, float radius, int steps = 3);

private:
    void Skin(const std::vector<Ring>& rings, const FacePainter& painter, bool closeFirst, bool closeLast);
    // Fills an outline that `place` puts into space, facing the way of `normal`.
    void Fill(const Outline& outline, const std::function<Vec3(Vec2)>& place, Vec3 normal, Paint paint);
    void AddTriangle(std::uint32_t a, std::uint32_t b, std::uint32_t c);

    std::vector<MeshVertex> _vertices;
    std::vector<std::uint32_t> _indices;
    Mat4 _frame{1};
};

} // namespace Nimbo
