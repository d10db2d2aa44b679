// The last pass over the picture of the world: bloom and a light colour grade.
#pragma once

#include "platform/render/Gl.h"

namespace Nimbo {

class PostProcessor
{
public:
    // The alpha channel of `scene` says how much each pixel glows.
    void Apply(const GlTexture& scene, const GlSurface& target, DrawStats& stats);

private:
    GlShader _glow{"fullscreen", "glow"};
    GlShader _blur{"fullscreen", "blur"};
    GlShader _finish{"fullscreen", "finish"};
    GlVertexArray _noAttributes;
    std::optional<GlTarget> _bloom;
    std::optional<GlTarget> _halfBlurred;
};

} // namespace Nimbo
