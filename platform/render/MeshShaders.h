// The variants of the mesh shader, and the values that one pass over the world gives to all of them.
#pragma once

#include "platform/base/Math.h"
#include "platform/render/Gl.h"
#include "platform/render/Lighting.h"

#include <map>

namespace Nimbo {

// Where a pass finds out whether a point is in the sun.
struct ShadowLookup
{
    const GlTexture* map;
    Mat4 worldToMap;
    float metresPerTexel;
};

// What a material takes away from a surface.
struct Cutout
{
    float dotSize = 0;
    Vec4 plane{0};

    bool operator==(const Cutout&) const = default;
};

struct MeshPass
{
    enum class Kind
    {
        Shadow,
        Solid,
        Glass
    };

    Kind kind;
    Mat4 viewProjection;
    DrawStats& stats;
    Lighting lighting{};
    std::optional<ShadowLookup> shadows{};
    float dotSpacing = 1; // pixels
    // Pixels of the picture, from its bottom left, that the interface paints over: nothing there need be drawn.
    // Its corners are whole.
    std::optional<Rect> hidden{};
};

enum class Geometry
{
    Instanced,
    Scenery
};

class MeshShaders
{
public:
    // Compiles the variants of an ordinary frame, so that play starts without a stutter or a late failure.
    MeshShaders();

    void Use(const MeshPass& pass, Geometry geometry, const Cutout& cutout = {});

private:
    struct Variant
    {
        MeshPass::Kind kind;
        Geometry geometry;
        bool shadows;
        bool cutout;

        auto operator<=>(const Variant&) const = default;
    };

    const GlShader& Get(const Variant& variant);

    std::map<Variant, GlShader> _shaders;
};

} // namespace Nimbo
