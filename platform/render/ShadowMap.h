// The sun's depth picture of what the camera sees.
// The scenery's part is drawn rarely, into a larger map with the same texels. Each frame copies a window out of
// that map and adds only what moves. The window moves in whole texels, so shadows keep still while the view pans.
#pragma once

#include "platform/render/MeshShaders.h"

#include <cstdint>

namespace Nimbo {

class StaticScenery;

class ShadowMap
{
public:
    // Leaves the map bound, with the scenery in it, and answers the pass in which to add what moves.
    MeshPass Begin(const MeshPass& view, int pictureHeight, StaticScenery& scenery, MeshShaders& shaders);

    ShadowLookup lookup() const;

private:
    // What the scenery's map was drawn from.
    struct Source
    {
        std::uint64_t revision = 0;
        Vec3 sunDirection{0};
        float metresPerTexel = 0;
        int size = 0;

        bool operator==(const Source&) const = default;
    };

    Mat4 ViewProjection(glm::ivec2 corner, int size) const;

    std::optional<GlTarget> _window;
    std::optional<GlTarget> _scenery;
    Source _source;
    Mat4 _worldToSun{1};
    glm::ivec2 _windowCorner{0};
    glm::ivec2 _sceneryCorner{0};
    Vec2 _depthRange{0};
};

} // namespace Nimbo
