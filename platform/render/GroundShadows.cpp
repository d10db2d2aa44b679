#include "platform/render/GroundShadows.h"

#include <GLES3/gl3.h>

namespace Nimbo {
namespace {

// From (x, y, 0, 1) in the viewport to the point, in homogeneous coordinates, that is seen there at this height.
Mat4 ViewportToLevel(const Mat4& viewProjection, float height)
{
    const Mat4 level(Vec4(1, 0, 0, 0), Vec4(0, 0, 1, 0), Vec4(0), Vec4(0, height, 0, 1));
    Mat4 levelToViewport = viewProjection * level;
    for (int column = 0; column < 4; ++column)
        levelToViewport[column].z = column == 2 ? 1 : 0;
    return level * glm::inverse(levelToViewport);
}

// What is left of a level surface's light in the shade. It follows mesh.vert.
Vec3 ShareOfLightInShade(const Lighting& lighting)
{
    const float facing = -glm::normalize(lighting.sunDirection).y;
    const Vec3 ambient = lighting.sky * (0.95f + 0.07f * facing);
    return ambient / (ambient + lighting.sun * std::max(facing, 0.0f));
}

} // namespace

void GroundShadows::Draw(const MeshPass& pass) const
{
    const ShadowLookup& shadows = pass.shadows.value();
    _shader.Use();
    _shader.Set("uViewportToShadow", shadows.worldToMap * ViewportToLevel(pass.viewProjection, 0));
    _shader.Set("uShadowTexel", 1.0f / static_cast<float>(shadows.map->size().x));
    _shader.Set("uShade", ShareOfLightInShade(pass.lighting));
    shadows.map->Bind();
    _noAttributes.Bind();

    // The triangle lies on the far plane, so this leaves the background alone.
    glDepthFunc(GL_GREATER);
    glDepthMask(GL_FALSE);
    glEnable(GL_BLEND);
    glBlendFunc(GL_DST_COLOR, GL_ZERO);
    DrawAround(pass.hidden, [&] {
        glDrawArrays(GL_TRIANGLES, 0, 3);
        pass.stats.CountDraw(1);
    });
    glDisable(GL_BLEND);
    glDepthMask(GL_TRUE);
    glDepthFunc(GL_LESS);
}

} // namespace Nimbo
