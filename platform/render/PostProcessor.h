// The last pass over the picture of the world: smoothing of its edges, bloom and a light colour grade.
#pragma once

#include "platform/render/Gl.h"

#include <array>

namespace Nimbo {

class PostProcessor
{
public:
    // The alpha channel of `scene` says how much each pixel glows. Edges are smoothed only where `scene` is as large
    // as `target`. The pixels of the target in the hole, which something will cover, are left as they were.
    void Apply(const GlTexture& scene, const GlSurface& target, bool smoothEdges, DrawStats& stats,
               const std::optional<Rect>& hole = std::nullopt);

private:
    static constexpr std::array<std::string_view, 1> kSmoothEdges{"SMOOTH_EDGES"};

    GlShader _gather{"fullscreen", "glow"};
    GlShader _blur{"fullscreen", "blur"};
    GlShader _finish{"fullscreen", "finish"};
    GlShader _smoothFinish{"fullscreen", "finish", kSmoothEdges};
    GlVertexArray _noAttributes;
    std::optional<GlTarget> _glow;
    std::optional<GlTarget> _bloom;
};

} // namespace Nimbo
