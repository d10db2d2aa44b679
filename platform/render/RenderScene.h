// What there is to draw: a service with which the drawable components register while they are enabled.
#pragma once

#include <cstdint>
#include <vector>

namespace Nimbo {

class Camera;
class MeshRenderer;
class ParticleSystem;
class Sun;

// A camera draws one layer.
enum class RenderLayer
{
    World,
    Foreground
};

// Each list is in the order of enabling.
struct RenderScene
{
    std::vector<Camera*> cameras;
    std::vector<const Sun*> suns;
    std::vector<const MeshRenderer*> renderers;
    // Changes whenever a renderer is added or removed.
    std::uint64_t renderersRevision = 0;
    std::vector<const ParticleSystem*> particleSystems;
    std::uint64_t lastRendererId = 0;
};

} // namespace Nimbo
