/*
 * Turns the world's picture into the final one in three fullscreen passes: glow is gathered at a
 * quarter of the width and height, blurred into a second small target, and read by the finishing
 * pass, which alone writes to the caller's target.
 */
#include "platform/render/PostProcessor.h"

#include <GLES3/gl3.h>

namespace Nimbo {

void PostProcessor::Apply(const GlTexture& scene, const GlSurface& target, bool smoothEdges, DrawStats& stats,
                          const std::optional<Rect>& hole)
{
    const auto pass = [&](const GlShader& shader, const GlTexture& source, glm::vec2 texels, const GlSurface& to,
                          const std::optional<Rect>& skipped = std::nullopt) {
        to.Bind();
        shader.Use();
        shader.Set("uStep", texels / glm::vec2(source.size()));
        source.Bind(0);
        DrawAround(skipped, [&] {
            glDrawArrays(GL_TRIANGLES, 0, 3);
            stats.CountDraw(1);
        });
    };

    // At least one texel each way, so a tiny picture still has a target: 3 by 100 gives 1 by 25.
    const glm::ivec2 small = glm::max(scene.size() / 4, 1);
    const GlTarget& glow = FitTarget(_glow, small);
    const GlTarget& bloom = FitTarget(_bloom, small);
    _noAttributes.Bind();
    pass(_gather, scene, {1, 1}, glow.surface());
    pass(_blur, glow.texture(), {1, 1}, bloom.surface());

    // The smoothing follows the scene's texels, and is left out where the picture is stretched and filtered anyway.
    const GlShader& finish = smoothEdges && scene.size() == target.size ? _smoothFinish : _finish;
    // The shader must be in use before uBloom is set. The bloom takes unit 1 because pass binds
    // its source to unit 0.
    finish.Use();
    finish.Set("uBloom", 1);
    bloom.texture().Bind(1);
    pass(finish, scene, {1, 1}, target, hole);
}

} // namespace Nimbo
