/*
 * Chooses the mesh shader variant that suits a pass, its geometry and its cutout, compiles it on
 * first need and hands it the pass's values. Use turns the request into a key for Get, which looks
 * in a map before it compiles. The constructor goes through Get too, so what it prepares is found
 * there later.
 */
#include "platform/render/MeshShaders.h"

namespace Nimbo {

MeshShaders::MeshShaders()
{
    using enum MeshPass::Kind;
    for (MeshPass::Kind kind : {Shadow, Solid, Glass})
    {
        for (Geometry geometry : {Geometry::Instanced, Geometry::Scenery})
            Get({.kind = kind, .geometry = geometry, .shadows = kind == Solid, .cutout = false});
    }
    // The loop makes solid variants with shadows only; this one serves scenery in a pass without
    // them.
    Get({.kind = Solid, .geometry = Geometry::Scenery, .shadows = false, .cutout = false});
}

void MeshShaders::Use(const MeshPass& pass, Geometry geometry, const Cutout& cutout)
{
    // A cutout equal to the default, with no dots and a zero plane, selects the plain variant.
    const GlShader& shader = Get({pass.kind, geometry, pass.shadows.has_value(), cutout != Cutout{}});
    shader.Use();
    shader.Set("uViewProjection", pass.viewProjection);
    shader.Set("uToSun", -glm::normalize(pass.lighting.sunDirection));
    shader.Set("uSunColor", pass.lighting.sun);
    shader.Set("uSkyColor", pass.lighting.sky);
    shader.Set("uGroundColor", pass.lighting.ground);
    if (pass.shadows)
    {
        pass.shadows->map->Bind();
        shader.Set("uWorldToShadow", pass.shadows->worldToMap);
        shader.Set("uShadowOffset", pass.shadows->metresPerTexel);
    }
    if (cutout != Cutout{})
    {
        shader.Set("_DotSize", cutout.dotSize);
        shader.Set("_Plane", cutout.plane);
        shader.Set("uDotSpacing", pass.dotSpacing);
    }
}

const GlShader& MeshShaders::Get(const Variant& variant)
{
    if (const auto known = _shaders.find(variant); known != _shaders.end())
        return known->second;

    std::vector<std::string_view> defines;
    if (variant.kind != MeshPass::Kind::Solid)
        defines.emplace_back(variant.kind == MeshPass::Kind::Shadow ? "DEPTH_ONLY" : "GLASS");
    if (variant.geometry == Geometry::Instanced)
        defines.emplace_back("INSTANCED");
    if (variant.shadows)
        defines.emplace_back("SHADOWS");
    if (variant.cutout)
        defines.emplace_back("CUTOUT");
    // Map nodes never move, so references handed out earlier stay valid.
    return _shaders.try_emplace(variant, "mesh", "mesh", defines).first->second;
}

} // namespace Nimbo
