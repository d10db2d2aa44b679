// Draws the running game: the sun's shadow map, the world, the camera stack, post-processing and the interface.
// It only reads the game, so a run is the same whether or not anything is drawn.
#pragma once

#include "platform/render/InstanceBatcher.h"
#include "platform/render/Material.h"
#include "platform/render/Overlay.h"
#include "platform/render/PostProcessor.h"
#include "platform/render/RenderScene.h"
#include "platform/render/ShadowMap.h"
#include "platform/render/StaticScenery.h"

#include <functional>
#include <memory>

namespace Nimbo {

class MeshRenderer;

// Its context must be current whenever it is made, used or destroyed.
class Renderer
{
public:
    // Throws FatalError when a shader is missing or does not compile.
    explicit Renderer(std::unique_ptr<Overlay> overlay);

    // What the player sees, stretched over the target. `beforeTarget` is called once the world has been handed to the
    // rasteriser and before anything is drawn on the target: the picture before may be shown then.
    DrawStats DrawScreen(
        const GlSurface& target, const std::function<void()>& beforeTarget = [] {});
    // Only what these cameras see, each over the one before, with unsmoothed edges.
    DrawStats DrawCameras(std::span<const Camera* const> cameras, const GlSurface& target);

private:
    // A renderer of this frame that is not part of the scenery.
    struct Loose
    {
        const MeshRenderer* renderer;
        Bounds bounds;
        Cutout cutout;
    };
    // All that sorting a renderer depends on. While it stays the same, so does the renderer's place.
    struct Stamp
    {
        std::uint32_t revision;
        std::uint32_t transformVersion;
        const Material* material;
        std::uint32_t materialRevision;

        bool operator==(const Stamp&) const = default;
    };
    // A renderer as it was last sorted.
    struct Tracked
    {
        const MeshRenderer* renderer;
        // Renderers are known by their ids, since a new one may take the place of one that is gone.
        std::uint64_t id;
        std::optional<Stamp> stamp;
        bool scenery = false;
        Bounds bounds;
        Cutout cutout;
    };

    void DrawWorld(std::span<const Camera* const> cameras, const GlSurface& target, float scale, bool antialiased,
                   DrawStats& stats, const std::function<void()>& beforeTarget,
                   const std::optional<Rect>& cover = std::nullopt);
    void SortRenderers();
    void TrackRenderers(const std::vector<const MeshRenderer*>& renderers);
    void Sort(Tracked& tracked);
    bool HasAnythingOn(RenderLayer layer) const;
    ShadowLookup DrawShadows(const MeshPass& view, int pictureHeight);
    void DrawView(const Camera& camera, MeshPass pass, glm::ivec2 size);
    void DrawOverlay(const GlSurface& target, const OverlayFrame& frame);

    MeshShaders _shaders;
    StaticScenery _scenery;
    std::vector<Loose> _loose;
    std::vector<Tracked> _tracked;
    std::optional<std::uint64_t> _trackedRevision;
    InstanceBatcher _batcher;
    ShadowMap _shadowMap;
    PostProcessor _postProcessor;
    std::unique_ptr<Overlay> _overlay;

    std::optional<GlTarget> _scene;
    std::optional<GlTarget> _reducedScreen;
};

} // namespace Nimbo
