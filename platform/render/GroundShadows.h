// Lays the shadows over the ground in one pass, after the ground has been drawn in full sun.
// The ground is many layers deep, and darkening it once costs less than a shadow lookup in every layer.
#pragma once

#include "platform/render/MeshShaders.h"

namespace Nimbo {

class GroundShadows
{
public:
    // Darkens whatever has been drawn so far, as if it were level and at height 0. The pass must have shadows.
    void Draw(const MeshPass& pass) const;

private:
    GlShader _shader{"ground-shadows", "ground-shadows"};
    GlVertexArray _noAttributes;
};

} // namespace Nimbo
